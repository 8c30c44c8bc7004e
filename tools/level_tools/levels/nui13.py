"""nui13: the throwers' cliffs. Grenade throwers hold the tops of the cliffs
the road climbs: climb the face with wall jumps, stop at the lip below their
reach and cut them down before walking into it; then a thrower across a gap
between two tops, a cliff with a machine behind its thrower, a top where a
shield bearer stands in front of the thrower, sinking slabs to a face whose
lip the thrower reaches, and a cliff climbed straight off a ferry."""
from nui_common import (B, GROUND, TOP, OUT, bolt, machine, mover, nui_map, props,
                        snowfall, soldier, void)
from nui9_kit import drop
from nui_pits import dress_pits
import os

m = nui_map("nui13", 428)
G = GROUND
HIGH = 7


def bomber(name, x, y, reach):
    """A grenade thrower facing left, throwing as far as x - reach."""
    return m.point("LinhNemBom", x, y, name=name, OutL=m.marker(x - reach, y, name=name + "Reach"))


def face(x):
    """Coins up a cliff face: the wall jumps' line."""
    m.coins([(x - 0.8, 3.5), (x - 0.8, 5.5), (x - 0.8, 7.5)])


# 1. A bolt on the road, then the first cliff: its thrower throws only as far
# as his reach, short of the lip.
m.ground(-6, 40, G, B)
m.coin_row(3, 9, 2.6)
bolt(m, "Bolt1", 16, G)
m.coins([(17, 4.4), (19, 5.0), (21, 4.4)])
m.ground(40, 70, HIGH, B)
face(40)
bomber("Bomber1", 55, HIGH, 10)
m.coin_row(60, 66, HIGH + 0.6, step=2)
m.ground(70, 96, G, B)
m.coins([(71.5, 6.0), (72.5, 4.0)])
m.point("checkpoint", 76, G)
machine(m, "Machine1", 86, 7.5, delay=0.5)
# 2. The second cliff, its thrower and the main path's scroll beyond him.
m.ground(96, 124, HIGH, B)
face(96)
bomber("Bomber2", 111, HIGH, 10)
m.point("pickup_scroll", 120, HIGH + 1.2, name="Scroll1")
# 3. A gap between two tops, a thrower on the far one. Hidden: a pocket under
# the far lip, a coin over its mouth, and in it a jar that holds a scroll.
void(m, 124, 129)
m.ground(129, 160, 3, B)
m.ground(137, 160, HIGH, B)
m.ground(131, 160, HIGH, 6)
m.point("pickup_coin", 127.5, 5.0)
m.point("CaiLo", 135.2, 3.45, name="PocketJar", loai="Special", spec="pickup_scroll")
m.coins([(125.5, 10.2), (127.0, 11.0)])
bomber("Bomber3", 148, HIGH, 11)
m.point("pickup_coin_bag", 156, HIGH + 1.0)
# 4. Down to the road: a bolt with the skill scroll high over it (a double
# jump while it rests), a machine, the last cliff with a thrower
# and a machine behind him, and down again to the road.
m.ground(160, 205, G, B)
m.coins([(161.5, 6.0), (162.5, 4.0)])
m.point("checkpoint", 166, G)
bolt(m, "Bolt2", 176, G)
m.coins([(176.5, 5.4), (177.8, 7.4)])
m.point("pickup_scroll", 179.0, 9.0, name="Scroll2")
machine(m, "Machine2", 194, 7.5, delay=1.0)
m.ground(205, 240, HIGH, B)
face(205)
bomber("Bomber4", 220, HIGH, 10)
machine(m, "Machine3", 231, 11.5, ceiling=False, delay=0.5)
m.point("pickup_diamond", 236, HIGH + 1.4)
m.ground(240, 262, G, B)
m.coins([(241.5, 6.0), (242.5, 4.0)])
m.point("checkpoint", 248, G)
# 5. A shield bearer stands in front of the next thrower: cut through him from
# the lip, then the thrower behind him.
m.ground(262, 287, HIGH, B)
face(262)
soldier(m, "LinhGai", "Bearer1", 268.5, HIGH, half=2, chase=3, left=265, right=272)
bomber("Bomber5", 277, HIGH, 12)
m.coin_row(274, 280, HIGH + 0.6, step=2)
m.coins([(282, HIGH + 0.6), (284, HIGH + 0.6)])
m.ground(287, 300, G, B)
m.coins([(288.5, 6.0), (289.5, 4.0)])
m.point("checkpoint", 297, G)
# 6. Two sinking slabs to the foot of a face, climbed at once off the second:
# its thrower is cut down from the lip, just short of his reach.
void(m, 300, 322)
drop(m, "Slab1", 304.4)
drop(m, "Slab2", 313.4)
m.coins([(302.2, 5.6), (306.4, 2.8), (311.2, 5.6), (315.4, 2.8)])
m.ground(322, 327, G, B)
m.ground(327, 348, HIGH, B)
face(327)
bomber("Bomber6", 340, HIGH, 11)
m.point("pickup_diamond", 344, HIGH + 1.4)
m.ground(348, 356, G, B)
m.coins([(349.5, 6.0), (350.5, 4.0)])
# 7. A ferry over the last drop to the foot of the last cliff: climb its face
# straight off the ferry and stop at the lip.
void(m, 356, 374)
mover(m, "Ferry1", 357.5, 1.75, (372.5, 1.75), speed=2.3)
m.coins([(361, 3.6), (364, 3.6), (367, 3.6)])
m.ground(374, 396, HIGH, B)
face(374)
bomber("Bomber7", 389, HIGH, 12)
m.coin_row(380, 386, HIGH + 0.6, step=2)
m.ground(396, 420, G, B)
m.coins([(397.5, 6.0), (398.5, 4.0)])
m.coin_row(400, 402, 2.6, step=2)
m.point("pickup_coin_bag", 404.5, 3.0)
m.point("gate", 407, G, name="ExitGate")
m.wall(414, 420, G, TOP)
props(m, [(-3, G), (6, G), (26, G), (48, HIGH), (80, G), (104, HIGH), (140, HIGH), (170, G),
          (186, G), (214, HIGH), (253, G), (284, HIGH), (324, G), (346, HIGH), (394, HIGH),
          (400, G)])
props(m, [(12, G), (66, HIGH), (200, G), (258, G), (353, G)], kind="rock")
props(m, [(92, G), (158, HIGH), (264, HIGH), (411, G)], kind="crystal")
snowfall(m, 0)
m.start(0, 2.75)
dress_pits(m)
m.save(os.path.join(OUT, "nui13.tmj"))
