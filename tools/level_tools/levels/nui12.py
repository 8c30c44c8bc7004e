"""nui12: the guarded ledges. Shield bearers and chargers hold narrow ledges
over the void; each is cut down from the ledge before his, out of his sight,
before the jump across: a bearer on open ground first, then ledge after
ledge, a bolt and a machine between them; then a pillar reached over a
sinking slab, a high ledge shot from a column's top (a den behind a door
under its far end), a charger shot from a ferry, and a last ledge under a
machine."""
from nui_common import (B, GROUND, TOP, OUT, bolt, machine, mover, nui_map, props,
                        snowfall, soldier, void)
from nui9_kit import drop
from nui_pits import dress_pits
import os

m = nui_map("nui12", 372)
G = GROUND
HIGH = 8


def ledge(x0, x1, guard, name, x, y=G):
    """A narrow ledge over the void from x0 to x1 and its guard at x."""
    m.ground(x0, x1, y, B)
    return soldier(m, guard, name, x, y, half=2, chase=4, left=x0 + 1, right=x1 - 1)


# 1. Safe: a bearer on open ground, seen from afar.
m.ground(-6, 30, G, B)
m.coin_row(3, 9, 2.6)
soldier(m, "LinhGai", "Bearer1", 24, G, half=3, chase=5, right=29)
# 2. Two ledges: a charger, then a bearer.
void(m, 30, 34)
ledge(34, 46, "LinhGacKK", "Charger1", 40)
m.point("pickup_coin_bag", 44.5, 3.0)
void(m, 46, 50)
ledge(50, 60, "LinhGai", "Bearer2", 55)
m.coins([(32, 4.4), (48, 4.4)])
m.ground(60, 84, G, B)
m.coins([(62, 4.4)])
m.point("checkpoint", 65, G)
bolt(m, "Bolt1", 72, G)
m.coins([(73, 4.4), (75, 5.0), (77, 4.4)])
# 3. A bearer's ledge, a charger's ledge with the main scroll behind him, and
# the skill scroll high over the gap after it.
void(m, 84, 88)
ledge(88, 100, "LinhGai", "Bearer3", 93)
void(m, 100, 104)
ledge(104, 116, "LinhGacKK", "Charger2", 109)
m.coins([(102, 4.4)])
m.point("pickup_scroll", 114.5, 3.2, name="Scroll1")
void(m, 116, 121)
m.coins([(117.5, 7.4)])
m.point("pickup_scroll", 119.8, 9.0, name="Scroll2")
m.ground(121, 150, G, B)
m.point("checkpoint", 126, G)
machine(m, "Machine1", 138, 7.5, delay=0.5)
m.coin_row(134, 142, 2.6, step=2)
# 4. The last ledge of the low road and its bearer, a charger on the road
# and a bolt.
void(m, 150, 154)
ledge(154, 164, "LinhGai", "Bearer4", 159)
void(m, 164, 168)
m.ground(168, 206, G, B)
soldier(m, "LinhGacKK", "Charger3", 180, G, half=2, chase=4)
m.point("pickup_diamond", 184, 3.4)
bolt(m, "Bolt2", 188, G)
m.coins([(189, 4.4), (191, 5.0), (193, 4.4)])
m.point("checkpoint", 200, G)
# 5. A sinking slab to a pillar: the only ground to stop on before the next
# ledge, and the charger on it is shot from there.
void(m, 206, 219)
drop(m, "Sink1", 210.4)
m.coins([(208.2, 5.6), (212.4, 2.8), (216.8, 5.0)])
m.ground(219, 226, G, B)
void(m, 226, 230)
ledge(230, 240, "LinhGacKK", "Charger4", 232.5)
m.coins([(228, 4.4), (236, 2.6), (238, 2.6)])
void(m, 240, 244)
# 6. Up a column by wall jumps: a bearer holds the high ledge beyond it and is
# shot from the column's top. Hidden: a den in the high ledge's far end,
# behind a wooden door that faces the road on; a coin by the door tells.
m.ground(244, 288, G, B)
m.coins([(242, 4.4), (246, 2.6)])
m.ground(252, 255, HIGH, B)
m.coins([(251.2, 3.5), (251.2, 5.5), (251.2, 7.5)])
m.ground(259, 266, HIGH, B)
m.ground(266, 272, HIGH, 5)
soldier(m, "LinhGai", "Bearer5", 263.5, HIGH, half=2, chase=4, left=260, right=271)
m.coins([(257, HIGH + 2.4), (268, HIGH + 0.6), (270, HIGH + 0.6)])
m.point("HamMo", 271.4, G, name="DenDoor")
m.point("pickup_coin", 273.2, 3.2)
m.point("pickup_coin", 269.5, 3.2)
m.point("pickup_scroll", 267.5, 3.2, name="Scroll3")
m.point("checkpoint", 280, G)
# 7. A charger's ledge across a long drop, shot from the ferry that crosses it.
void(m, 288, 306)
mover(m, "Ferry1", 289.5, 1.75, (302.5, 1.75), speed=2.0)
m.coins([(293, 3.6), (296, 3.6), (299, 3.6)])
ledge(306, 316, "LinhGacKK", "Charger5", 308.5)
m.point("pickup_coin_bag", 314.5, 3.0)
# 8. The last ledge, its bearer shot from the charger's, a machine over it.
void(m, 316, 320)
ledge(320, 332, "LinhGai", "Bearer6", 324)
machine(m, "Machine2", 328, 7.5, delay=0.0)
m.coins([(318, 4.4), (334, 4.4)])
void(m, 332, 336)
m.ground(336, 364, G, B)
m.coin_row(340, 346, 2.6, step=2)
m.point("pickup_coin_bag", 348, 3.0)
m.point("gate", 352, G, name="ExitGate")
m.wall(360, 364, G, TOP)
props(m, [(-3, G), (6, G), (14, G), (38, G), (64, G), (80, G), (92, G), (124, G), (146, G),
          (172, G), (196, G), (222, G), (248, G), (262, HIGH), (284, G), (342, G)])
props(m, [(10, G), (58, G), (130, G), (238, G), (277, G)], kind="rock")
props(m, [(108, G), (313, G), (357, G)], kind="crystal")
snowfall(m, 0)
m.start(0, 2.75)
dress_pits(m)
m.save(os.path.join(OUT, "nui12.tmj"))
