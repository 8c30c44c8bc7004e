"""nui14: the crumbling ridge. Sinking ground gives no time to wait, so every
strike is read from solid rock first: slabs over a safe hollow, then over
the void under a machine, a charger on a narrow ledge between drops, bolts on
the landings, a chain of slabs under machines out of step, a pair under a
machine; then the ridge itself, whose one loose slab lets a player who stands
on it down into a passage through the rock, a machine striking where the
ridge drops to the road, a ferry under a machine setting the ninja down on
slabs, a charger on a ledge between two chains, a bolt on the landing and a
shield bearer by the gate."""
from nui_common import (B, GROUND, TOP, OUT, bolt, machine, mover, nui_map, props, sinking,
                        snowfall, soldier, void)
from nui_pits import dress_pits
import os

m = nui_map("nui14", 510)
G = GROUND
# 1. Safe: two slabs over a hollow with a floor; a fall costs a climb.
m.ground(-6, 22, G, B)
m.coin_row(3, 9, 2.6)
m.ground(22, 45, -1, B)
sinking(m, "Sink1", 27, G)
sinking(m, "Sink2", 36, G)
m.coins([(24.5, 5.2), (29, 2.8), (33.5, 5.2), (38, 2.8), (42.5, 5.2)])
m.ground(45, 64, G, B)
m.point("pickup_scroll", 53, 3.2, name="Scroll1")
m.point("checkpoint", 58, G)
# 2. Over the void, a machine above the middle slab: watch its beat from the
# rock, then go without stopping.
void(m, 64, 96)
sinking(m, "Sink3", 69, G)
sinking(m, "Sink4", 78, G)
machine(m, "Machine1", 80, 7.5, delay=0.5)
sinking(m, "Sink5", 87, G)
m.coins([(71, 2.8), (80, 2.8), (89, 2.8)])
m.ground(96, 112, G, B)
m.coin_row(100, 108, 2.6, step=2)
# 3. A charger on a narrow ledge between two drops: cut him down from the lip.
void(m, 112, 115)
m.ground(115, 129, G, B)
soldier(m, "LinhGacKK", "Charger1", 125, G, half=2, chase=4, left=116, right=128)
m.point("pickup_coin_bag", 127, 3.0)
void(m, 129, 132)
m.ground(132, 150, G, B)
m.point("checkpoint", 137, G)
# 4. Two slabs and a wide last gap. The skill scroll floats high over the
# first gap, for a double jump from the first slab.
void(m, 150, 174)
sinking(m, "Sink6", 155, G)
sinking(m, "Sink7", 164, G)
m.coins([(157, 2.8), (166, 2.8), (161, 7.4), (171, 4.4)])
m.point("pickup_scroll", 163.5, 8.8, name="Scroll2")
m.ground(174, 214, G, B)
bolt(m, "Bolt2", 184, G)
m.coins([(185, 4.4), (187, 5.0), (189, 4.4)])
m.point("pickup_diamond", 198, 3.4)
m.point("checkpoint", 206, G)
# 5. A chain of three slabs under two machines out of step, a bolt on the
# far rock.
void(m, 214, 246)
sinking(m, "Sink8", 219, G)
sinking(m, "Sink9", 228, G)
machine(m, "Machine2", 230, 7.5, delay=0.0)
sinking(m, "Sink10", 237, G)
machine(m, "Machine3", 239, 7.5, delay=1.2)
m.coins([(221, 2.8), (230, 2.8), (239, 2.8)])
m.ground(246, 262, G, B)
bolt(m, "Bolt3", 251, G)
m.coins([(252, 4.4), (254, 5.0), (256, 4.4)])
# 6. One more pair over the void, the machine over the second slab, and a
# shield bearer on the far rock before the gate.
void(m, 262, 285)
sinking(m, "Sink11", 267, G)
sinking(m, "Sink12", 276, G)
machine(m, "Machine4", 278, 7.5, delay=0.8)
m.coins([(269, 2.8), (278, 2.8)])
m.ground(285, 305, G, B)
m.coin_row(288, 296, 2.6, step=2)
m.point("checkpoint", 299, G)
# 7. The ridge: steps up to its top. One slab of the top is loose: a player
# who stands on it is let down into a passage through the rock (a coin on the
# slab, another in the shaft) to a scroll, and drops out of its mouth high in
# the ridge's far face; a running one crosses the slab before it gives. Past
# the ridge a machine strikes the road: read it from the top, then drop.
m.ground(305, 309, 5, B)
m.ground(309, 313, 8, B)
m.ground(313, 316, 10, B)
m.ground(316, 337, 6, B)           # the shaft's and the passage's floor
sinking(m, "Loose", 316, 10, to=6.0, speed=8.0, TimeToFall=0.3)
m.point("pickup_coin", 318, 10.6)
m.point("pickup_coin", 318, 8.2)
m.ground(320, 337, 10, 9)          # the passage's roof, the ridge's top
m.point("pickup_scroll", 323.5, 6.9, name="Scroll3")
m.coin_row(327, 335, 6.6, step=2)
m.coin_row(322, 334, 10.6, step=3)
m.ground(337, 362, G, B)
machine(m, "Machine5", 350, 7.5, delay=0.3)
m.coins([(346, 2.6), (354, 2.6)])
m.point("checkpoint", 357, G)
# 8. A ferry under a machine over the void, its far end two slabs, a machine
# over the second: board when the ferry will pass the strike, leave it at
# its far end and keep running.
void(m, 362, 399)
mover(m, "Ferry2", 365.5, 1.75, (377.5, 1.75), speed=3.0)
machine(m, "Machine6", 371.5, 7.5, delay=0.0)
sinking(m, "Sink13", 382, G)
sinking(m, "Sink14", 391, G)
machine(m, "Machine7", 393, 7.5, delay=1.0)
m.coins([(368, 3.2), (375, 3.2), (384, 2.8), (393, 2.8)])
m.ground(399, 408, G, B)
m.point("pickup_diamond", 404, 3.4)
m.point("checkpoint", 401, G)
# 9. A charger on a narrow ledge between two chains: cut him down from the
# rock before the first slab, then two slabs, a machine over the second,
# to a bolt on the landing.
void(m, 408, 421)
sinking(m, "Sink15", 412.4, G)
m.ground(421, 428, G, B)
soldier(m, "LinhGacKK", "Charger2", 425, G, half=1.5, chase=3, left=421.5, right=427.5)
m.point("pickup_diamond", 426.5, 3.4)
void(m, 428, 450)
sinking(m, "Sink16", 432.4, G)
sinking(m, "Sink17", 441.4, G)
machine(m, "Machine8", 443.4, 7.5, delay=0.6)
m.coins([(414.4, 2.8), (434.4, 2.8), (443.4, 2.8)])
m.ground(450, 502, G, B)
bolt(m, "Bolt4", 458, G)
m.coins([(459, 4.4), (461, 5.0), (463, 4.4)])
soldier(m, "LinhGai", "Bearer1", 480, G, half=3, chase=5)
m.coin_row(486, 490, 2.6, step=2)
m.point("pickup_coin_bag", 492, 3.0)
m.point("gate", 496, G, name="ExitGate")
m.wall(500, 502, G, TOP)
props(m, [(-3, G), (6, G), (18, G), (48, G), (62, G), (98, G), (134, G), (146, G), (178, G),
          (202, G), (211, G), (248, G), (290, G), (311, 6), (352, G), (404, G), (470, G),
          (494, G)])
props(m, [(12, G), (110, G), (194, G), (302, G), (346, G)], kind="rock")
props(m, [(31, -1), (142, G), (328, 6), (452, G), (499, G)], kind="crystal")
snowfall(m, 0)
m.start(0, 2.75)
dress_pits(m)
m.save(os.path.join(OUT, "nui14.tmj"))
