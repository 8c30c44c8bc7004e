"""nui6: the lower mountain's exam. What the first five taught, two at a time:
sinking slabs under a thrower's arc, a ferry under a machine to a charger's
island, a cliff whose lip a machine strikes and a bearer holds, slabs under a
machine before a last charger; then the crowned flyer that splits, met first
on open ground by a step, then by a narrower one under a thrower's fire. A lone
jar on a ledge over the first step hides a scroll."""
from nui_common import (GROUND, KILL, TOP, OUT, bolt, machine, mover, nui_map, props, sinking,
                        snowfall, soldier, thrower, void)
import os

R = 92  # the flyers' acts before the gate
m = nui_map("nui6", 244 + R)
G = GROUND
DEEP = -2.5
HOP = 9.0


def pit(x0, x1):
    """A drop into the void that reads as one: stakes and mist on its floor,
    the kill zone right under the stakes."""
    void(m, x0, x1)
    m.pit(x0, x1, KILL[1])


def flyer(m, name, x, y):
    """The crowned flyer; its young are the kind a shuriken kills."""
    return m.point("Enemy_FlyBoss", x, y, name=name, EnemyChildrent="Enemy_FlyBossYoung")


def chain(name, edge, n, land_gap=4.4):
    """n sinking slabs over the void, one running jump apart (as on the thaw)."""
    xs = [edge + 4.4 + HOP * i for i in range(n)]
    for i, x in enumerate(xs):
        sinking(m, f"{name}{i + 1}", x, G, to=DEEP, speed=3.0)
        m.coins([(x - 2.2, 5.6), (x + 2, 2.8)])
    far = int(round(xs[-1] + 4 + land_gap))
    pit(edge, far)
    return far, xs


m.ground(-6, 30, G)
m.coin_row(3, 9, 2.6)
bolt(m, "Bolt1", 16, G)
m.coins([(17, 4.4), (19, 5.0), (21, 4.4)])
# 1. Slabs over the void while a thrower on the far side lobs at them.
far, _ = chain("Slab", 30, 3)
m.ground(far, 80, G)
thrower(m, "Bomber1", 68, G, reach=30)
m.point("pickup_scroll", 74, 3.2, name="Scroll1")
m.point("checkpoint", 77, G)
# 2. A ferry under a machine to an island a charger holds.
pit(80, 104)
mover(m, "Ferry1", 82.5, 1.75, (101.5, 1.75), speed=3.5)
machine(m, "Machine1", 92, 7.5, delay=0.5)
m.coins([(86, 3.2), (92, 3.2), (98, 3.2)])
m.ground(104, 120, G)
soldier(m, "LinhGacKK", "Charger1", 111, G, half=2, chase=4, left=104.3, right=119.7)
pit(120, 123)
m.ground(123, 132, G)
m.point("pickup_coin_bag", 126, 3.0)
# 3. A cliff: a machine strikes its lip, a bearer holds its top; the skill scroll
# hangs under the machine, taken in a jump between two strikes.
m.ground(132, 150, 8)
m.coins([(131.3, 3.8), (131.3, 5.6), (131.3, 7.4)])
machine(m, "Machine2", 135, 12.0, ceiling=False, delay=1.0)
m.point("pickup_scroll", 134.6, 11.6, name="Scroll2")
soldier(m, "LinhGai", "Bearer1", 145, 8, half=2, chase=3, left=140.5, right=149.7)
m.point("checkpoint", 148.5, 8)
# An ice shelf right under the cliff's far lip, a coin bag on it.
m.ground(150, 153, 0)
m.point("pickup_coin_bag", 151.2, 1.0)
m.point("pickup_coin", 152.5, 0.8)
pit(153, 158)
m.ground(158, 170, G)
m.point("checkpoint", 164, G)
# 4. Slabs under a machine, then a charger on the gate road.
far, xs = chain("Last", 170, 2)
machine(m, "Machine3", xs[1] + 2, 7.5, delay=0.0)
m.ground(far, 236 + R, G)
soldier(m, "LinhGacKK", "Charger2", far + 10, G, half=2, chase=5)
m.coin_row(far + 16, far + 26, 2.6, step=2)
m.point("pickup_diamond", far + 28, 3.2)
# 5. The crowned flyer, met on open ground by a step: it dies only to a stomp
# and splits into four young that a shuriken kills. Wait for it at the step's
# foot, jump as it comes under, double-jump back onto the step on the bounce
# and cut the young down as they come up to it.
m.point("checkpoint", 222, G)
m.ground(226, 236, 5, G)
m.coins([(228, 5.6), (230, 5.6), (232, 5.6)])
# Hidden: a lone jar on a ledge over the step holds a scroll; a coin floats
# on the way up to it.
m.platform(231, 235, 9)
m.point("pickup_coin", 230.2, 8.2)
m.point("CaiLo", 234.0, 9.45, name="OddJar", loai="Special", spec="pickup_scroll")
flyer(m, "FlyBoss1", 249, 8.0)
m.coins([(242, 2.6), (244, 2.6), (246, 2.6), (250, 2.6), (254, 2.6), (258, 2.6)])
# 6. Again, under fire: a narrower step, and a thrower on a post behind the
# second flyer whose grenades reach the ground where the young are met; then
# up onto his post between two throws.
m.point("checkpoint", 266, G)
m.coins([(270, 2.6), (272, 2.6)])
m.ground(276, 281, 5, G)
m.coins([(277.5, 5.6), (279.5, 5.6)])
flyer(m, "FlyBoss2", 293, 8.0)
m.coins([(286, 2.6), (288, 2.6), (290, 2.6)])
m.ground(300, 304, 5, G)
thrower(m, "Bomber2", 302.8, 5, reach=17)
m.coins([(296, 4.6), (298, 5.8)])
m.point("pickup_coin_bag", 310, 3.0)
m.point("gate", 226 + R, G, name="ExitGate")
m.wall(234 + R, 236 + R, G, TOP)
props(m, [(-3, G), (6, G), (26, G), (64, G), (78, G), (106, G), (117, G), (138, 8), (162, G),
          (214, G), (233, 5), (262, G), (284, G), (316, G)])
props(m, [(11, G), (72, G), (129, G), (220, G), (270, G)], kind="rock")
props(m, [(24, G), (142, 8), (168, G)], kind="crystal")
snowfall(m, 0)
m.start(0, 2.75)
m.save(os.path.join(OUT, "nui6.tmj"))
