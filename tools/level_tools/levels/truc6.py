"""truc6: bear traps. One on open ground to learn it, then traps marked by coin arcs, by soldiers."""
import os, sys
sys.path.insert(0, os.path.join(os.path.dirname(__file__), ".."))
from tmj import Map

OUT = os.environ.get("LEVELS_OUT", os.path.join(os.path.dirname(__file__), "../../../data/levels"))
m = Map("truc6", origin=(-8, -3), size=(240, 18), world="truc",
        minCoinTo=34, maxCoinTo=54, minCoinNho=2, maxCoinNho=6, minDM=1, maxDM=4,
        checkCoin=100, checkDm=0, canCheck=True, cameraSize=8.5, cameraY=6.5)
B = -3
KILL = (-3.0, -2.0)
TOP = 15


def trap(name, x, y, arc=True):
    m.point("TrapBayGau", x, y, name=name)
    if arc:
        m.coins([(x - 2.5, y + 1.8), (x, y + 3.4), (x + 2.5, y + 1.8)])


m.wall(-8, -6, B, TOP)
m.ground(-6, 60, 2, B)
m.coin_row(3, 7, 2.6)
# 1. A lone trap on open ground: step in and it only holds you.
trap("Trap1", 14, 2, arc=False)
m.point("pickup_coin", 14, 3.2)
# 2. Traps to jump, the coins show the arc.
trap("Trap2", 26, 2)
trap("Trap3", 36, 2)
m.point("pickup_scroll", 44, 3.2, name="Scroll1")
trap("Trap4", 52, 2)
m.rect("killzone", 60, 67, *KILL)
m.pit(60, 67, KILL[1])
m.coins([(61, 4.4), (63.5, 5.6), (66, 4.4)])
m.point("checkpoint", 70, 3)
# 3. A trap in front of a soldier: caught there, he reaches you.
trap("Trap5", 80, 3)
m.enemy("LinhCamKiem", "Soldier1", 95, 3)
# The high scroll: a ledge over a trap pair, reached by a double jump.
trap("Trap6", 104, 3, arc=False)
trap("Trap7", 106, 3, arc=False)
m.platform(103, 109, 8)
m.point("pickup_scroll", 105.5, 10.4, name="Scroll2")
m.coins([(101, 6), (102.5, 7.6)])
m.ground(67, 113, 3, B)
m.rect("killzone", 113, 120, *KILL)
m.pit(113, 120, KILL[1])
m.coins([(114, 5.4), (116.5, 6.6), (119, 5.4)])
m.point("checkpoint", 123, 3)
# The hidden scroll: under the overhang, behind the last trap.
m.ground(134, 150, 8, 7)
m.point("pickup_coin", 133.3, 5.4)
trap("Trap8", 129, 3)
m.point("pickup_scroll", 146, 4.2, name="Scroll3")
m.point("pickup_coin_bag", 142, 4.2)
m.enemy("LinhGacKG", "Guard1", 162, 3)
# 4. The exam: a gap, a trap on its far lip, a soldier past it.
m.ground(120, 182, 3, B)
m.rect("killzone", 182, 189, *KILL)
m.pit(182, 189, KILL[1])
m.coins([(183, 5.4), (185.5, 6.6), (188, 5.4)])
m.ground(189, 232, 3, B)
m.point("checkpoint", 192, 3)
trap("Trap9", 198, 3)
m.enemy("LinhCamKiem", "Soldier2", 214, 3)
m.coin_row(218, 222, 3.6)
m.point("gate", 226, 3, name="ExitGate")
m.wall(230, 232, 3, TOP)
for i, (x, y) in enumerate([(-3, 2), (9, 2), (31, 2), (48, 2), (74, 3), (108, 3), (128, 3),
                            (155, 3), (172, 3), (205, 3), (222, 3)]):
    m.point("prop", x, y, name=f"Prop{i}")
m.start(0, 2.75)
m.save(os.path.join(OUT, "truc6.tmj"))
