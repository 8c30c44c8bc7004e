"""nui14: the crumbling ridge. Sinking ground gives no time to wait, so every
strike is read from solid rock first: slabs over a safe hollow, then over
the void under a machine, a charger on a narrow ledge between drops, bolts on
the landings, a slab ridden down to a hidden shelf, a chain of slabs under
machines out of step, a bolt on the landing, and a shield bearer by the gate."""
from nui_common import (B, GROUND, TOP, OUT, bolt, machine, nui_map, props, sinking, snowfall,
                        soldier, void)
import os

m = nui_map("nui14", 346)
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
# 4. Two slabs, the second over a hidden shelf: ride it down, and the shelf
# under the far rock's lip holds a scroll (a coin below the slab's track
# tells). The skill scroll floats high over the first gap, for a double jump.
void(m, 150, 168)
sinking(m, "Sink6", 155, G)
sinking(m, "Sink7", 164, G)
m.point("pickup_coin", 166, 0.4)
m.ground(168, 174, -1, B)
m.point("pickup_scroll", 171.5, -0.1, name="Scroll3")
m.coins([(157, 2.8), (166, 2.8), (161, 7.4)])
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
m.ground(285, 338, G, B)
soldier(m, "LinhGai", "Bearer1", 302, G, half=3, chase=5)
m.coin_row(308, 314, 2.6, step=2)
m.point("pickup_coin_bag", 316, 3.0)
m.point("gate", 324, G, name="ExitGate")
m.wall(332, 338, G, TOP)
props(m, [(-3, G), (6, G), (18, G), (48, G), (62, G), (98, G), (134, G), (146, G), (178, G),
          (202, G), (211, G), (248, G), (290, G), (320, G)])
props(m, [(12, G), (110, G), (194, G)], kind="rock")
props(m, [(31, -1), (142, G), (328, G)], kind="crystal")
snowfall(m, 0)
m.start(0, 2.75)
m.save(os.path.join(OUT, "nui14.tmj"))
