"""truc15: the bamboo world's exam. Everything it taught, in the order it taught it and now
together: a cliff to climb with spikes and a spear guard on top, a charger and a bear trap before
a patrol passed in disguise, a ferry and sinking slabs over the void, falling logs and spikes
under a high shelf, a long gap (a double jump and a dash), a bomb barrel by a bearer, a last
swordsman, and a straw target struck at the top of a jump to open the way to the gate."""
import os, sys
sys.path.insert(0, os.path.join(os.path.dirname(__file__), ".."))
from tmj import Map

OUT = os.environ.get("LEVELS_OUT", os.path.join(os.path.dirname(__file__), "../../../data/levels"))
m = Map("truc15", origin=(-8, -3), size=(270, 18), world="truc",
        minCoinTo=70, maxCoinTo=90, minCoinNho=5, maxCoinNho=10, minDM=1, maxDM=5,
        checkCoin=190, checkDm=1, canCheck=True, cameraSize=8.5, cameraY=6.5)
B = -3
KILL = (-3.0, -2.0)
TOP = 15


def hop(x, y):
    """Coins arcing over a danger at x on ground y."""
    m.coins([(x - 2, y + 2.4), (x, y + 3.6), (x + 2, y + 2.4)])


def barrel(name, x, y, **p):
    m.point("ThungGo", x, y + 0.5, name=name, **p)


def jar(name, x, y, **p):
    m.point("CaiLo", x, y + 0.45, name=name, **p)


def mover(name, x, y, to_x, speed=3.0):
    """A 3-wide ferry whose top is at y, riding between x and to_x."""
    m.point("MovingPlatform", x, y - 0.25, name=name,
            FarEnd=m.marker(to_x, y - 0.25), **{"MovingPlatform.speed": speed})


m.wall(-8, -6, B, TOP)
m.ground(-6, 22, 2, B)
m.coin_row(3, 9, 2.6)
# 1. Up the cliff; spikes and a spear guard on top.
m.ground(22, 50, 7, B)
m.coins([(20.9, 3.5), (20.9, 5.5), (20.9, 7.5)])
m.point("Trap1", 30, 7, name="Spikes1")
hop(30, 7)
m.enemy("LinhGacKG", "Guard1", 43, 7, half=3, chase=5)
m.point("pickup_coin_bag", 46, 8)
m.point("pickup_scroll", 48.5, 8.2, name="Scroll1")
m.ground(50, 120, 3, B)
m.coins([(51.5, 6.5), (53, 4.6)])
m.point("checkpoint", 55, 3)
# 2. A charger on the road, a bear trap, then a patrol to pass in disguise.
m.enemy("LinhGacKK", "Charger1", 72, 3, half=4, chase=6)
m.point("TrapBayGau", 84, 3, name="Jaws1")
hop(84, 3)
m.enemy("LinhCamKiem", "Patrol1", 100, 3, half=4, chase=6)
hop(100, 3)
m.point("pickup_coin_bag", 110, 4)
m.point("checkpoint", 115, 3)
# 3. Over the void: a ferry (a hidden step under the island's lip holds a barrel), an island, slabs.
m.rect("killzone", 120, 131, *KILL)
m.pit(120, 131, KILL[1])
mover("Ferry1", 121.5, 3, 129.5)
m.coin_row(124, 128, 3.8, step=2)
m.ground(131, 134, 0, B)
barrel("LipBarrel", 133.4, 0, loai="Special", spec="pickup_scroll")
m.point("pickup_coin", 132.2, 1.2)
m.ground(134, 140, 3, B)
m.point("pickup_coin_bag", 137, 4)
m.rect("killzone", 140, 152, *KILL)
m.pit(140, 152, KILL[1])
m.point("DatTut", 140, 3, name="Sink1")
m.point("DatTut", 146, 3, name="Sink2")
m.coins([(142, 3.8), (148, 3.8)])
m.ground(152, 200, 3, B)
m.enemy("LinhGacSung", "Rifle1", 166, 3, half=2, chase=3)
m.point("checkpoint", 156, 3)
# 4. Logs and spikes on the road, a shelf over them for the skill scroll.
m.point("Trap2", 174, 3, name="Log1")
m.point("Trap1", 190, 3, name="Spikes2")
hop(190, 3)
m.point("Trap2", 180, 3, name="Log2")
m.coin_row(173, 181, 3.6, step=2)
m.wall(184, 186, 6, 9)
m.coins([(183.4, 5.5), (183.4, 7.0), (183.4, 8.5)])
m.ground(186, 198, 9, 8)
m.point("pickup_diamond", 192.5, 10.2)
m.point("pickup_scroll", 195.5, 10.2, name="Scroll2")
# 5. The dash gap, a bomb barrel by a bearer, a last swordsman before the gate.
m.rect("killzone", 200, 211, *KILL)
m.pit(200, 211, KILL[1])
m.coins([(201.5, 7.5), (203.5, 10.0), (206, 10.5), (208.5, 10.0), (210.5, 7.5)])
m.ground(211, 262, 3, B)
m.point("checkpoint", 215, 3)
barrel("BombBarrel", 226, 3, loai="Special")
m.enemy("LinhGai", "Bearer1", 227.8, 3, half=1, chase=4)
m.point("pickup_coin_bag", 233, 4)
barrel("Barrel1", 236, 3, tienTo=True)
m.enemy("LinhCamKiem", "Soldier1", 244, 3, half=2, chase=3)
m.coin_row(247, 249, 3.6)
# Last, a straw target high over the road, struck at the top of a jump, opens the gate's way.
m.wall(251, 253, 7, TOP)
lastGate = m.point("BambooGate", 252, 3, name="LastGate")
m.point("ShurikenTarget", 249.5, 7.6, name="LastTarget", activeOBJ=lastGate)
m.point("gate", 256, 3, name="ExitGate")
m.wall(260, 262, 3, TOP)
for i, (x, y) in enumerate([(-3, 2), (14, 2), (26, 7), (58, 3), (78, 3), (92, 3), (137.5, 3),
                            (160, 3), (170, 3), (218, 3), (240, 3), (250, 3)]):
    m.point("prop", x, y, name=f"Prop{i}")
m.start(0, 2.75)
m.save(os.path.join(OUT, "truc15.tmj"))
