"""nui15: the summit road, the mountain's last stand before the shrine.
Everything the mountain taught, one act after another, a checkpoint before
each: bolts and machines on the pass, ferries under the storm, sinking
ground over the void, a charger on a narrow island, a climb under a grenade
thrower, a shield bearer, a duelist and a last gap crossed with a dash."""
from nui_common import (B, GROUND, TOP, OUT, bolt, machine, mover, nui_map, props, sinking,
                        snowfall, soldier, void)
from nui_pits import dress_pits
import os

m = nui_map("nui15", 358)
G = GROUND
# Act 1, the pass: a bolt, a machine over the path, a second bolt.
m.ground(-6, 62, G, B)
m.coin_row(3, 9, 2.6)
bolt(m, "Bolt1", 14, G)
m.coins([(15, 4.4), (17, 5.0), (19, 4.4)])
machine(m, "Machine1", 30, 7.5, delay=0.5)
m.coin_row(28, 32, 2.6, step=2)
bolt(m, "Bolt2", 40, G)
m.coins([(41, 4.4), (43, 5.0), (45, 4.4)])
m.point("pickup_scroll", 51, 3.2, name="Scroll1")
m.point("checkpoint", 56, G)
# Act 2, the storm ferry: a ferry under a machine to a narrow island where a
# charger waits; cut him down before stepping off. Under the island's near
# lip, a low step hides a scroll, hinted by a coin below the ferry's track.
void(m, 62, 82)
mover(m, "Ferry1", 65, 1.75, (79, 1.75), speed=3.2)
machine(m, "Machine2", 72, 7.5, delay=1.0)
m.coins([(68, 3.2), (72, 4.4), (76, 3.2)])
m.ground(82, 86, 0, B)
m.point("pickup_coin", 82.5, 1.2)
m.point("pickup_scroll", 84.5, 0.9, name="Scroll3")
m.ground(86, 104, G, B)
soldier(m, "LinhGacKK", "Charger1", 100, G, half=2, chase=5, left=87, right=103)
m.point("pickup_coin_bag", 102, 3.0)
# Act 3, sinking ground over the void: three slabs, the skill scroll high
# over the last gap (a double jump off the last slab before it sinks).
void(m, 104, 136)
sinking(m, "Sink1", 109, G)
sinking(m, "Sink2", 118, G)
sinking(m, "Sink3", 127, G)
m.coins([(106.5, 5.2), (111, 2.8), (115.5, 5.2), (120, 2.8), (124.5, 5.2), (129, 2.8)])
m.point("pickup_scroll", 135.0, 9.0, name="Scroll2")
m.coins([(133.4, 7.4)])
m.ground(136, 150, G, B)
m.point("checkpoint", 139, G)
# Act 4, the climb: a cliff climbed by wall jumps under a grenade thrower on
# its top; cut him down from the lip.
m.ground(150, 200, 7, B)
m.coins([(149.2, 3.5), (149.2, 5.5), (149.2, 7.5)])
m.point("LinhNemBom", 166, 7, name="Bomber1", OutL=m.marker(154, 7, name="Bomber1Reach"))
m.coin_row(166, 172, 7.6, step=2)
m.point("pickup_diamond", 176, 8.4)
machine(m, "Machine3", 186, 11.5, ceiling=False, delay=1.5)
m.point("pickup_coin_bag", 196, 8.0)
# Act 5, down to the last field: a ferry over the void under a machine, a shield bearer
# guarding the ledge past it, a last bolt before the gate.
m.ground(200, 210, G, B)
m.point("checkpoint", 205, G)
void(m, 210, 226)
mover(m, "Ferry2", 213, 1.75, (223, 1.75), speed=3.0)
machine(m, "Machine4", 218, 7.5, delay=0.0)
m.coins([(215, 3.2), (221, 3.2)])
m.ground(226, 304, G, B)
soldier(m, "LinhGai", "Bearer1", 240, G, half=3, chase=5)
m.coin_row(246, 252, 2.6, step=2)
bolt(m, "Bolt4", 262, G)
m.coins([(263, 4.4), (265, 5.0), (267, 4.4)])
machine(m, "Machine5", 278, 7.5, delay=0.5)
# Act 6, the last road: a duelist who keeps coming through the disguise, cut
# down on open ground; then the widest gap, crossed with a dash at the top of
# the jump, and the gate.
soldier(m, "LinhDash", "Duelist1", 294, G, half=3, chase=6, right=302)
m.coin_row(284, 290, 2.6, step=2)
void(m, 304, 317)
m.coins([(306, 5.4), (309, 6.0), (312, 6.0), (315, 5.4)])
m.ground(317, 350, G, B)
m.point("pickup_coin_bag", 322, 3.0)
m.point("gate", 334, G, name="ExitGate")
m.wall(344, 350, G, TOP)
props(m, [(-3, G), (6, G), (24, G), (48, G), (90, G), (140, G), (148.5, G), (156, 7), (180, 7),
          (192, 7), (203, G), (232, G), (256, G), (288, G), (300, G), (320, G), (328, G)])
props(m, [(10, G), (60, G), (164, 7), (272, G)], kind="rock")
props(m, [(84, 0), (198, 7), (340, G)], kind="crystal")
snowfall(m, 0)
m.start(0, 2.75)
dress_pits(m)
m.save(os.path.join(OUT, "nui15.tmj"))
