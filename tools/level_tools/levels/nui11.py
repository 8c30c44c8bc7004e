"""nui11: the ice wall. Climbs and crossings under fire and strikes: a cliff
climbed by wall jumps to a thrower and a bolt on its top, a ridge of sinking
slabs under a machine, a corridor of machines and a bolt, a column to the
skill scroll, a high cliff's thrower, a last chain under two machines, and
a last cliff climbed under a thrower, a ferry under a machine to the gate."""
from nui_common import (GROUND, TOP, OUT, bolt, machine, mover, nui_map, props, snowfall, thrower,
                        void)
from nui9_kit import chain, charger
from nui_pits import dress_pits
import os

m = nui_map("nui11", 300)
G = GROUND
m.ground(-6, 34, G)
m.coin_row(3, 9, 2.6)
m.point("pickup_scroll", 22, 3.2, name="Scroll1")
# 1. A cliff climbed under a thrower's grenades, and a bolt on its top.
m.ground(34, 54, 8)
m.coins([(33.3, 3.8), (33.3, 5.6), (33.3, 7.4)])
thrower(m, "Bomber1", 52, 8, reach=16)
bolt(m, "Bolt1", 42, 8)
m.coins([(44, 10.6), (46, 11.2), (48, 10.6)])
# 2. The ridge: sinking slabs high over the void, a machine over the middle one.
far, xs = chain(m, "Ridge", 54, 3, top=8, coins=False)
m.coins([(x + 2, 8.8) for x in xs])
machine(m, "Machine1", xs[1] + 2, 12.0, ceiling=False, delay=0.0)
m.ground(far, 96, 8)
m.point("checkpoint", far + 6, 8)
# Hidden: a step under the cliff's lip, back below the ridge's end; a wall
# jump or two off the cliff's face gets you back up.
m.ground(far - 4, far, 4, 3)
m.point("pickup_scroll", far - 1.2, 5.2, name="Scroll3")
# 3. Down to the road: a corridor of two machines and a bolt.
m.ground(96, 180, G)
machine(m, "Machine2", 104, 7.5, delay=0.0)
bolt(m, "Bolt2", 110, G)
machine(m, "Machine3", 121, 7.5, delay=1.5)
m.coins([(102, 2.6), (112, 4.8), (114, 4.8), (124, 2.6)])
# 4. A thin column to the skill scroll, then a jump to the high cliff.
m.ground(134, 136, 9, G)
m.coins([(133.3, 4.0), (133.3, 6.0), (133.3, 8.0)])
m.point("pickup_scroll", 134.4, 11.5, name="Scroll2")
m.coins([(138, 11.2), (141, 11.6)])
m.ground(143, 170, 10)
m.coins([(142.3, 4.0), (142.3, 6.0), (142.3, 8.0), (142.3, 9.8)])
thrower(m, "Bomber2", 160, 10, reach=22)
m.point("pickup_coin_bag", 164, 11.0)
m.point("checkpoint", 167, 10)
# 5. The last chain under two machines out of step, a charger, the gate.
far, xs = chain(m, "Last", 180, 3)
machine(m, "Machine4", xs[0] + 2, 7.5, delay=0.0)
machine(m, "Machine5", xs[2] + 2, 7.5, delay=1.0)
m.ground(far, 250, G)
charger(m, "Charger1", far + 8, G, left=far + 3, right=far + 10)
m.point("pickup_diamond", far + 5, 3.2)
# A last cliff climbed under a thrower, then down to the gate.
m.ground(222, 236, 8)
m.coins([(221.3, 3.8), (221.3, 5.6), (221.3, 7.4)])
thrower(m, "Bomber3", 233, 8, reach=16)
m.point("pickup_coin_bag", 242, 3.0)
# 6. A ferry over the last drop, under a machine.
void(m, 250, 266)
mover(m, "Ferry1", 251.5, 1.75, (263.5, 1.75), speed=2.5)
machine(m, "Machine6", 257.5, 7.5, delay=0.5)
m.coins([(254, 3.2), (261, 3.2)])
m.ground(266, 292, G)
m.point("gate", 280, G, name="ExitGate")
m.wall(288, 292, G, TOP)
props(m, [(-3, G), (6, G), (16, G), (30, G), (88, 8), (100, G), (128, G), (150, 10), (174, G),
          (far + 2, G), (284, G)])
props(m, [(11, G), (92, 8), (116, G), (168, 10)], kind="rock")
props(m, [(36, 8), (126, G), (270, G)], kind="crystal")
snowfall(m, 0)
m.start(0, 2.75)
dress_pits(m)
m.save(os.path.join(OUT, "nui11.tmj"))
