"""nui4: held ledges. Shield bearers and chargers guard narrow ledges over the
void: shurikens clear a bearer from across a gap, a dash goes through a
charger and over the gap at once; then both on one ledge, and under a machine."""
from nui_common import (GROUND, TOP, OUT, machine, nui_map, props, snowfall, soldier, void)
from nui_pits import dress_pits
import os

m = nui_map("nui4", 290)
G = GROUND


def bearer(name, x, y=G, **kw):
    return soldier(m, "LinhGai", name, x, y, **kw)


def charger(name, x, y=G, **kw):
    return soldier(m, "LinhGacKK", name, x, y, **kw)


def ledge(x0, x1, top=G):
    m.ground(x0, x1, top)


m.ground(-6, 52, G)
m.coin_row(3, 9, 2.6)
# 1. A shield bearer on open ground: shurikens pass his shield.
bearer("Bearer1", 24, half=2, chase=4)
m.coins([(15, 2.6), (17, 2.6), (28, 2.6), (30, 2.6)])
# 2. A charger on open ground: he runs at you once he sees you; the dash goes
# through him (or shurikens, if you stand your ground early).
charger("Charger1", 44, half=2, chase=5)
m.coins([(36, 2.6), (38, 2.6), (40, 2.6)])
m.point("checkpoint", 50, G)
# 3. Ledges over the void: a bearer on the first, a charger on the second
# (dash through him across the gap), a bearer on the third.
void(m, 52, 88)
ledge(56, 62)
bearer("Bearer2", 59, half=1.5, chase=3, left=56.3, right=61.7)
ledge(66, 72)
charger("Charger2", 69, half=1.5, chase=3, left=66.3, right=71.7)
ledge(76, 84)
bearer("Bearer3", 80, half=2, chase=3.5, left=76.3, right=83.7)
m.point("pickup_scroll", 82.5, 3.2, name="Scroll1")
m.coins([(54, 4.6), (64, 3.2), (74, 4.6), (86, 4.6)])
# Hidden: an ice shelf down in the gap after the second ledge; only a coin on
# its edge shows from above. A jump gets you back up.
m.ground(73, 75, 0)
m.point("pickup_coin", 74.6, 0.8)
m.point("pickup_scroll", 73.7, 1.0, name="Scroll3")
m.ground(88, 136, G)
m.point("checkpoint", 94, G)
# 4. A machine over the road, then a high ledge with a charger on it and the
# skill scroll: double jump up and dash through him at once.
machine(m, "Machine1", 102, 7.5, delay=0.0)
m.coins([(98, 2.6), (106, 2.6)])
m.ground(118, 126, 6, 5)
charger("Charger3", 123, 6, half=1.5, chase=3, left=118.3, right=125.7)
m.point("pickup_scroll", 124.5, 7.2, name="Scroll2")
m.coins([(111, 5.5), (114, 8.0), (117, 8.5)])
bearer("Bearer4", 134.5, half=1, chase=2, right=135.7)
m.point("pickup_coin_bag", 133, 3.0)
# 5. A charger in front of a bearer on one ledge: dash through the first,
# throw at the second.
void(m, 136, 170)
ledge(140, 154)
charger("Charger4", 144, half=2, chase=4, left=140.3, right=153.7)
bearer("Bearer5", 150, half=2, chase=4, left=140.3, right=153.7)
m.coins([(138, 4.6), (145, 2.6), (149, 2.6), (156, 4.6)])
ledge(158, 164)
m.point("pickup_diamond", 161, 3.0)
m.ground(168, 180, G)
m.point("checkpoint", 174, G)
# 6. Under a machine's beat: a bearer on a narrow ledge beneath it, a charger
# waiting on the next, then the gate.
void(m, 180, 218)
ledge(184, 192)
machine(m, "Machine2", 188, 7.5, delay=1.0)
bearer("Bearer6", 187, half=1.5, chase=3, left=184.3, right=191.7)
ledge(196, 204)
charger("Charger5", 199.5, half=2, chase=3, left=196.3, right=203.7)
ledge(208, 214)
bearer("Bearer7", 211, half=1.5, chase=3, left=208.3, right=213.7)
m.coins([(182, 4.6), (194, 4.6), (206, 4.6), (216, 4.6)])
m.ground(218, 282, G)
m.coin_row(224, 232, 2.6, step=2)
charger("Charger6", 244, half=3, chase=6)
m.point("pickup_coin_bag", 252, 3.0)
m.coin_row(256, 264, 2.6, step=2)
m.point("gate", 272, G, name="ExitGate")
m.wall(280, 282, G, TOP)
props(m, [(-3, G), (6, G), (33, G), (48, G), (92, G), (110, G), (126, G), (170, G), (178, G),
          (222, G), (260, G), (276, G)])
props(m, [(12, G), (96, G), (236, G)], kind="rock")
props(m, [(57, G), (160, G), (266, G)], kind="crystal")
snowfall(m, 0)
m.start(0, 2.75)
dress_pits(m)
m.save(os.path.join(OUT, "nui4.tmj"))
