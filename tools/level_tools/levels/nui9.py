"""nui9: the crumbling landings. Ferries under machines put you down on
sinking ground: leave the ferry when the strike is past, then keep running,
for nothing you land on waits for you; a lift under a machine to a sinking
high road, and two ferries, a bolted island and a last chain to the gate."""
from nui_common import (GROUND, TOP, OUT, bolt, machine, mover, nui_map, props, sinking,
                        snowfall, void)
from nui9_kit import bearer, chain, charger
from nui_pits import dress_pits
import os

m = nui_map("nui9", 258)
G = GROUND
m.ground(-6, 26, G)
m.coin_row(3, 9, 2.6)
# 1. A shield bearer at the ferry's landing stage: shurikens from afar.
bearer(m, "Bearer1", 21, G, left=14, right=25.5)
m.point("pickup_scroll", 24, 3.2, name="Scroll1")
# 2. A ferry under a machine, and its far end two sinking slabs over the void.
mover(m, "Ferry1", 27.5, 1.75, (41.5, 1.75), speed=3.5)
machine(m, "Machine1", 35, 7.5, delay=0.0)
m.coins([(31, 3.2), (39, 3.2)])
far, xs = chain(m, "Landing", 43, 2, first_gap=3.0)
void(m, 26, 43)
m.ground(far, 84, G)
m.point("checkpoint", far + 5, G)
# 3. Two machines out of step on the road.
machine(m, "Machine2", 72, 7.5, delay=0.0)
machine(m, "Machine3", 77, 7.5, delay=1.5)
m.coins([(70, 2.6), (74.5, 2.6), (79, 2.6)])
# Hidden: a lone slab in the road over a shaft, a coin on it; stand still on
# it and it rides you down to the scroll under it, and back up.
sinking(m, "Shaft", 84, G, to=-0.5)
m.point("pickup_coin", 86, 2.8)
m.ground(84, 88, -1)
m.point("pickup_scroll", 86, 0.3, name="Scroll3")
# 4. A lift in a pit under a machine, up to a high road of sinking slabs with
# the skill scroll at its end; a slow climber drops back to the road.
m.ground(88, 100, G)
m.ground(100, 104, 0)
mover(m, "Lift1", 102, 1.75, (102, 8.1), speed=2.0)
machine(m, "Machine4", 102, 12.0, ceiling=False, delay=0.5)
m.coins([(102, 4.0), (102, 6.0)])
m.ground(104, 107, 8, 7)
m.point("pickup_coin_bag", 105.5, 9.0)
sinking(m, "High1", 111, 8)
sinking(m, "High2", 120, 8)
m.ground(129, 135, 8, 7)
m.point("pickup_scroll", 133, 9.2, name="Scroll2")
m.coins([(109, 10.6), (113, 8.8), (118, 10.6), (122, 8.8)])
m.ground(104, 150, G)
bolt(m, "Bolt1", 137, G)
m.coins([(139, 4.8), (141, 5.6), (143, 4.8)])
m.point("checkpoint", 147, G)
# 5. The crossing: a ferry under a machine to an island with a bolt, a second
# ferry under a machine, a chain of slabs, and a charger before the gate.
mover(m, "Ferry2", 151.5, 1.75, (165.5, 1.75), speed=3.5)
machine(m, "Machine5", 158.5, 7.5, delay=1.0)
void(m, 150, 168)
m.ground(168, 186, G)
bolt(m, "Bolt2", 175, G)
m.point("pickup_coin_bag", 170.5, 3.0)
m.coins([(154, 3.2), (163, 3.2), (177, 4.8), (179, 5.6)])
mover(m, "Ferry3", 187.5, 1.75, (201.5, 1.75), speed=3.5)
machine(m, "Machine6", 194.5, 7.5, delay=0.5)
void(m, 186, 203)
far, xs = chain(m, "Last", 203, 2, first_gap=3.0)
m.ground(far, 250, G)
charger(m, "Charger1", far + 10, G, left=far + 4, right=far + 13)
m.point("pickup_diamond", far + 4, 3.2)
m.point("pickup_coin_bag", far + 18, 3.0)
m.point("gate", 238, G, name="ExitGate")
m.wall(246, 250, G, TOP)
props(m, [(-3, G), (6, G), (18, G), (66, G), (92, G), (126, G), (146, G), (171, G),
          (far + 2, G), (242, G)])
props(m, [(11, G), (96, G), (105, 8), (178, G)], kind="rock")
props(m, [(62, G), (131, 8), (232, G)], kind="crystal")
snowfall(m, 0)
m.start(0, 2.75)
dress_pits(m)
m.save(os.path.join(OUT, "nui9.tmj"))
