"""nui7: the duelists. Blades that see through the disguise: a duelist on open
ground cut down with shurikens, a swordsman and a duelist passed in one
disguise (the duelist follows, but his blade finds no one), duelists on the
ledges; then a ferry called at a ledge a swordsman and a duelist pace, a
duelist cut down from outside his watch, and a ferry ridden into a duelist's
landing, each passed in a disguise put on at the right moment, up to a gate
on a cliff."""
from nui_common import (GROUND, TOP, OUT, machine, mover, nui_map, props, snowfall,
                        soldier, void)
from nui_pits import dress_pits
import os

m = nui_map("nui7", 320)
G = GROUND


def duelist(name, x, y=G, **kw):
    return soldier(m, "LinhDash", name, x, y, **kw)


m.ground(-6, 84, G)
m.coin_row(3, 9, 2.6)
# 1. A duelist on open ground: three shurikens; each hit turns him round.
duelist("Duelist1", 26, half=2, chase=5)
m.coins([(14, 2.6), (16, 2.6), (30, 2.6), (32, 2.6)])
m.point("checkpoint", 38, G)
# 2. A swordsman: disguised, you are a stump to him; hop over him as he passes.
soldier(m, "LinhCamKiem", "Sword1", 54, G, half=3, chase=5)
m.coins([(50, 4.4), (52, 5.0)])
# 3. A duelist ahead of a swordsman: the duelist sees through any disguise, so
# he is cut down from afar first; then the disguise takes you past the swordsman.
duelist("Duelist2", 66, half=1.5, chase=3)
soldier(m, "LinhCamKiem", "Sword2", 74, G, half=2.5, chase=4)
m.point("pickup_scroll", 80, 3.2, name="Scroll1")
m.point("checkpoint", 82, G)
# 3. Over the void: a duelist on a ledge under a machine, shurikens from the lip.
void(m, 84, 112)
m.ground(88, 98, G)
duelist("Duelist3", 94, half=2, chase=4, left=88.3, right=97.7)
machine(m, "Machine1", 91, 7.5, delay=0.5)
m.ground(102, 108, G)
m.point("pickup_diamond", 105, 3.2)
# An ice shelf under the second ledge's far lip holds a coin.
m.ground(108, 111, 0)
m.point("pickup_coin", 109.2, 0.8)
m.point("pickup_coin", 110.3, 1.3)
m.coins([(86, 4.6), (100, 4.6), (110, 4.6)])
# 4. The skill scroll over a high ledge a duelist patrols: up, and dash over him.
m.ground(124, 134, 6, 5)
duelist("Duelist4", 130, 6, half=2, chase=3, left=124.3, right=133.7)
m.point("pickup_scroll", 130, 9.4, name="Scroll2")
m.coins([(118, 4.5), (120, 6.0), (122, 7.0)])
m.point("checkpoint", 142, G)
# 5. A duelist on the road, dashed through or cut down.
duelist("Duelist5", 168, half=2, chase=4)
m.coin_row(150, 176, 2.6, step=3)
m.point("pickup_coin_bag", 184, 3.0)
m.point("checkpoint", 192, G)
# 6. The watched landing stage: a swordsman and a duelist pace the ledge where
# a ferry calls. Whoever they see waiting for it is cut down; disguised before
# either sees you, you are a stump to both, but only for four seconds: put it
# on as the ferry starts back, hop the one and the other, and step aboard.
m.ground(112, 214, G)
soldier(m, "LinhCamKiem", "Sword6", 209, G, half=2.5, chase=5, right=213.7)
duelist("Duelist6", 211.5, half=2, chase=3, right=213.7)
void(m, 214, 230)
mover(m, "Ferry6", 215.6, 1.75, (228.4, 1.75), speed=2.0)
m.coins([(202, 2.6), (219, 3.4), (222, 3.4), (225, 3.4)])
m.ground(230, 256, G)
m.point("checkpoint", 234, G)
# 7. A duelist on the road, cut down from outside his watch while the disguise
# comes back.
duelist("Duelist7", 246, half=2, chase=4)
m.coin_row(236, 252, 2.6, step=4)
# 8. The ferry into the watch: the duelist on the far landing sees whoever rides
# in. Disguise on the ferry, late enough that the four seconds last over the
# landing, past him and his swordsman, and up the cliff beyond.
void(m, 256, 270)
mover(m, "Ferry8", 257.6, 1.75, (268.4, 1.75), speed=3.0)
m.ground(270, 284, G)
duelist("Duelist8", 275, half=2, chase=9, left=270.3, right=283.7)
soldier(m, "LinhCamKiem", "Sword8", 280, G, half=2, chase=3, right=283.7)
m.coins([(260, 3.4), (263, 3.4), (266, 3.4), (283, 4.6), (284.5, 6.6)])
# Hidden: a narrow shaft in the cliff top drops into a cave under the gate
# road; the scroll lies at its far end, and a double jump climbs back out.
m.ground(284, 292, 6)
m.ground(292, 306, 2)
m.ground(294, 306, 6, 4)
m.ground(306, 312, 6)
m.point("pickup_scroll", 304.5, 2.9, name="Scroll3")
m.coins([(293, 4.6), (293, 3.4), (297, 2.6), (300, 2.6)])
m.coin_row(288, 291, 6.6, step=3)
m.coin_row(296, 299, 6.6, step=3)
m.point("gate", 302, 6, name="ExitGate")
m.wall(310, 312, 6, TOP)
props(m, [(-3, G), (6, G), (20, G), (36, G), (72, G), (114, G), (140, G), (150, G), (190, G),
          (216, G)])
props(m, [(11, G), (80, G), (196, G), (250, G)], kind="rock")
props(m, [(42, G), (126, 6), (240, G), (292, 6)], kind="crystal")
snowfall(m, 0)
m.start(0, 2.75)
dress_pits(m)
m.save(os.path.join(OUT, "nui7.tmj"))
