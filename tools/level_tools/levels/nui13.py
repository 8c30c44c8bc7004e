"""nui13: the throwers' cliffs. Grenade throwers hold the tops of the cliffs
the road climbs: climb the face with wall jumps, stop at the lip below their
reach and cut them down before walking into it; then a thrower across a gap
between two tops, and a last cliff with a machine behind its thrower."""
from nui_common import (B, GROUND, TOP, OUT, bolt, machine, nui_map, props, snowfall, void)
import os

m = nui_map("nui13", 300)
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
# 3. A gap between two tops, a thrower on the far one; a ledge under the far
# lip, a coin over it, hides a scroll.
void(m, 124, 129)
m.ground(129, 131, 3, B)
m.point("pickup_coin", 127.5, 5.0)
m.point("pickup_scroll", 130, 4.2, name="Scroll3")
m.coins([(125.5, 10.2), (127.0, 11.0)])
m.ground(131, 160, HIGH, B)
bomber("Bomber3", 148, HIGH, 11)
m.point("pickup_coin_bag", 156, HIGH + 1.0)
# 4. Down to the road: a bolt with the skill scroll high over it (a double
# jump while it rests), a machine, the last cliff with a thrower
# and a machine behind him, and down again to the gate.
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
m.ground(240, 292, G, B)
m.coins([(241.5, 6.0), (242.5, 4.0)])
m.coin_row(250, 258, 2.6, step=2)
m.point("pickup_coin_bag", 262, 3.0)
m.point("gate", 276, G, name="ExitGate")
m.wall(286, 292, G, TOP)
props(m, [(-3, G), (6, G), (26, G), (48, HIGH), (80, G), (104, HIGH), (140, HIGH), (170, G),
          (186, G), (214, HIGH), (248, G), (268, G)])
props(m, [(12, G), (66, HIGH), (200, G)], kind="rock")
props(m, [(92, G), (158, HIGH), (282, G)], kind="crystal")
snowfall(m, 0)
m.start(0, 2.75)
m.save(os.path.join(OUT, "nui13.tmj"))
