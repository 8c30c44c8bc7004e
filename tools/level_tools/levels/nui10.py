"""nui10: the icefall. The road climbs and crosses at height: a cliff climbed
by wall jumps under a thrower, a charger on a narrow ledge across a gap,
sinking slabs high over the void, a thrower on a post, a thin column to the
skill scroll and a jump from it to a high cliff, a last charger on a ledge,
slabs at the heights again, and a ferry over the last drop."""
from nui_common import (GROUND, TOP, OUT, machine, mover, nui_map, props, snowfall, thrower,
                        void)
from nui9_kit import chain, charger
from nui_pits import dress_pits
import os

m = nui_map("nui10", 312)
G = GROUND
m.ground(-6, 30, G)
m.coin_row(3, 9, 2.6)
# 1. The first cliff, a thrower on its top: climb between his grenades.
m.ground(30, 54, 8)
m.coins([(29.3, 3.8), (29.3, 5.6), (29.3, 7.4)])
thrower(m, "Bomber1", 46, 8, reach=16)
m.point("checkpoint", 40, 8)
m.point("pickup_scroll", 50, 9.2, name="Scroll1")
# 2. A charger on a narrow ledge across a gap, then slabs over the void at
# the cliffs' height, to a cliff hollowed underneath.
void(m, 54, 58)
m.ground(58, 65, 8)
charger(m, "Charger1", 62, 8, left=58.4, right=64.6)
far, xs = chain(m, "High", 65, 2, top=8)
m.ground(far, 100, 8, 5)
m.point("checkpoint", far + 6, 8)
# Hidden: the hollow under that cliff, a coin at its mouth.
m.ground(far, 150, G)
m.point("pickup_scroll", far + 3, 3.2, name="Scroll3")
m.point("pickup_coin", 99, 2.8)
# 3. The road: a machine, then a thrower on a post.
machine(m, "Machine1", 108, 7.5, delay=0.5)
m.ground(126, 130, 5, G)
thrower(m, "Bomber2", 128.8, 5, reach=12)
m.coins([(114, 2.6), (116, 2.6), (122, 4.5), (124, 5.8)])
# 4. A thin column with the skill scroll on top, and from it a jump to the
# high cliff and its thrower.
m.ground(138, 140, 9, G)
m.coins([(137.3, 4.0), (137.3, 6.0), (137.3, 8.0)])
m.point("pickup_scroll", 138.4, 11.5, name="Scroll2")
m.coins([(142, 11.2), (145, 11.6)])
m.ground(147, 176, 10)
m.coins([(146.3, 4.0), (146.3, 6.0), (146.3, 8.0), (146.3, 9.8)])
thrower(m, "Bomber3", 163, 10, reach=22)
m.point("pickup_coin_bag", 168, 11.0)
m.point("checkpoint", 172, 10)
# 5. A last charger on a ledge across a gap, slabs at the heights to a last
# cliff and its thrower, then down to the road.
void(m, 176, 180)
m.ground(180, 186, 10)
charger(m, "Charger2", 184, 10, left=180.4, right=185.6)
m.point("pickup_diamond", 185, 11.2)
far, xs = chain(m, "Top", 186, 2, top=10, coins=False)
m.coins([(x + 2, 10.8) for x in xs])
m.ground(far, 224, 10)
thrower(m, "Bomber4", 220, 10, reach=16)
# 6. Two machines out of step, a ferry over the last drop, and the gate.
m.ground(224, 250, G)
m.point("pickup_coin_bag", 227, 3.0)
machine(m, "Machine2", 237, 7.5, delay=0.0)
machine(m, "Machine3", 242, 7.5, delay=1.5)
m.coins([(235, 2.6), (239.5, 2.6), (244.5, 2.6)])
void(m, 250, 266)
mover(m, "Ferry1", 251.5, 1.75, (263.5, 1.75), speed=2.5)
m.coins([(254, 3.2), (258, 3.2), (262, 3.2)])
m.ground(266, 304, G)
m.coin_row(270, 278, 2.6, step=2)
m.point("gate", 290, G, name="ExitGate")
m.wall(298, 304, G, TOP)
props(m, [(-3, G), (6, G), (20, G), (36, 8), (60, 8), (104, G), (120, G), (155, 10),
          (214, 10), (226, G), (272, G), (294, G)])
props(m, [(11, G), (132, G), (174, 10)], kind="rock")
props(m, [(44, 8), (150, 10), (268, G)], kind="crystal")
snowfall(m, 0)
m.start(0, 2.75)
dress_pits(m)
m.save(os.path.join(OUT, "nui10.tmj"))
