"""truc2: climbing. Walls to scale by jumping off them, a soldier seen from above."""
import os, sys
sys.path.insert(0, os.path.join(os.path.dirname(__file__), ".."))
from tmj import Map

m = Map("truc2", origin=(-8, -3), size=(212, 18), world="truc",
        minCoinTo=22, maxCoinTo=42, minCoinNho=1, maxCoinNho=5, minDM=1, maxDM=3,
        checkCoin=60, checkDm=0, canCheck=True, cameraSize=8.5, cameraY=6.5)
B = -3
KILL = (-3.0, -2.0)
TOP = 15

m.wall(-8, -6, B, TOP)
# 1. The first wall: too high for a jump, easy with a push and a jump off it.
m.ground(-6, 18, 0, B)
m.coin_row(3, 8, 0.6)
m.rect("hint", 9.5, 10.5, -0.5, 3.5, name="HintClimb", **{"HuongDan.nameGuild": "HintTruc2Climb",
       "Canvas/Box/Text:Text.text": "A wall too high? Run into it and jump, again and again."})
m.ground(18, 34, 6, B)
m.coins([(16.9, 2), (16.9, 4), (16.9, 6)])
m.point("pickup_scroll", 30, 7.2, name="Scroll1")
m.point("prop", 24, 6, name="Prop0")
# 2. Down to the valley; a checkpoint.
m.ground(34, 60, 2, B)
m.point("checkpoint", 38, 2)
m.coin_row(42, 48, 2.6)
# The hidden ledge in the first pit: a floating coin at the edge hints at it.
m.rect("killzone", 60, 66, *KILL)
m.pit(60, 66, KILL[1])
m.platform(61, 64, 0)
m.point("pickup_coin", 60.5, 3.2)
m.point("pickup_scroll", 62.5, 0.9, name="Scroll3")
m.coins([(61.5, 0.6), (63.5, 0.6)])
m.ground(66, 74, 2, B)
# 3. A taller climb, then a leap over the gorge to a ledge.
m.ground(74, 90, 7, B)
m.coins([(72.9, 3.5), (72.9, 5.5), (72.9, 7.5)])
m.point("pickup_diamond", 80, 8.2)
m.rect("killzone", 90, 100, *KILL)
m.pit(90, 100, KILL[1])
m.platform(95, 98, 6)
m.coins([(91.5, 9.5), (94, 9.2), (96.5, 7)])
m.ground(100, 108, 3, B)
m.point("checkpoint", 103, 3)
# 4. A soldier paces a closed yard under the walkway: watch him, walk over him.
m.wall(108, 110, B, 8)
m.ground(110, 128, 3, B)
m.wall(128, 130, B, 8)
m.platform(110, 128, 8)
m.coin_row(112, 126, 8.6, step=2)
m.point("LinhCamKiem", 119, 3, name="YardSoldier",
        BoderInL=m.marker(113, 3), BoderInR=m.marker(125, 3),
        BoderOutL=m.marker(111, 3), BoderOutR=m.marker(127, 3))
m.point("pickup_coin_bag", 119, 4)
m.ground(130, 146, 3, B)
# 5. The skill route: a chimney of two walls to a high ledge.
m.wall(136, 138, 3, 8)
m.wall(142, 144, 3, 6)
m.coins([(135.4, 4.5), (135.4, 6.5), (135.4, 8.5)])
m.point("pickup_scroll", 137, 9.8, name="Scroll2")
m.point("pickup_life", 143, 7)
m.rect("killzone", 146, 153, *KILL)
m.pit(146, 153, KILL[1])
m.ground(153, 168, 3, B)
m.point("checkpoint", 156, 3)
m.coin_row(158, 163, 3.6)
# 6. The last climb to the gate.
m.ground(168, 204, 8, B)
m.coins([(166.9, 4.5), (166.9, 6.5), (166.9, 8.5)])
m.coin_row(174, 182, 8.6)
m.point("pickup_diamond", 186, 9.6)
m.point("gate", 196, 8, name="ExitGate")
m.wall(202, 204, 8, TOP)
for i, (x, y) in enumerate([(-3, 0), (12, 0), (45, 2), (55, 2), (70, 2), (104, 3), (133, 3),
                            (160, 3), (178, 8), (190, 8)]):
    m.point("prop", x, y, name=f"Prop{i + 1}")
m.start(0, 0.75)
m.save(os.path.join(os.path.dirname(__file__), "../../../data/levels/truc2.tmj"))
