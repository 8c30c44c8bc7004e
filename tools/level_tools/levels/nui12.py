"""nui12: the guarded ledges. Shield bearers and chargers hold narrow ledges
over the void; each is cut down from the ledge before his, out of his sight,
before the jump across: a bearer on open ground first, then ledge after
ledge, a bolt and a machine between them."""
from nui_common import (B, GROUND, TOP, OUT, bolt, machine, nui_map, props, snowfall, soldier,
                        void)
import os

m = nui_map("nui12", 224)
G = GROUND


def ledge(x0, x1, guard, name, x, **coins):
    """A narrow ledge over the void from x0 to x1 and its guard at x."""
    m.ground(x0, x1, G, B)
    return soldier(m, guard, name, x, G, half=2, chase=4, left=x0 + 1, right=x1 - 1)


# 1. Safe: a bearer on open ground, seen from afar.
m.ground(-6, 30, G, B)
m.coin_row(3, 9, 2.6)
soldier(m, "LinhGai", "Bearer1", 24, G, half=3, chase=5, right=29)
# 2. Two ledges: a charger, then a bearer.
void(m, 30, 34)
ledge(34, 46, "LinhGacKK", "Charger1", 42)
m.point("pickup_coin_bag", 44.5, 3.0)
void(m, 46, 50)
ledge(50, 60, "LinhGai", "Bearer2", 56)
m.coins([(32, 4.4), (48, 4.4)])
m.ground(60, 84, G, B)
m.coins([(62, 4.4)])
m.point("checkpoint", 65, G)
bolt(m, "Bolt1", 72, G)
m.coins([(73, 4.4), (75, 5.0), (77, 4.4)])
# 3. A bearer's ledge, a low step hidden under its far lip (a coin tells), a
# charger's ledge with the main scroll behind him, and the skill scroll high
# over the gap after it.
void(m, 84, 88)
ledge(88, 100, "LinhGai", "Bearer3", 96)
m.ground(100, 102, 0, B)
m.point("pickup_coin", 101, 2.9)
m.point("pickup_scroll", 101, 0.9, name="Scroll3")
void(m, 102, 104)
ledge(104, 116, "LinhGacKK", "Charger2", 111)
m.point("pickup_scroll", 114.5, 3.2, name="Scroll1")
void(m, 116, 121)
m.coins([(117.5, 7.4)])
m.point("pickup_scroll", 119.8, 9.0, name="Scroll2")
m.ground(121, 150, G, B)
m.point("checkpoint", 126, G)
machine(m, "Machine1", 138, 7.5, delay=0.5)
m.coin_row(134, 142, 2.6, step=2)
# 4. The last ledge and its bearer, a charger on the road and a bolt.
void(m, 150, 154)
ledge(154, 164, "LinhGai", "Bearer4", 160)
void(m, 164, 168)
m.ground(168, 216, G, B)
soldier(m, "LinhGacKK", "Charger3", 180, G, half=2, chase=4)
m.point("pickup_diamond", 184, 3.4)
bolt(m, "Bolt2", 188, G)
m.coins([(189, 4.4), (191, 5.0), (193, 4.4)])
m.point("pickup_coin_bag", 198, 3.0)
m.point("gate", 202, G, name="ExitGate")
m.wall(210, 216, G, TOP)
props(m, [(-3, G), (6, G), (14, G), (38, G), (64, G), (80, G), (92, G), (124, G), (146, G),
          (172, G), (196, G)])
props(m, [(10, G), (58, G), (130, G)], kind="rock")
props(m, [(108, G), (206, G)], kind="crystal")
snowfall(m, 0)
m.start(0, 2.75)
m.save(os.path.join(OUT, "nui12.tmj"))
