"""truc13: pass unseen. Patrols on open road: disguise and hop over them while they walk by a
stump, or fight; then traps and falling logs between the patrols, and a den to look back into."""
import os, sys
sys.path.insert(0, os.path.join(os.path.dirname(__file__), ".."))
from tmj import Map

OUT = os.environ.get("LEVELS_OUT", os.path.join(os.path.dirname(__file__), "../../../data/levels"))
m = Map("truc13", origin=(-8, -3), size=(226, 18), world="truc",
        minCoinTo=62, maxCoinTo=82, minCoinNho=4, maxCoinNho=9, minDM=1, maxDM=5,
        checkCoin=170, checkDm=1, canCheck=True, cameraSize=8.5, cameraY=6.5)
B = -3
KILL = (-3.0, -2.0)
TOP = 15


def hop(x, y):
    """Coins arcing over a patrol: the hop a disguised ninja makes over him."""
    m.coins([(x - 2, y + 2.4), (x, y + 3.6), (x + 2, y + 2.4)])


m.wall(-8, -6, B, TOP)
m.ground(-6, 50, 2, B)
m.coin_row(3, 7, 2.6)
m.rect("hint", 11.5, 12.5, 1.5, 5.5, name="HintDisguise", **{"HuongDan.nameGuild": "HintTruc13Disguise",
       "Canvas/Box/Text:Text.text": "Disguise with L: a soldier walks past a stump. Hop over him.",
       "Canvas/Box/Text:InputText.keyboard": "Disguise with L: a soldier walks past a stump. Hop over him.",
       "Canvas/Box/Text:InputText.gamepad": "Disguise with Y: a soldier walks past a stump. Hop over him.",
       "Canvas/Box/Text:InputText.touch": "Tap the leaf button to disguise: a soldier walks past a stump. Hop over him.",
       "Canvas/Box/Text:InputText.mouse": "Click the leaf button to disguise: a soldier walks past a stump. Hop over him."})
# 1. One patrol on open road.
m.enemy("LinhCamKiem", "Patrol1", 30, 2, half=5, chase=7)
hop(30, 2)
m.point("pickup_scroll", 42, 3.2, name="Scroll1")
m.rect("killzone", 50, 56, *KILL)
m.pit(50, 56, KILL[1])
m.coins([(51, 4.4), (53, 5.4), (55, 4.4)])
m.ground(56, 124, 2, B)
m.point("checkpoint", 60, 2)
# 2. Two patrols, one after the other.
m.enemy("LinhGacKG", "Patrol2", 76, 2, half=4, chase=7)
m.enemy("LinhCamKiem", "Patrol3", 88, 2, half=4, chase=6)
hop(76, 2)
# High over the second patrol: a double hop takes the scroll.
m.coins([(85.5, 6.4), (87, 7.6)])
m.point("pickup_scroll", 88.6, 8.2, name="Scroll2")
m.point("pickup_coin_bag", 100, 3)
# 3. Traps and logs between patrols.
m.point("TrapBayGau", 106, 2, name="Jaws1")
hop(106, 2)
m.point("Trap2", 114, 2, name="Log1")
m.coin_row(113, 115, 2.6)
m.point("checkpoint", 120, 2)
m.rect("killzone", 124, 130, *KILL)
m.pit(124, 130, KILL[1])
m.coins([(125, 4.4), (127, 5.4), (129, 4.4)])
m.ground(130, 218, 2, B)
# 4. Look back: a den under a rock, its mouth on the far side.
m.ground(136, 150, 7, 5)
m.wall(136, 138, 2, 5)
m.coins([(134, 6), (136, 8.4)])
m.coin_row(139, 149, 7.6, step=2)
m.point("pickup_scroll", 140, 3.2, name="Scroll3")
m.point("pickup_coin_bag", 144, 3)
m.point("pickup_coin", 148, 3.2)
m.enemy("LinhGai", "Bearer1", 166, 2, half=3, chase=5)
# 5. The exam: a patrol between spikes before the gate.
m.point("Trap1", 178, 2, name="Spikes1")
hop(178, 2)
m.enemy("LinhCamKiem", "Patrol4", 190, 2, half=4, chase=6)
hop(190, 2)
m.point("Trap1", 199, 2, name="Spikes2")
hop(199, 2)
m.point("gate", 208, 2, name="ExitGate")
m.wall(216, 218, 2, TOP)
for i, (x, y) in enumerate([(-3, 2), (16, 2), (38, 2), (64, 2), (98, 2), (110, 2), (132, 2),
                            (156, 2), (172, 2), (204, 2)]):
    m.point("prop", x, y, name=f"Prop{i}")
m.start(0, 2.75)
m.save(os.path.join(OUT, "truc13.tmj"))
