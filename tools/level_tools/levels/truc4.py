"""truc4: terraces. Spear guards hold the steps; shurikens from the step's edge. A straw target
opens a bamboo gate: first one on the road, then one struck from the top step's edge. Last, two
guards on climbing steps before the gate."""
import os, sys
sys.path.insert(0, os.path.join(os.path.dirname(__file__), ".."))
from tmj import Map

OUT = os.environ.get("LEVELS_OUT", os.path.join(os.path.dirname(__file__), "../../../data/levels"))
m = Map("truc4", origin=(-8, -3), size=(244, 18), world="truc",
        minCoinTo=30, maxCoinTo=50, minCoinNho=2, maxCoinNho=6, minDM=1, maxDM=3,
        checkCoin=80, checkDm=0, canCheck=True, cameraSize=8.5, cameraY=6.5)
B = -3
KILL = (-3.0, -2.0)
TOP = 15


def guard(cls, name, x, y, half=3, chase=4):
    m.point(cls, x, y, name=name,
            BoderInL=m.marker(x - half, y), BoderInR=m.marker(x + half, y),
            BoderOutL=m.marker(x - chase, y), BoderOutR=m.marker(x + chase, y))


def target(name, x, y, opens, standing=False):
    """A shuriken target centred at (x, y), waking `opens`; on a pole from the ground
    (its centre 1 above the foot) or hanging from what is above it."""
    p = {"activeOBJ": opens}
    if standing:
        p.update({"Stand:SpriteRenderer.sprite": "shuriken_target_stand",
                  "Hanger:SpriteRenderer.sprite": ""})
    m.point("ShurikenTarget", x, y, name=name, **p)


def bamboo_gate(name, x, ground, lintel):
    """A bamboo gate on the ground at x under a stone lintel from y `lintel` up, so
    no jump clears it."""
    m.wall(int(x) - 1, int(x) + 1, lintel, TOP)
    return m.point("BambooGate", x, ground, name=name)


m.wall(-8, -6, B, TOP)
# 1. Up the first terraces; a spear guard paces the top one, seen from below first.
m.ground(-6, 14, 0, B)
m.coin_row(3, 9, 0.6)
m.ground(14, 24, 2, B)
m.coins([(13, 2.6), (15, 3.2)])
m.ground(24, 44, 4, B)
m.coins([(23, 4.6), (25, 5.2)])
guard("LinhGacKG", "Guard1", 36, 4)
m.point("pickup_scroll", 42, 5.2, name="Scroll1")
# 2. Down the far side, a pit, a checkpoint.
m.ground(44, 56, 2, B)
m.rect("killzone", 56, 63, *KILL)
m.pit(56, 63, KILL[1])
m.coins([(57, 4), (59.5, 5), (62, 4)])
m.ground(63, 90, 2, B)
m.point("checkpoint", 66, 2)
guard("LinhGacKG", "Guard2", 78, 2, half=4, chase=6)
# The first target: on the road before a gate; one shuriken opens the way.
m.rect("hint", 79.5, 80.5, 1.5, 5.5, name="HintTarget", **{"HuongDan.nameGuild": "HintTruc4Target",
       "Canvas/Box/Text:Text.text": "A straw target: hit it with a shuriken (J) and the gate opens.",
       "Canvas/Box/Text:InputText.keyboard": "A straw target: hit it with a shuriken (J) and the gate opens.",
       "Canvas/Box/Text:InputText.gamepad": "A straw target: hit it with a shuriken (X) and the gate opens.",
       "Canvas/Box/Text:InputText.touch": "A straw target: hit it with a shuriken (the star button) and the gate opens.",
       "Canvas/Box/Text:InputText.mouse": "A straw target: hit it with a shuriken (the star button) and the gate opens."})
target("Target1", 85, 3, bamboo_gate("Gate1", 88, 2, 6), standing=True)
# 3. A high road of platforms over a long pit; the scroll waits above the middle stone.
m.rect("killzone", 90, 110, *KILL)
m.pit(90, 110, KILL[1])
m.platform(95, 98, 4)
m.platform(102, 105, 4)
m.coins([(91.5, 4.5), (96.5, 4.8), (100, 6.4), (103.5, 4.8), (107, 5.5)])
m.point("pickup_scroll", 101.8, 10.5, name="Scroll2")
m.ground(110, 150, 3, B)
m.point("checkpoint", 113, 3)
guard("LinhCamKiem", "Soldier1", 124, 3, half=3, chase=5)
# The hidden scroll: a cellar under the stone roof, its mouth marked by a coin.
m.ground(128, 146, 7, 6)
m.point("pickup_coin", 127.3, 4.3)
m.point("pickup_scroll", 143, 4.2, name="Scroll3")
m.point("pickup_coin_bag", 137, 4.2)
m.coin_row(130, 144, 7.6, step=2)
m.wall(150, 152, B, 6)
# 4. The last terraces and the gate.
m.ground(152, 170, 6, B)
guard("LinhGacKG", "Guard3", 162, 6, half=3, chase=5)
m.ground(170, 180, 3, B)
m.coin_row(172, 178, 3.6)
# 5. Two guards on climbing steps, the second pacing wider: take each from its own step.
m.ground(180, 196, 5, B)
m.coins([(179, 5.6), (181, 6.2)])
guard("LinhGacKG", "Guard4", 192, 5, half=3, chase=4)
m.ground(196, 214, 7, B)
m.coins([(195, 7.6), (197, 8.2)])
guard("LinhGacKG", "Guard5", 208, 7, half=3, chase=5)
m.point("pickup_coin_bag", 212, 7.6)
m.ground(214, 236, 3, B)
m.coin_row(216, 222, 3.6)
# The second hangs from a beam at the top step's height: strike it from the edge
# (or at the top of a jump from below) to open the last gate.
m.platform(218, 221, 9)
target("Target2", 219.5, 7.9, bamboo_gate("Gate2", 225, 3, 7))
m.point("gate", 228, 3, name="ExitGate")
m.wall(234, 236, 3, TOP)
for i, (x, y) in enumerate([(-3, 0), (8, 0), (18, 2), (28, 4), (47, 2), (70, 2), (116, 3),
                            (156, 6), (175, 3), (184, 5), (200, 7), (219, 3), (232, 3)]):
    m.point("prop", x, y, name=f"Prop{i}")
m.start(0, 0.75)
m.save(os.path.join(OUT, "truc4.tmj"))
