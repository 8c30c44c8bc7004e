"""truc3: the dash. Soldiers on the path, cut through them; gaps crossed by a jump and a dash."""
import os, sys
sys.path.insert(0, os.path.join(os.path.dirname(__file__), ".."))
from tmj import Map

OUT = os.environ.get("LEVELS_OUT", os.path.join(os.path.dirname(__file__), "../../../data/levels"))
m = Map("truc3", origin=(-8, -3), size=(194, 18), world="truc",
        minCoinTo=24, maxCoinTo=44, minCoinNho=1, maxCoinNho=5, minDM=1, maxDM=3,
        checkCoin=70, checkDm=0, canCheck=True, cameraSize=8.5, cameraY=6.5)
B = -3
KILL = (-3.0, -2.0)
TOP = 15


def soldier(name, x, y, half=5, chase=7):
    m.point("LinhCamKiem", x, y, name=name,
            BoderInL=m.marker(x - half, y), BoderInR=m.marker(x + half, y),
            BoderOutL=m.marker(x - chase, y), BoderOutR=m.marker(x + chase, y))


m.wall(-8, -6, B, TOP)
# 1. Learn the dash on an empty run, then meet one soldier on flat ground.
m.ground(-6, 40, 0, B)
m.coin_row(3, 7, 0.6)
m.rect("hint", 8.5, 9.5, -0.5, 3.5, name="HintDash", **{"HuongDan.nameGuild": "HintTruc3Dash",
       "Canvas/Box/Text:Text.text": "Dash with K: it cuts through a soldier. Throw shurikens with J.",
       "Canvas/Box/Text:InputText.keyboard": "Dash with K: it cuts through a soldier. Throw shurikens with J.",
       "Canvas/Box/Text:InputText.gamepad": "Dash with B: it cuts through a soldier. Throw shurikens with X.",
       "Canvas/Box/Text:InputText.touch": "Tap the dash button: it cuts through a soldier. The star button throws shurikens.",
       "Canvas/Box/Text:InputText.mouse": "Click the dash button: it cuts through a soldier. The star button throws shurikens."})
m.coin_row(12, 18, 0.6, step=1.5)
soldier("Soldier1", 26, 0)
m.point("pickup_scroll", 35, 1.2, name="Scroll1")
# 2. A gap too long to jump: jump, then dash; the coins draw the line.
m.rect("killzone", 40, 47, *KILL)
m.pit(40, 47, KILL[1])
m.coins([(41, 2.5), (43, 3.8), (45, 3.4)])
m.ground(47, 82, 1, B)
m.point("checkpoint", 54, 1)
soldier("Soldier2", 64, 1, half=4, chase=6)
m.platform(68, 71, 5)
m.point("pickup_diamond", 69.5, 5.8)
soldier("Soldier3", 76, 1, half=3, chase=5)
# 3. The wide gap: the low line is the path, the scroll waits high above it.
m.rect("killzone", 82, 90, *KILL)
m.pit(82, 90, KILL[1])
m.coins([(83, 3.5), (86, 4.9), (89, 4.2)])
m.point("pickup_scroll", 86.5, 9.4, name="Scroll2")
m.ground(90, 132, 2, B)
m.point("checkpoint", 97, 2)
# A pillar by the checkpoint and a coin above it point to the roof.
m.wall(100, 101, 2, 7)
m.point("pickup_coin", 100.5, 8.2)
m.platform(101, 110, 7)
m.point("pickup_scroll", 108.5, 8.2, name="Scroll3")
m.point("pickup_coin_bag", 104, 8)
soldier("Soldier4", 120, 2, half=5, chase=7)
m.coin_row(112, 118, 2.6)
# 4. Two soldiers in a row before the last jump.
m.rect("killzone", 132, 139, *KILL)
m.pit(132, 139, KILL[1])
m.coins([(133.5, 4.8), (135.5, 5.6), (137.5, 4.8)])
m.ground(139, 186, 2, B)
m.point("checkpoint", 145, 2)
soldier("Soldier5", 154, 2, half=3, chase=5)
soldier("Soldier6", 164, 2, half=3, chase=5)
m.coin_row(168, 174, 2.6)
m.point("gate", 178, 2, name="ExitGate")
m.wall(184, 186, 2, TOP)
for i, (x, y) in enumerate([(-3, 0), (14, 0), (31, 0), (58, 1), (80, 1), (96, 2), (114, 2),
                            (128, 2), (150, 2), (172, 2), (182, 2)]):
    m.point("prop", x, y, name=f"Prop{i}")
m.start(0, 0.75)
m.save(os.path.join(OUT, "truc3.tmj"))
