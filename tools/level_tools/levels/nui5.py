"""nui5: fire from above. Grenade throwers hold the tops of the climbs: one on
a post over the road, then cliffs climbed by wall jumps between their throws,
a thin column to a scroll under a thrower's arc, two tiers each held by a
thrower, a ferry over a staked pit under a thrower's arc, and a last post by
the gate."""
from nui_common import (GROUND, TOP, OUT, machine, mover, nui_map, props, snowfall, thrower,
                        void)
from nui_pits import dress_pits
import os

m = nui_map("nui5", 336)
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
# 6. Two tiers: a thrower on the lower cliff covers the road to its face, a
# thrower on the higher one covers the lower top; each is cut down from the lip
# of the climb below him.
m.ground(172, 184, G)
m.coin_row(175, 181, 2.6, step=2)
m.ground(184, 202, 6)
m.coins([(183.3, 3.8), (183.3, 5.4)])
thrower(m, "Bomber8", 197, 6, reach=16)
m.coins([(189, 6.6), (192, 6.6)])
m.ground(202, 220, 10)
m.coins([(201.3, 7.8), (201.3, 9.4)])
thrower(m, "Bomber9", 215, 10, reach=18)
m.point("pickup_diamond", 210, 11.2)
m.point("checkpoint", 218, 10)
# 7. Down a step to a ferry over a staked pit, a thrower on a post beyond
# lobbing at the ride: jump off onto his ledge and climb to him.
m.ground(220, 228, 6)
void(m, 228, 250)
mover(m, "Ferry1", 230.5, 5.75, (247.5, 5.75), speed=3.0)
m.coins([(234, 7.2), (239, 7.2), (244, 7.2)])
m.ground(250, 268, 6)
m.ground(261, 265, 9, 6)
thrower(m, "Bomber10", 263.8, 9, reach=17)
m.coins([(257.5, 8.6), (259.5, 9.8)])
m.point("pickup_coin_bag", 267, 7.0)
# 8. The gate road: a last thrower on a post.
R = 96  # where the gate road begins, past the acts above
m.ground(172 + R, 232 + R, G)
m.coin_row(176 + R, 184 + R, 2.6, step=2)
m.ground(196 + R, 199 + R, 5, G)
thrower(m, "Bomber5", 198 + R, 5, reach=14)
m.coins([(190 + R, 4.5), (192 + R, 5.8)])
# and one on a higher post behind him, covering his.
m.ground(204 + R, 207 + R, 8, G)
thrower(m, "Bomber7", 206 + R, 8, reach=16)
m.coins([(201 + R, 7.6), (203 + R, 8.8)])
m.point("pickup_coin_bag", 216 + R, 3.0)
m.point("gate", 222 + R, G, name="ExitGate")
m.wall(230 + R, 232 + R, G, TOP)
props(m, [(-3, G), (6, G), (20, G), (34, G), (44, 8), (64, G), (90, 10), (122, G), (134, 7),
          (156, 10), (176, G), (188, 6), (206, 10), (224, 6), (253, 6), (178 + R, G),
          (226 + R, G)])
props(m, [(11, G), (72, G), (104, 10), (206 + R, G)], kind="rock")
props(m, [(47, 8), (80, G), (116, 6), (194, 6), (212, 10)], kind="crystal")
snowfall(m, 0)
m.start(0, 2.75)
dress_pits(m)
m.save(os.path.join(OUT, "nui5.tmj"))
