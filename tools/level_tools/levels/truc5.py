"""truc5: riflemen. Their shots pass overhead first; then strike first, from farther than they see."""
import os, sys
sys.path.insert(0, os.path.join(os.path.dirname(__file__), ".."))
from tmj import Map

OUT = os.environ.get("LEVELS_OUT", os.path.join(os.path.dirname(__file__), "../../../data/levels"))
m = Map("truc5", origin=(-8, -3), size=(196, 18), world="truc",
        minCoinTo=32, maxCoinTo=52, minCoinNho=2, maxCoinNho=6, minDM=1, maxDM=4,
        checkCoin=90, checkDm=0, canCheck=True, cameraSize=8.5, cameraY=6.5)
B = -3
KILL = (-3.0, -2.0)
TOP = 15


m.wall(-8, -6, B, TOP)
m.ground(-6, 80, 2, B)
m.coin_row(3, 8, 2.6)
# 1. A rifleman on the bluff: his shots cross high above the path.
m.ground(28, 40, 7, 6)
m.enemy("LinhGacSung", "Rifle1", 36, 7, half=2, chase=3)
m.coins([(26, 2.6), (41, 2.6)])
# 2. One on the path: stop out of his sight and throw first.
m.rect("hint", 46.5, 47.5, 1.5, 5.5, name="HintRange", **{"HuongDan.nameGuild": "HintTruc5Range",
       "Canvas/Box/Text:Text.text": "Riflemen see far, but a shuriken flies farther. Strike first."})
m.enemy("LinhGacSung", "Rifle2", 64, 2, half=2, chase=3)
m.point("pickup_scroll", 70, 3.2, name="Scroll1")
m.coin_row(66, 76, 2.6, step=2)
m.rect("killzone", 80, 87, *KILL)
m.pit(80, 87, KILL[1])
m.coins([(81, 4.4), (83.5, 5.6), (86, 4.4)])
m.ground(87, 124, 2, B)
m.point("checkpoint", 90, 2)
# 3. A rifleman with a swordsman in front of him.
m.enemy("LinhCamKiem", "Soldier1", 104, 2, half=3, chase=4)
m.enemy("LinhGacSung", "Rifle3", 114, 2, half=2, chase=3)
m.point("pickup_coin_bag", 119, 3)
# The hidden scroll: a cellar under the bluff, its door marked by a coin.
m.ground(124, 140, 8, 6)
m.point("pickup_coin", 123.3, 4.4)
m.point("pickup_scroll", 136, 3.2, name="Scroll3")
m.coin_row(127, 133, 3.0, step=2)
m.ground(124, 150, 2, B)
# 4. The high scroll over the last gap.
m.rect("killzone", 150, 158, *KILL)
m.pit(150, 158, KILL[1])
m.coins([(151, 4.4), (154, 5.6), (157, 4.4)])
m.point("pickup_scroll", 155, 9.6, name="Scroll2")
m.ground(158, 188, 2, B)
m.point("checkpoint", 161, 2)
m.enemy("LinhGacSung", "Rifle4", 176, 2, half=2, chase=3)
m.point("gate", 182, 2, name="ExitGate")
m.wall(186, 188, 2, TOP)
for i, (x, y) in enumerate([(-3, 2), (12, 2), (20, 2), (33, 7), (52, 2), (95, 2), (145, 2),
                            (165, 2)]):
    m.point("prop", x, y, name=f"Prop{i}")
m.start(0, 2.75)
m.save(os.path.join(OUT, "truc5.tmj"))
