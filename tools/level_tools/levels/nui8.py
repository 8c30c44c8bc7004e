"""nui8: under fire. Marksmen's lines cross the mountain: take a shield and walk
through one, ride a ferry through another, cut one down from under the end of
his line before crossing sinking slabs, and pass two lines on one shield;
then a last shield for a ferry ridden straight into a marksman's line, and
three roofed galleries: a marksman fires along a bridge of sinking slabs at
body height, so his shot is drawn from the lip and the bridge crossed while he
reloads, before he is cut down from the hollow beyond."""
from nui_common import (GROUND, TOP, OUT, mover, nui_map, props, sinking, sniper,
                        snowfall, void)
from nui_pits import dress_pits
import os

m = nui_map("nui8", 396)
G = GROUND


def ferry_line(ferry, shield, x0, x1, road, ledge, marksman, aim):
    """A ferry over the void from x0 to x1, ridden on the shield lying at x
    `shield` through the line of the marksman on the ledge (x from, x to) of the
    road beyond (up to x `road`), his line ending at x `aim`."""
    m.point("pickup_shield", shield, 3.0)
    void(m, x0, x1)
    mover(m, ferry, x0 + 2.5, 1.75, (x1 - 2.5, 1.75), speed=4.0)
    m.ground(x1, road, G)
    m.ground(ledge[0], ledge[1], 6, 5)
    sniper(m, marksman, ledge[0] + 1.5, 7.0, (aim, 3.0))
    m.coins([(x0 + 6, 3.2), (x0 + 12, 3.2), (x0 + 18, 3.2)])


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
ferry_line("Ferry1", shield=58, x0=60, x1=84, road=112, ledge=(94, 99), marksman="Sniper2", aim=66)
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
ferry_line("Ferry2", shield=201, x0=204, x1=228, road=244, ledge=(234, 237), marksman="Sniper6",
           aim=209)
# 6. The galleries: a cliff's overhang roofs a bridge of sinking slabs, and a
# marksman on the far rim fires along it at body height; the roof leaves no
# jump over his line. His line reaches onto the lip: step into it and back to
# draw his shot, then cross in the two seconds he reloads, drop into the
# hollow under the line and come up at him with a dash or a shuriken.
m.point("checkpoint", 231, G)


def gallery(n, lip, slabs, hollow, to, bait=2.6):
    """A roofed bridge of `slabs` sinking slabs from x `lip`, a hollow `hollow`
    wide after it, and the marksman `n` on the rim beyond; returns the rim's x."""
    bridge = lip + 4 * slabs
    m.wall(lip - 4, bridge, 4, TOP)
    for i in range(slabs):
        sinking(m, f"Slab{n}{i + 1}", lip + 4 * i, G, to=-2.5, speed=3.0)
    void(m, lip, bridge)
    m.ground(bridge, bridge + hollow, 0)
    rim = bridge + hollow
    sniper(m, f"Sniper{n}", rim + 3.5, G + 1.0, (lip - bait, G + 1.0))
    m.ground(rim, to, G)
    return rim


rim = gallery(7, 244, 2, 10, 284)
m.coins([(246, 2.6), (250, 2.6), (255, 0.6), (258, 0.6)])
m.point("checkpoint", 274, G)
# 7. The long gallery: three slabs, the reload barely enough at a run; a dash
# from the lip wins the time back.
rim = gallery(8, 284, 3, 10, 318)
m.coins([(288, 2.6), (292, 2.6), (300, 0.6), (303, 0.6)])
m.point("checkpoint", 312, G)
# 8. The low gallery: the road steps down under the roof, and the line runs
# over the ninja's head; a jump draws the shot, then up onto the bridge.
rim = gallery(9, 330, 2, 8, 388, bait=3.5)
m.ground(318, 329, G - 1)
m.ground(329, 330, G)          # a step up onto the bridge: no way under the first slab
m.coins([(322, 1.6), (341, 0.6), (344, 0.6)])
m.point("gate", 376, G, name="ExitGate")
m.wall(386, 388, G, TOP)
props(m, [(-3, G), (6, G), (14, G), (46, G), (88, G), (106, G), (152, G), (183, G), (229, G), (309, G), (362, G), (381, G)])
props(m, [(11, G), (90, G), (232, G), (314, G), (368, G)], kind="rock")
props(m, [(36, G), (138, G), (200, G), (270, G), (257, 0), (299, 0), (342, 0), (320, G - 1)], kind="crystal")
snowfall(m, 0)
m.start(0, 2.75)
dress_pits(m)
m.save(os.path.join(OUT, "nui8.tmj"))
