"""nui5: fire from above. Grenade throwers hold the tops of the climbs: one on
a post over the road, then cliffs climbed by wall jumps between their throws,
a thin column to a scroll under a thrower's arc, and a last post by the gate."""
from nui_common import (GROUND, TOP, OUT, machine, nui_map, props, snowfall, thrower, void)
import os

m = nui_map("nui5", 240)
G = GROUND
m.ground(-6, 40, G)
m.coin_row(3, 9, 2.6)
# 1. A thrower on a post over the road: watch a grenade burst, then go up to him.
m.ground(26, 30, 5, G)
thrower(m, "Bomber1", 28.8, 5, reach=12)
m.coins([(14, 2.6), (16, 2.6), (22, 4.5), (24, 5.8)])
# 2. The first cliff, a thrower on its top: climb while his grenade is in the air
# no more. A cave in its far side hides a scroll.
m.ground(40, 62, 2)
m.ground(40, 50, 4, 2)
m.ground(40, 62, 8, 4)
m.coins([(39.3, 3.8), (39.3, 5.6), (39.3, 7.4)])
thrower(m, "Bomber2", 54, 8, reach=16)
m.point("checkpoint", 58, 8)
m.point("pickup_scroll", 61, 9.2, name="Scroll1")
m.point("pickup_scroll", 52, 2.8, name="Scroll3")
m.coins([(55, 2.6), (58, 2.6), (61, 2.6)])
# 3. The valley: a machine, a thin column with the skill scroll on top (wall
# jumps, and from its top a jump onto the next cliff), and the cliff's face.
m.ground(62, 84, G)
machine(m, "Machine1", 68, 7.5, delay=0.5)
m.ground(75, 77, 9, G)
m.coins([(74.3, 4.0), (74.3, 6.0), (74.3, 8.0)])
m.point("pickup_scroll", 75.4, 11.5, name="Scroll2")
m.coins([(79, 11.2), (82, 11.6)])
m.ground(84, 110, 10)
m.coins([(83.3, 4.0), (83.3, 6.0), (83.3, 8.0), (83.3, 9.8)])
thrower(m, "Bomber3", 100, 10, reach=22)
m.point("pickup_coin_bag", 106, 11.0)
# Down the steps to the road.
m.ground(110, 118, 6)
m.point("checkpoint", 114, 6)
m.ground(118, 128, G)
# 4. A lower cliff whose thrower covers the road before it.
m.ground(128, 146, 7)
m.coins([(127.3, 3.8), (127.3, 5.6)])
thrower(m, "Bomber4", 142, 7, reach=18)
m.point("pickup_diamond", 145, 8.2)
# 5. Over a gap to the high cliff, its thrower lobbing at the jump.
void(m, 146, 150)
m.ground(150, 172, 10)
m.coins([(147, 9.6), (149, 10.8)])
thrower(m, "Bomber6", 166, 10, reach=18)
m.point("checkpoint", 169, 10)
# 6. The gate road: a last thrower on a post.
m.ground(172, 232, G)
m.coin_row(176, 184, 2.6, step=2)
m.ground(196, 199, 5, G)
thrower(m, "Bomber5", 198, 5, reach=14)
m.coins([(190, 4.5), (192, 5.8)])
# and one on a higher post behind him, covering his.
m.ground(204, 207, 8, G)
thrower(m, "Bomber7", 206, 8, reach=16)
m.coins([(201, 7.6), (203, 8.8)])
m.point("pickup_coin_bag", 216, 3.0)
m.point("gate", 222, G, name="ExitGate")
m.wall(230, 232, G, TOP)
props(m, [(-3, G), (6, G), (20, G), (34, G), (44, 8), (64, G), (90, 10), (122, G), (134, 7),
          (156, 10), (178, G), (226, G)])
props(m, [(11, G), (72, G), (104, 10), (206, G)], kind="rock")
props(m, [(47, 8), (80, G), (116, 6)], kind="crystal")
snowfall(m, 0)
m.start(0, 2.75)
m.save(os.path.join(OUT, "nui5.tmj"))
