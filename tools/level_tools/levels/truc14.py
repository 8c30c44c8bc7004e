"""truc14: shafts. The road runs on a high plateau cut by shafts: drop down one into a tunnel and
climb out up the next; guards hold the tunnels, a lift rises out of the deepest, a narrow shaft
the road steps over hides a second tunnel; sinking slabs over the void before the gate."""
import os, sys
sys.path.insert(0, os.path.join(os.path.dirname(__file__), ".."))
from tmj import Map

OUT = os.environ.get("LEVELS_OUT", os.path.join(os.path.dirname(__file__), "../../../data/levels"))
m = Map("truc14", origin=(-8, -3), size=(262, 18), world="truc",
        minCoinTo=66, maxCoinTo=86, minCoinNho=5, maxCoinNho=9, minDM=1, maxDM=5,
        checkCoin=180, checkDm=1, canCheck=True, cameraSize=8.5, cameraY=6.5)
B = -3
KILL = (-3.0, -2.0)
TOP = 15
HIGH = 10     # the plateau's top
FLOOR = 2     # the tunnels' floor
ROOF = 7      # the underside of the plateau over a tunnel


def drop(x):
    """Coins down a well whose left edge is x (seven wide: a run off its lip drops clear of the walls)."""
    m.coins([(x + 3.5, FLOOR + 6.5), (x + 3.5, FLOOR + 4.5), (x + 3.5, FLOOR + 2.5)])


def climb(x):
    """Coins up the face of a wall at x: jump off it again and again."""
    m.coins([(x - 0.6, FLOOR + 2.5), (x - 0.6, FLOOR + 4.5), (x - 0.6, FLOOR + 6.5)])


def barrel(name, x, y, **p):
    m.point("ThungGo", x, y + 0.5, name=name, **p)


def jar(name, x, y, **p):
    m.point("CaiLo", x, y + 0.45, name=name, **p)


def slab(name, x, top):
    m.point("DatTut", x, top, name=name)


m.wall(-8, -6, B, TOP)
m.ground(-6, 20, HIGH, B)
m.coin_row(3, 9, HIGH + 0.6)
# 1. The first shaft: nothing below but a tunnel floor; out up the far face.
drop(20)
m.ground(20, 44, FLOOR, B)
m.ground(27, 40, HIGH, ROOF)
m.coin_row(26, 36, FLOOR + 0.6, step=2)
jar("Jar1", 38, FLOOR, tienTo=True)
climb(44)
m.ground(44, 70, HIGH, B)
m.point("pickup_scroll", 47, HIGH + 1.2, name="Scroll1")
m.point("checkpoint", 51, HIGH)
m.enemy("LinhGacSung", "Rifle1", 64, HIGH, half=2, chase=3)
# 2. A spear guard holds the second tunnel: strike from the foot of the shaft.
drop(70)
m.ground(70, 100, FLOOR, B)
m.ground(77, 94, HIGH, ROOF)
m.enemy("LinhGacKG", "Guard1", 86, FLOOR, half=3, chase=5)
m.coin_row(79, 83, FLOOR + 0.6, step=2)
m.point("pickup_coin_bag", 92, FLOOR + 1)
climb(100)
# 3. The road steps over a narrow shaft; a coin in its mouth says there is more below.
m.ground(100, 104, HIGH, B)
m.ground(104, 116, HIGH, HIGH - 2)
m.point("checkpoint", 102, HIGH)
m.point("pickup_coin", 117.5, HIGH - 3)
m.coins([(115, HIGH + 0.8), (117.5, HIGH + 1.6), (120, HIGH + 0.8)])
m.ground(104, 146, FLOOR, B)
m.ground(119, 142, HIGH, HIGH - 2)
m.coin_row(106, 114, FLOOR + 0.6, step=2)
m.point("pickup_scroll", 121, FLOOR + 1.2, name="Scroll3")
m.point("pickup_coin_bag", 127, FLOOR + 1)
m.coin_row(131, 139, FLOOR + 0.6, step=2)
barrel("Barrel1", 134, HIGH, tienTo=True)
barrel("Barrel2", 135, HIGH)
m.coins([(143, HIGH + 0.8), (145, HIGH + 1.4)])
climb(146)
m.ground(146, 162, HIGH, B)
m.point("pickup_diamond", 150, HIGH + 1.2)
# 4. The deepest tunnel: a charger in it, a lift up its far shaft, a scroll past the lift.
drop(162)
m.ground(162, 214, FLOOR, B)
m.ground(169, 186, HIGH, ROOF)
m.enemy("LinhGacKK", "Charger1", 180, FLOOR, half=3, chase=5)
m.coin_row(171, 177, FLOOR + 0.6, step=2)
m.point("MovingPlatform", 189, FLOOR + 0.75, name="Lift1",
        FarEnd=m.marker(189, HIGH - 0.25), **{"MovingPlatform.speed": 2.0})
m.coins([(189, FLOOR + 3.5), (189, FLOOR + 5.5)])
m.ground(192, 214, HIGH, ROOF)
m.wall(212, 214, FLOOR, ROOF)
jar("Jar2", 196, FLOOR, tienTo=True)
m.point("pickup_scroll", 199, FLOOR + 1.2, name="Scroll2")
m.point("pickup_coin_bag", 201, FLOOR + 1)
m.point("checkpoint", 196, HIGH)
# 5. Sinking slabs over the void, a bearer by the gate.
m.rect("killzone", 214, 226, *KILL)
m.pit(214, 226, KILL[1])
slab("Sink1", 215, HIGH)
slab("Sink2", 221, HIGH)
m.coins([(217, HIGH + 0.8), (223, HIGH + 0.8)])
m.ground(226, 254, HIGH, B)
m.enemy("LinhGai", "Bearer1", 239, HIGH, half=2, chase=4)
m.coin_row(243, 245, HIGH + 0.6)
m.point("gate", 248, HIGH, name="ExitGate")
m.wall(252, 254, HIGH, TOP)
for i, (x, y) in enumerate([(-3, HIGH), (14, HIGH), (30, FLOOR), (57, HIGH), (80, FLOOR),
                            (110, HIGH), (124, FLOOR), (154, HIGH), (172, FLOOR), (204, HIGH),
                            (229, HIGH)]):
    m.point("prop", x, y, name=f"Prop{i}")
m.start(0, HIGH + 0.75)
m.save(os.path.join(OUT, "truc14.tmj"))
