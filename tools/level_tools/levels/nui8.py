"""nui8: under fire. Marksmen's lines cross the mountain: take a shield and walk
through one, ride a ferry through another, cut one down from under the end of
his line before crossing sinking slabs, and pass two lines on one shield;
then a last shield for a ferry ridden straight into a marksman's line, and
sinking slabs under two lines at once, each crossed between its shots."""
from nui_common import (GROUND, TOP, OUT, mover, nui_map, props, sinking, sniper, snowfall,
                        void)
import os

m = nui_map("nui8", 332)
G = GROUND
m.ground(-6, 60, G)
m.coin_row(3, 9, 2.6)
# 1. A marksman on a post, his line along the road; a shield lies before it.
m.point("pickup_shield", 18, 3.0)
m.ground(40, 43, 5, 4)
sniper(m, "Sniper1", 41.5, 6.0, (28, 3.2))
m.coins([(24, 2.6), (30, 2.6), (34, 2.6)])
m.point("pickup_scroll", 50, 3.2, name="Scroll1")
m.point("checkpoint", 56, G)
# 2. A ferry through a marksman's line over the void; a shield on the lip.
m.point("pickup_shield", 58, 3.0)
void(m, 60, 84)
mover(m, "Ferry1", 62.5, 1.75, (81.5, 1.75), speed=4.0)
m.ground(84, 112, G)
m.ground(94, 99, 6, 5)
sniper(m, "Sniper2", 95.5, 7.0, (66, 3.0))
m.coins([(66, 3.2), (72, 3.2), (78, 3.2)])
# Hidden: behind the marksman on his ledge, where his line never looks; a
# coin over the road marks the way up from behind.
m.point("pickup_coin", 101, 5.0)
m.point("pickup_scroll", 98.2, 6.8, name="Scroll3")
m.point("checkpoint", 108, G)
# 3. A marksman over sinking slabs: cut him down from under his line's end first.
void(m, 112, 140)
for i, x in enumerate([116.4, 125.4]):
    sinking(m, f"Slab{i + 1}", x, G, to=-2.5, speed=3.0)
m.ground(134, 150, G)
m.ground(144, 147, 6, 5)
sniper(m, "Sniper3", 145.5, 7.0, (120, 3.2))
m.coins([(118, 3.0), (127, 3.0), (136, 2.6)])
m.ground(150, 204, G)
# 4. Two lines and one shield: the shield lasts for both if you keep going.
m.point("pickup_shield", 156, 3.0)
m.ground(170, 173, 6, 5)
sniper(m, "Sniper4", 171.5, 7.0, (160, 3.2))
m.ground(186, 189, 6, 5)
sniper(m, "Sniper5", 187.5, 7.0, (176, 3.2))
# The skill scroll high in the last line, for a double jump while shielded.
m.point("pickup_scroll", 180, 6.6, name="Scroll2")
m.coins([(162, 2.6), (166, 2.6), (178, 5.0), (182, 5.0)])
m.point("pickup_coin_bag", 192, 3.0)
m.point("checkpoint", 196, G)
# 5. The last shield and a ferry that carries you straight at a marksman: his
# line runs the whole crossing, and the shield must last to the far shore.
m.point("pickup_shield", 201, 3.0)
void(m, 204, 228)
mover(m, "Ferry2", 206.5, 1.75, (225.5, 1.75), speed=4.0)
m.ground(228, 244, G)
m.ground(234, 237, 6, 5)
sniper(m, "Sniper6", 235.5, 7.0, (209, 3.0))
m.coins([(210, 3.2), (216, 3.2), (222, 3.2)])
# 6. Sinking slabs under two lines at once, no shield: each line crossed
# between its marksman's shots, the next slab already sinking.
void(m, 244, 275)
for i, x in enumerate([248.4, 257.4, 266.4]):
    sinking(m, f"Slab{i + 3}", x, G, to=-2.5, speed=3.0)
m.ground(275, 324, G)
m.ground(288, 291, 5, 4)
sniper(m, "Sniper7", 289.5, 6.0, (248, 2.6))
m.ground(298, 301, 6, 5)
sniper(m, "Sniper8", 299.5, 7.0, (262, 2.6))
m.coins([(250, 3.0), (259, 3.0), (268, 3.0), (276, 2.6)])
m.point("gate", 314, G, name="ExitGate")
m.wall(322, 324, G, TOP)
props(m, [(-3, G), (6, G), (14, G), (46, G), (88, G), (106, G), (152, G), (183, G), (240, G), (284, G), (318, G)])
props(m, [(11, G), (90, G), (232, G), (306, G)], kind="rock")
props(m, [(36, G), (138, G), (200, G), (294, G)], kind="crystal")
snowfall(m, 0)
m.start(0, 2.75)
m.save(os.path.join(OUT, "nui8.tmj"))
