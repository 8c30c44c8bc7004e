"""truc10: barrels and jars. Break them for coins; a straw target high over the road, struck at
the top of a double jump, opens a nook in the canopy with a scroll; one jar holds a shield, one
barrel a lit bomb that clears a bearer's lane, and a jar set apart on a ledge holds a scroll."""
import os, sys
sys.path.insert(0, os.path.join(os.path.dirname(__file__), ".."))
from tmj import Map

OUT = os.environ.get("LEVELS_OUT", os.path.join(os.path.dirname(__file__), "../../../data/levels"))
m = Map("truc10", origin=(-8, -3), size=(226, 18), world="truc",
        minCoinTo=50, maxCoinTo=70, minCoinNho=3, maxCoinNho=8, minDM=1, maxDM=5,
        checkCoin=140, checkDm=1, canCheck=True, cameraSize=8.5, cameraY=6.5)
B = -3
KILL = (-3.0, -2.0)
TOP = 15


def barrel(name, x, y, **p):
    m.point("ThungGo", x, y + 0.5, name=name, **p)


def jar(name, x, y, **p):
    m.point("CaiLo", x, y + 0.45, name=name, **p)


m.wall(-8, -6, B, TOP)
m.ground(-6, 46, 2, B)
m.coin_row(3, 7, 2.6)
# 1. A barrel across the road, a jar behind it: a shuriken each.
barrel("Barrel1", 13, 2)
jar("Jar1", 17, 2, tienTo=True)
# A row: three barrels, three shurikens.
barrel("Barrel2", 27, 2)
barrel("Barrel3", 27.8, 2)
barrel("Barrel4", 28.6, 2, tienTo=True)
# The nook: a canopy floor over the road, a roof, a back wall, a bamboo gate at its mouth.
# The target that opens it hangs in the bamboo out of a standing throw's reach.
m.ground(35, 43, 6, 5)
m.ground(37, 43, 10, 9)
m.wall(42, 43, 6, 9)
nook = m.rect("BambooGate", 37.05, 37.95, 6, 9, name="NookGate")
m.point("ShurikenTarget", 31, 8.6, name="NookTarget", activeOBJ=nook)
m.point("pickup_scroll", 40, 7.2, name="Scroll1")
m.rect("killzone", 46, 52, *KILL)
m.pit(46, 52, KILL[1])
m.coins([(47, 4.4), (49, 5.4), (51, 4.4)])
# The jar set apart: a bamboo ledge high over the pit's far lip.
m.platform(53, 56, 7)
jar("OddJar", 55.4, 7, loai="Special", spec="pickup_scroll")
m.point("pickup_coin", 52.2, 6.2)
m.ground(52, 112, 2, B)
m.point("checkpoint", 60, 2)
# 2. A jar with a shield in it before a rifleman's lane.
jar("ShieldJar", 66, 2, loai="Bonus", bonus="pickup_shield_drop")
m.enemy("LinhGacSung", "Rifle1", 84, 2, half=2, chase=6)
m.coin_row(88, 94, 2.6, step=2)
# 3. The bomb barrel: break it from afar, its bomb clears the bearer by it.
barrel("BombBarrel", 101, 2, loai="Special")
m.enemy("LinhGai", "Bearer1", 102.8, 2, half=1, chase=4)
m.point("pickup_coin_bag", 108, 3)
m.rect("killzone", 112, 118, *KILL)
m.pit(112, 118, KILL[1])
m.coins([(113, 4.4), (115, 5.4), (117, 4.4)])
m.ground(118, 218, 2, B)
m.point("checkpoint", 122, 2)
# 4. The skill route: a wall climb to a high shelf of jars and the scroll.
m.wall(132, 134, 2, 7)
m.ground(134, 146, 7, 6)
m.coins([(131.4, 3.5), (131.4, 5.5), (131.4, 7.0)])
jar("HighJar1", 137, 7, tienTo=True)
jar("HighJar2", 139, 7)
m.point("pickup_scroll", 144, 8.2, name="Scroll2")
# 5. The exam: barrels hiding a swordsman, then a bearer.
barrel("Barrel5", 156, 2)
barrel("Barrel6", 157, 2, tienTo=True)
m.enemy("LinhCamKiem", "Soldier1", 168, 2, half=3, chase=4)
jar("Jar2", 180, 2, tienTo=True)
m.enemy("LinhGai", "Bearer2", 192, 2, half=3, chase=5)
m.coin_row(198, 206, 2.6, step=2)
m.point("gate", 210, 2, name="ExitGate")
m.wall(216, 218, 2, TOP)
for i, (x, y) in enumerate([(-3, 2), (9, 2), (22, 2), (40, 2), (58, 2), (74, 2), (96, 2),
                            (126, 2), (150, 2), (174, 2), (186, 2), (203, 2)]):
    m.point("prop", x, y, name=f"Prop{i}")
m.start(0, 2.75)
m.save(os.path.join(OUT, "truc10.tmj"))
