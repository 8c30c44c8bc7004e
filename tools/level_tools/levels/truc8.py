"""truc8: shield bearers. One paces a yard under a bamboo bridge, seen from above; then they
hold the road, and a shuriken passes the spikes where a sword cannot."""
import os, sys
sys.path.insert(0, os.path.join(os.path.dirname(__file__), ".."))
from tmj import Map

OUT = os.environ.get("LEVELS_OUT", os.path.join(os.path.dirname(__file__), "../../../data/levels"))
m = Map("truc8", origin=(-8, -3), size=(230, 18), world="truc",
        minCoinTo=42, maxCoinTo=62, minCoinNho=2, maxCoinNho=7, minDM=1, maxDM=4,
        checkCoin=120, checkDm=1, canCheck=True, cameraSize=8.5, cameraY=6.5)
B = -3
KILL = (-3.0, -2.0)
TOP = 15

m.wall(-8, -6, B, TOP)
m.ground(-6, 36, 2, B)
m.coin_row(3, 9, 2.6)
# 1. The yard: a bearer paces below a bridge; watch his shield go down and up.
m.ground(36, 42, 4, B)
m.coins([(34.5, 4.2), (36.5, 5.4)])
m.wall(42, 44, B, 6)
m.ground(44, 64, 2, B)
m.wall(64, 66, B, 6)
m.platform(42, 66, 6)
m.coin_row(45, 63, 6.6, step=2)
m.enemy("LinhGai", "YardBearer", 54, 2, half=7, chase=9)
m.point("pickup_coin_bag", 54, 3)
m.ground(66, 96, 2, B)
m.point("pickup_scroll", 69, 3.2, name="Scroll1")
m.point("checkpoint", 72, 2)
# 2. On the road: stop out of reach and throw; the shield does not stop a shuriken.
m.enemy("LinhGai", "Bearer1", 88, 2, half=3, chase=6)
m.rect("killzone", 96, 102, *KILL)
m.pit(96, 102, KILL[1])
m.coins([(97, 4.4), (99, 5.4), (101, 4.4)])
# 3. The skill route: a bamboo chimney to a high scroll, a bearer pacing beneath it.
m.wall(112, 114, 2, 7)
m.wall(118, 120, 2, 6)
m.coins([(111.4, 3.5), (111.4, 5.5), (111.4, 7.0)])
m.point("pickup_scroll", 113, 9.8, name="Scroll2")
m.point("pickup_diamond", 119, 7.2)
m.enemy("LinhGai", "Bearer2", 132, 2, half=3, chase=6)
m.point("checkpoint", 142, 2)
# 4. Hidden: a den behind a wooden door that two shurikens break; a coin by the door.
#    The road climbs over the den's roof.
m.ground(152, 170, 7, 5)
m.wall(168, 170, 2, 5)
m.point("HamMo", 152.6, 2, name="DenDoor")
m.point("pickup_coin", 150.5, 3.2)
m.coins([(149, 6), (151, 7.6)])
m.point("pickup_coin_bag", 158, 3)
m.point("pickup_coin", 161, 3.2)
m.point("pickup_scroll", 166.5, 3.2, name="Scroll3")
m.coin_row(155, 167, 7.6, step=3)
m.ground(102, 222, 2, B)
# 5. The exam: a bearer and a swordsman together before the gate.
m.enemy("LinhGai", "Bearer3", 186, 2, half=3, chase=6)
m.enemy("LinhCamKiem", "Soldier1", 200, 2, half=3, chase=4)
m.coin_row(204, 210, 2.6, step=2)
m.point("gate", 214, 2, name="ExitGate")
m.wall(220, 222, 2, TOP)
for i, (x, y) in enumerate([(-3, 2), (14, 2), (26, 2), (78, 2), (106, 2), (126, 2), (146, 2),
                            (176, 2), (194, 2), (207, 2)]):
    m.point("prop", x, y, name=f"Prop{i}")
m.start(0, 2.75)
m.save(os.path.join(OUT, "truc8.tmj"))
