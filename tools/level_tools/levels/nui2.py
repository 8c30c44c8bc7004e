"""nui2: the storm ladder. Ice ferries carry you into the storm: step off onto
bolts that must be waited out, ride under machines, climb a lift to a high
ferry and cross a chain of them to the gate."""
from nui_common import (B, GROUND, KILL, TOP, OUT, bolt, machine, mover, nui_map, props,
                        snowfall)
from nui_pits import dress_pits
import os

m = nui_map("nui2", 310)
G = GROUND
m.ground(-6, 34, G, B)
m.coin_row(3, 9, 2.6)
# 1. A bolt on the path, as on the pass below.
bolt(m, "Bolt1", 14, G)
m.coins([(15, 4.4), (17, 5.0), (19, 4.4)])
m.point("checkpoint", 29, G)
# 2. A ferry to an island whose bolt you wait out aboard, then a ferry under a machine.
m.rect("killzone", 34, 60, *KILL)
mover(m, "Ferry1", 37, 1.75, (57, 1.75), speed=4.0)
m.coins([(42, 3.2), (47, 3.2), (52, 3.2)])
m.ground(60, 68, G, B)
bolt(m, "Bolt2", 61, G)
m.rect("killzone", 68, 88, *KILL)
mover(m, "Ferry2", 71, 1.75, (85, 1.75), speed=3.5)
machine(m, "Machine1", 78, 7.5, delay=1.0)
m.coins([(74, 3.2), (78, 4.4), (82, 3.2)])
# Hidden: a low step at the ferry's far end, hinted by a coin below the track.
m.ground(88, 92, 0, B)
m.point("pickup_coin", 88.5, 1.2)
m.point("pickup_scroll", 90.5, 0.9, name="Scroll3")
m.ground(92, 131, G, B)
m.point("pickup_scroll", 96, 3.2, name="Scroll1")
# 3. Two machines out of step, then a bolt: a corridor of strikes.
machine(m, "Machine2", 104, 7.5, delay=0.0)
machine(m, "Machine3", 110, 7.5, delay=1.5)
bolt(m, "Bolt3", 116, G)
m.coins([(107, 2.6), (113, 2.6), (117, 4.4), (119, 5.0), (121, 4.4)])
m.point("checkpoint", 126, G)
# 4. A lift to a stone post, a high ferry under a machine, and the skill scroll
# on a pillar below the end of its track: step off backwards, then a double
# jump up to the snowfield.
m.rect("killzone", 131, 135, *KILL)
mover(m, "Lift1", 133, 1.75, (133, 8.1), speed=2.0)
m.ground(135, 139, 8, B)
m.rect("killzone", 139, 152, *KILL)
mover(m, "Ferry3", 142, 7.75, (155, 7.75), speed=2.6)
machine(m, "Machine4", 148.5, 12.0, ceiling=False, delay=0.5)
m.ground(152, 155, 5, B)
m.point("pickup_scroll", 153.5, 6.2, name="Scroll2")
m.coins([(150.5, 6.4), (157, 8.0)])
m.rect("killzone", 155, 159, *KILL)
m.coins([(133, 4.0), (133, 6.0), (145, 9.4), (152, 9.4)])
# 5. The high snowfield: a bolt and a machine, then down to the valley.
m.ground(159, 200, 8, B)
bolt(m, "Bolt4", 168, 8)
machine(m, "Machine5", 184, 12.0, ceiling=False, delay=2.0)
m.coins([(169, 10.4), (171, 11.0), (173, 10.4)])
m.coin_row(178, 190, 8.6, step=3)
m.point("pickup_coin_bag", 196, 9.0)
m.ground(200, 210, G, B)
m.point("checkpoint", 205, G)
# 6. The chain: a ferry, an island with a bolt, a ferry under a machine.
m.rect("killzone", 210, 227, *KILL)
mover(m, "Ferry4", 213, 1.75, (224, 1.75), speed=3.0)
m.ground(227, 239, G, B)
bolt(m, "Bolt5", 229, G)
m.rect("killzone", 239, 255, *KILL)
mover(m, "Ferry5", 242, 1.75, (252, 1.75), speed=3.0)
machine(m, "Machine6", 247, 7.5, delay=0.5)
m.coins([(218, 3.2), (230, 4.4), (232, 5.0), (234, 4.4), (247, 4.4)])
m.ground(255, 302, G, B)
bolt(m, "Bolt6", 262, G)
m.coins([(263, 4.4), (265, 5.0), (267, 4.4)])
m.coin_row(272, 280, 2.6, step=2)
m.point("pickup_diamond", 276, 4.0)
m.point("gate", 290, G, name="ExitGate")
m.wall(296, 302, G, TOP)
props(m, [(-3, G), (6, G), (24, G), (63, G), (100, G), (124, G), (137, 8), (163, 8), (193, 8),
          (207, G), (258, G), (284, G)])
props(m, [(10, G), (98, G), (176, 8), (270, G)], kind="rock")
props(m, [(66, G), (237, 2)], kind="crystal")
snowfall(m, 0)
m.start(0, 2.75)
dress_pits(m)
m.save(os.path.join(OUT, "nui2.tmj"))
