"""truc7: chargers. They rush when they see you: first across a trench they cannot cross, then on your road."""
import os, sys
sys.path.insert(0, os.path.join(os.path.dirname(__file__), ".."))
from tmj import Map

OUT = os.environ.get("LEVELS_OUT", os.path.join(os.path.dirname(__file__), "../../../data/levels"))
m = Map("truc7", origin=(-8, -3), size=(220, 18), world="truc",
        minCoinTo=38, maxCoinTo=58, minCoinNho=2, maxCoinNho=7, minDM=1, maxDM=4,
        checkCoin=110, checkDm=1, canCheck=True, cameraSize=8.5, cameraY=6.5)
B = -3
KILL = (-3.0, -2.0)
TOP = 15


m.wall(-8, -6, B, TOP)
m.ground(-6, 30, 2, B)
m.coin_row(3, 9, 2.6)
# 1. A charger beyond a trench: he rushes to its edge and stops there.
m.rect("killzone", 30, 36, *KILL)
m.pit(30, 36, KILL[1])
m.ground(36, 40, 2, B)
m.rect("killzone", 40, 44, *KILL)
m.pit(40, 44, KILL[1])
m.enemy("LinhGacKK", "Charger1", 52, 2, half=6, chase=8)
m.ground(44, 62, 2, B)
m.coins([(31, 4.4), (33, 5.2), (35, 4.4)])
m.point("pickup_scroll", 38, 3.2, name="Scroll1")
m.coins([(41, 4.4), (42.5, 5), (44, 4.4)])
m.point("checkpoint", 60, 2)
# 2. On the road: stop out of sight and throw first.
m.ground(62, 110, 2, B)
m.enemy("LinhGacKK", "Charger2", 84, 2, half=4, chase=6)
m.point("pickup_coin_bag", 92, 3)
m.point("pickup_scroll", 100.5, 9.9, name="Scroll2")
m.coins([(96.5, 6.5), (98.5, 8.6)])
m.enemy("LinhCamKiem", "Soldier1", 104, 2, half=3, chase=4)
m.rect("killzone", 110, 117, *KILL)
m.pit(110, 117, KILL[1])
m.coins([(111, 4.4), (113.5, 5.6), (116, 4.4)])
m.ground(117, 212, 2, B)
m.point("checkpoint", 120, 2)
# 3. Hidden: a den under a stone roof, its door marked by a coin.
m.ground(126, 142, 7, 6)
m.point("pickup_coin", 125.3, 4.4)
m.point("pickup_scroll", 139, 3.2, name="Scroll3")
m.coin_row(129, 135, 3.0, step=2)
m.enemy("LinhGacKK", "Charger3", 160, 2, half=4, chase=6)
m.enemy("LinhGacSung", "Rifle1", 178, 2, half=2, chase=3)
m.coin_row(186, 194, 2.6, step=2)
m.point("gate", 204, 2, name="ExitGate")
m.wall(210, 212, 2, TOP)
for i, (x, y) in enumerate([(-3, 2), (14, 2), (24, 2), (56, 2), (70, 2), (122, 2), (150, 2),
                            (170, 2), (198, 2)]):
    m.point("prop", x, y, name=f"Prop{i}")
m.start(0, 2.75)
m.save(os.path.join(OUT, "truc7.tmj"))
