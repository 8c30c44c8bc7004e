"""truc12: up and across. Cliffs climbed by wall jumps, gaps too wide for any jump crossed with a
double jump and a dash, bearers and spikes on the heights."""
import os, sys
sys.path.insert(0, os.path.join(os.path.dirname(__file__), ".."))
from tmj import Map

OUT = os.environ.get("LEVELS_OUT", os.path.join(os.path.dirname(__file__), "../../../data/levels"))
m = Map("truc12", origin=(-8, -3), size=(222, 18), world="truc",
        minCoinTo=58, maxCoinTo=78, minCoinNho=4, maxCoinNho=8, minDM=1, maxDM=5,
        checkCoin=160, checkDm=1, canCheck=True, cameraSize=8.5, cameraY=6.5)
B = -3
KILL = (-3.0, -2.0)
TOP = 15

m.wall(-8, -6, B, TOP)
m.ground(-6, 24, 2, B)
m.coin_row(3, 9, 2.6)
# 1. The first cliff: jump off its face, again and again.
m.ground(24, 52, 7, B)
m.coins([(22.9, 3.5), (22.9, 5.5), (22.9, 7.5)])
m.point("Trap1", 34, 7, name="Spikes1")
m.coins([(32, 8.6), (34, 9.6), (36, 8.6)])
m.enemy("LinhGai", "Bearer1", 46, 7, half=3, chase=5)
m.ground(52, 60, 3, B)
m.point("checkpoint", 55, 3)
# 2. The dash gap: too wide for a double jump; dash at the top of the second jump.
m.rect("hint", 57.5, 58.5, 2.5, 6.5, name="HintDashGap", **{"HuongDan.nameGuild": "HintTruc12DashGap",
       "Canvas/Box/Text:Text.text": "Too wide? Jump, jump again, then dash in the air."})
m.rect("killzone", 60, 72, *KILL)
m.pit(60, 72, KILL[1])
m.coins([(61.5, 7.5), (63.5, 10.0), (66, 10.5), (68.5, 10.0), (71, 9.5), (73, 7.5)])
# Hidden: a narrow step deep under the far lip.
m.ground(72, 75, -1, B)
m.point("pickup_scroll", 73, 0.2, name="Scroll3")
m.point("pickup_coin", 74, 0.2)
m.ground(75, 124, 3, B)
m.point("pickup_scroll", 79, 4.2, name="Scroll1")
m.point("checkpoint", 84, 3)
# 3. The skill route: a chimney of two walls to a ledge over the road.
m.wall(100, 102, 3, 9)
m.wall(106, 108, 3, 7)
m.coins([(99.4, 4.5), (99.4, 6.5), (99.4, 8.5)])
m.point("pickup_scroll", 101, 10.3, name="Scroll2")
m.point("pickup_diamond", 107, 8.2)
m.enemy("LinhGai", "Bearer2", 116, 3, half=3, chase=5)
# 4. The high road: a cliff, spikes in pairs, a swordsman.
m.ground(124, 154, 8, B)
m.coins([(122.9, 4.5), (122.9, 6.5), (122.9, 8.5)])
m.point("Trap1", 132, 8, name="Spikes2")
m.point("Trap1", 138, 8, name="Spikes3")
m.coins([(130, 9.4), (132, 10.2), (136, 9.4), (138, 10.2), (140, 9.4)])
m.point("pickup_coin_bag", 146, 9)
m.point("checkpoint", 151, 8)
# Down across a wide gap: the height carries a double jump over.
m.rect("killzone", 154, 166, *KILL)
m.pit(154, 166, KILL[1])
m.coins([(156, 10), (159, 10.4), (162, 9), (164.5, 6)])
m.ground(166, 214, 3, B)
m.enemy("LinhCamKiem", "Soldier1", 182, 3, half=3, chase=4)
m.enemy("LinhGai", "Bearer3", 194, 3, half=2, chase=4)
m.coin_row(198, 204, 3.6, step=2)
m.point("gate", 207, 3, name="ExitGate")
m.wall(212, 214, 3, TOP)
for i, (x, y) in enumerate([(-3, 2), (12, 2), (28, 7), (40, 7), (57, 3), (90, 3), (112, 3),
                            (144, 8), (172, 3), (188, 3), (202, 3)]):
    m.point("prop", x, y, name=f"Prop{i}")
m.start(0, 2.75)
m.save(os.path.join(OUT, "truc12.tmj"))
