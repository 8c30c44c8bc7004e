"""truc1: the first steps. Run, jump, double jump, a wall to climb, three scrolls."""
import os, sys
sys.path.insert(0, os.path.join(os.path.dirname(__file__), ".."))
from tmj import Map

m = Map("truc1", origin=(-8, -3), size=(252, 18), world="truc",
        minCoinTo=20, maxCoinTo=40, minCoinNho=1, maxCoinNho=5, minDM=1, maxDM=3,
        checkCoin=50, checkDm=0, canCheck=True, cameraSize=8.5, cameraY=6.5)
B = -3  # ground blocks reach the bottom of the view
KILL = (-3.0, -2.0)  # just below the view: a fall kills as it leaves the screen

m.wall(-8, -6, B, 15)
m.ground(-6, 26, 0, B)
m.platform(17, 20, 3)
m.ground(31, 60, 0, B)
m.platform(40, 43, 3)
m.platform(45, 48, 5)
m.wall(60, 62, B, 4)
m.ground(62, 90, 4, B)
m.platform(92, 95, 4)
m.ground(97, 150, 4, B)
m.platform(109, 112, 7)
m.platform(117, 120, 7)
m.platform(127, 130, 8)
m.ground(156, 186, 1, B)
m.platform(192, 195, 1)
m.platform(201, 204, 1)
m.ground(207, 217, 1, B)
m.ground(217, 244, 7, B)
m.wall(242, 244, 7, 15)

for x0, x1 in [(26, 31), (90, 97), (150, 156), (186, 207)]:
    m.rect("killzone", x0, x1, *KILL)
    m.pit(x0, x1, KILL[1])

m.coin_row(4, 9, 0.6)
m.rect("guide", 11.5, 12.5, -0.5, 3.5, name="GuideJump", G="GuideTruc1Jump")
m.coin_row(17.5, 19.5, 3.6)
m.point("pickup_scroll", 28, 4.3, name="Scroll1")
m.coins([(25.5, 3.3), (26.8, 4.2), (29.3, 4.2), (30.6, 3.4)])
m.point("checkpoint", 34, 0)
m.point("pickup_coin_bag", 46.5, 5.8)
m.point("pickup_diamond", 41.5, 3.8)
m.coin_row(50, 55, 0.6)
m.rect("hint", 51.5, 52.5, -0.5, 3.5, name="HintWall", **{"HuongDan.nameGuild": "HintTruc1Wall"})
m.coin_row(64, 68, 4.6)
m.point("pickup_scroll", 72, 9.5, name="Scroll2")
m.point("pickup_diamond", 78, 4.8)
m.point("checkpoint", 86, 4)
m.coin_row(92.5, 94.5, 5.1)
m.point("pickup_shield", 101, 4.8)
m.point("pickup_life", 110.5, 7.8)
m.point("pickup_coin_bag", 116, 4.8)
m.point("pickup_diamond", 118.5, 7.8)
m.point("pickup_scroll", 128.6, 11.7, name="Scroll3")
m.coin_row(131, 135, 4.6)
m.point("pickup_diamond", 153, 6.5)
m.point("checkpoint", 159, 1)
m.coin_row(164, 170, 1.6)
m.point("pickup_coin_bag", 176, 1.8)
m.coin_row(179, 183, 1.6)
m.coins([(189.5, 4.5), (193.5, 1.6), (197, 4.5), (202.5, 1.6), (206.5, 4.5)])
m.coin_row(208, 212, 1.6)
m.coins([(215.8, 3), (215.8, 5.5), (215.8, 8)])
m.point("checkpoint", 221, 7)
m.coin_row(224, 228, 7.6)
m.point("gate", 236, 7, name="ExitGate")
for i, (x, y) in enumerate([(-3, 0), (3, 0), (15, 0), (22, 0), (33, 0), (44, 0), (57, 0), (65, 4),
                            (75, 4), (84, 4), (99, 4), (107, 4), (114, 4), (133, 4), (146, 4),
                            (161, 1), (172, 1), (181, 1), (210, 1), (213, 1), (226, 7), (232, 7)]):
    m.point("prop", x, y, name=f"Prop{i}")
m.start(0, 0.75)
m.save(os.path.join(os.path.dirname(__file__), "../../../data/levels/truc1.tmj"))
