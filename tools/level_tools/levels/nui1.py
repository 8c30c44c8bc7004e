"""nui1: sparks on the pass. Machines strike on a beat: watch one hit a ledge,
walk under one, then ride ice platforms and a lift between their strikes."""
from nui_common import (B, GROUND, KILL, TOP, OUT, bolt, machine, mover, nui_map, props,
                        snowfall)
from nui_pits import dress_pits
import os

m = nui_map("nui1", 300)
G = GROUND
m.ground(-6, 50, G, B)
m.coin_row(3, 8, 2.6)
# 1. The first machine strikes a rock ledge over the path: watch it from below.
m.ground(12, 17, 6, 5)
machine(m, "Machine0", 14.5, 9.0)
m.coins([(10, 2.6), (12, 2.6), (14.5, 2.6), (17, 2.6)])
m.point("pickup_coin", 14.5, 6.6)
# 2. One over the path: pass while it charges no more.
machine(m, "Machine1", 27, 7.5)
m.coins([(23, 2.6), (31, 2.6), (33, 2.6)])
# 3. A bolt along the ground: jump it, or wait for it to die down.
bolt(m, "Bolt1", 36, G)
m.coins([(37, 4.4), (39, 5.0), (41, 4.4)])
m.point("checkpoint", 46, G)
# 4. An ice platform across the crevasse, under two machines.
m.rect("killzone", 50, 80, *KILL)
mover(m, "Ferry1", 53, 1.75, (77, 1.75), speed=4.0)
machine(m, "Machine2", 60, 7.5, delay=0.0)
machine(m, "Machine3", 70, 7.5, delay=1.5)
m.coins([(56, 3.2), (65, 3.2), (75, 3.2)])
m.ground(80, 122, G, B)
m.point("pickup_scroll", 84, 3.2, name="Scroll1")
# 5. Machine and bolt together: the bolt is jumped while the machine is quiet.
bolt(m, "Bolt2", 94, G)
machine(m, "Machine4", 97, 7.5, delay=1.0)
m.coins([(95, 4.4), (97, 5.0), (99, 4.4)])
m.point("pickup_coin_bag", 106, 3)
m.point("checkpoint", 114, G)
# 6. A lift in a shaft up to the high snowfield, a machine over its top.
m.rect("killzone", 122, 126, *KILL)
mover(m, "Lift1", 124, 1.75, (124, 8.1), speed=2.0)
m.coins([(124, 4.0), (124, 6.0)])
# The snowfield is a slab over a den; the den's mouth is at its far end.
m.ground(126, 172, 8, 5)
machine(m, "Machine5", 136, 12.0, ceiling=False, delay=0.5)
machine(m, "Machine6", 146, 12.0, ceiling=False, delay=2.0)
bolt(m, "Bolt3", 152, 8)
m.coin_row(132, 150, 8.6, step=3)
# The skill scroll: high over the bolt, a double jump from the slab.
m.point("pickup_scroll", 156, 11.6, name="Scroll2")
m.coins([(153.8, 10.4), (158.2, 10.4)])
m.ground(126, 172, G, B)
# Hidden: the den under the snowfield, its mouth marked by a coin.
m.point("pickup_coin", 171, 3.0)
m.coin_row(160, 168, 2.6, step=2)
m.point("pickup_scroll", 132, 3.2, name="Scroll3")
m.point("pickup_diamond", 135, 3.2)
m.ground(126, 130, 5, G)
m.ground(172, 200, G, B)
m.point("checkpoint", 180, G)
# 7. The last crossing: two ferries, a machine over each, then a bolt at the gate.
m.rect("killzone", 200, 240, *KILL)
mover(m, "Ferry2", 202.5, 1.75, (216.5, 1.75), speed=3.5)
machine(m, "Machine7", 210, 7.5, delay=0.0)
m.ground(219, 222, 4, B)
mover(m, "Ferry3", 224.5, 3.75, (237.5, 3.75), speed=3.25)
machine(m, "Machine8", 231, 9.5, ceiling=False, delay=1.5)
m.coins([(206, 3.2), (214, 3.2), (220.5, 4.6), (228, 5.2), (235, 5.2)])
m.ground(240, 292, G, B)
bolt(m, "Bolt4", 252, G)
m.coins([(253, 4.4), (255, 5.0), (257, 4.4)])
m.coin_row(262, 274, 2.6, step=2)
m.point("gate", 282, G, name="ExitGate")
m.wall(290, 292, G, TOP)
props(m, [(-3, G), (6, G), (20, G), (44, G), (88, G), (110, G), (140, 8), (176, G), (190, G),
          (246, G), (266, G), (286, G)])
props(m, [(33, G), (103, G), (166, 8), (260, G)], kind="rock")
props(m, [(137.5, G)], kind="crystal")
snowfall(m, 0)
m.start(0, 2.75)
dress_pits(m)
m.save(os.path.join(OUT, "nui1.tmj"))
