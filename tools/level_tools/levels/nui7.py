"""nui7: the duelists. Blades that see through the disguise: a duelist on open
ground cut down with shurikens, a swordsman and a duelist passed in one
disguise (the duelist follows, but his blade finds no one), duelists on the
ledges, and a last pair by the gate."""
from nui_common import (GROUND, TOP, OUT, machine, nui_map, props, snowfall, soldier, void)
import os

m = nui_map("nui7", 230)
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
# Hidden: an ice shelf under the second ledge's far lip.
m.ground(108, 111, 0)
m.point("pickup_scroll", 110.3, 1.3, name="Scroll3")
m.point("pickup_coin", 109.2, 0.8)
m.coins([(86, 4.6), (100, 4.6), (110, 4.6)])
m.ground(112, 222, G)
# 4. The skill scroll over a high ledge a duelist patrols: up, and dash over him.
m.ground(124, 134, 6, 5)
duelist("Duelist4", 130, 6, half=2, chase=3, left=124.3, right=133.7)
m.point("pickup_scroll", 130, 9.4, name="Scroll2")
m.coins([(118, 4.5), (120, 6.0), (122, 7.0)])
m.point("checkpoint", 142, G)
# 5. By the gate: a duelist on the road, dashed through or cut down.
duelist("Duelist5", 168, half=2, chase=4)
m.coin_row(150, 176, 2.6, step=3)
m.point("pickup_coin_bag", 184, 3.0)
m.point("gate", 212, G, name="ExitGate")
m.wall(220, 222, G, TOP)
props(m, [(-3, G), (6, G), (20, G), (36, G), (72, G), (114, G), (140, G), (150, G), (190, G),
          (216, G)])
props(m, [(11, G), (80, G), (196, G)], kind="rock")
props(m, [(42, G), (126, 6), (204, G)], kind="crystal")
snowfall(m, 0)
m.start(0, 2.75)
m.save(os.path.join(OUT, "nui7.tmj"))
