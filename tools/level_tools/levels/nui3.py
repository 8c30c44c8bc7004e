"""nui3: the thaw. Ground that sinks under your feet: slabs over a safe dip
first, then chains of them over the void, slabs under machines' strikes, a
sinking stair to a high ledge, a lone slab that is a way down, and a ferry
whose far end is a run of slabs over a staked pit."""
from nui_common import (GROUND, TOP, OUT, bolt, machine, mover, nui_map, props, sinking,
                        snowfall, void)
from nui_pits import dress_pits
import os

m = nui_map("nui3", 455)
G = GROUND
DEEP = -2.5  # a slab over the void sinks into the kill zone, and takes you along
HOP = 9.0    # a running jump's length, landing to landing: one slab to the next


def drop(name, x, top=G):
    """A slab over the void: a second after the touch it falls fast enough to
    reach the kill zone before it rises again."""
    sinking(m, name, x, top, to=DEEP, speed=3.0 * (top - DEEP) / (G - DEEP))


def chain(name, edge, n, land_gap=4.4, top=G):
    """n slabs over the void from the ground's edge, one running jump apart;
    returns where the ground goes on (whole units) and the slabs' left edges."""
    xs = [edge + 4.4 + HOP * i for i in range(n)]
    for i, x in enumerate(xs):
        drop(f"{name}{i + 1}", x, top)
        m.coins([(x - 2.2, top + 3.6), (x + 2, top + 0.8)])
    far = int(round(xs[-1] + 4 + land_gap))
    void(m, edge, far)
    return far, xs


m.ground(-6, 22, G)
m.coin_row(3, 9, 2.6)
# 1. Two slabs over a shallow dip: they sink to its floor, nothing worse.
m.ground(22, 30, 0)
sinking(m, "Dip1", 22, G, to=0.5)
sinking(m, "Dip2", 26, G, to=0.5)
m.coins([(23, 2.8), (25, 2.8), (27, 2.8), (29, 2.8)])
m.ground(30, 44, G)
m.point("checkpoint", 38, G)
# 2. A chain over the void: keep going, each slab gives way a second after you land.
far, _ = chain("Chain", 44, 3)
m.ground(far, 94, G)
m.point("pickup_scroll", far + 3, 3.2, name="Scroll1")
# A machine over the path, known from the pass.
machine(m, "Machine1", 86, 7.5)
m.coins([(82, 2.6), (90, 2.6)])
# Hidden: a lone slab in the path over a shaft, a coin on it; whoever stands
# still on it rides down to the scroll glinting under it, and back up.
sinking(m, "Shaft", 94, G, to=-0.5)
m.point("pickup_coin", 96, 2.8)
m.ground(94, 98, -1)
m.point("pickup_scroll", 96, 0.3, name="Scroll3")
m.ground(98, 110, G)
m.point("checkpoint", 104, G)
# 3. Slabs under machines: you cannot wait on them, so wait before them.
far, xs = chain("Struck", 110, 4)
machine(m, "Machine2", xs[1] + 2, 7.5, delay=0.0)
machine(m, "Machine3", xs[3] + 2, 7.5, delay=1.0)
m.ground(far, 190, G)
m.point("pickup_coin_bag", far + 3, 3.0)
# 4. The sinking stair over the road: two slabs up to a high ledge where the
# skill scroll waits. A slow climber falls back to the road, no harm done.
sinking(m, "Stair1", 157, 4.5, to=G + 0.5)
sinking(m, "Stair2", 163, 7.0)
m.ground(169, 174, 9, 8)
m.point("pickup_scroll", 172, 10.2, name="Scroll2")
m.coins([(156, 5.6), (162, 7.4), (168, 9.6)])
m.point("pickup_diamond", 173.5, 9.8)
m.coin_row(176, 184, 2.6, step=2)
m.point("checkpoint", 186, G)
# 5. The long drop: slabs to an island with a bolt to jump, slabs again, the
# last one higher.
far, _ = chain("Long", 190, 2, land_gap=4.8)
m.ground(far, far + 16, G)
bolt(m, "Bolt1", far + 4, G)
m.coins([(far + 6, 4.8), (far + 8, 5.6), (far + 10, 4.8)])
edge = far + 16
far, xs = chain("Far", edge, 3, land_gap=4.6)
m.ground(far, far + 10, G)
m.point("checkpoint", far + 5, G)
# 6. Up the icefall: a lift to a pillar, slabs along the heights under a
# machine, down to the road.
edge = far + 10
void(m, edge, edge + 4)
mover(m, "Lift1", edge + 2, 1.75, (edge + 2, 8.1), speed=2.0)
m.coins([(edge + 2, 4.0), (edge + 2, 6.0)])
m.ground(edge + 4, edge + 8, 8)
far, xs = chain("High", edge + 8, 2, top=8)
machine(m, "Machine6", xs[1] + 2, 12.0, ceiling=False, delay=1.0)
m.ground(far, far + 4, 8)
m.point("pickup_coin_bag", far + 2, 9.0)
m.ground(far + 4, far + 14, G)
m.point("checkpoint", far + 10, G)
# 7. The last crossing: a slab, a rock, a slab under a machine, then the gate.
edge = far + 14
far, xs = chain("Last", edge, 1)
machine(m, "Machine4", xs[0] + 2, 7.5, delay=0.5)
m.ground(far, far + 4, G)
edge = far + 4
far, xs = chain("End", edge, 1, land_gap=4.6)
machine(m, "Machine5", xs[0] + 2, 7.5, delay=2.0)
# 8. The thaw's last span: a ferry over a staked pit whose far side is three
# slabs. Nothing to stand on past the ferry's end, so wait for it on the rock,
# ride it out and run the slabs off its far end without a stop.
m.ground(far, far + 14, G)
m.coin_row(far + 2, far + 8, 2.6, step=2)
m.point("checkpoint", far + 10, G)
edge = far + 14
void(m, edge, edge + 44)
mover(m, "Ferry1", edge + 2.5, 1.75, (edge + 15.5, 1.75), speed=2.5)
m.coins([(edge + 6, 3.2), (edge + 10, 3.2), (edge + 14, 3.2)])
for i in range(3):
    x = edge + 18 + HOP * i
    drop(f"Thaw{i + 1}", x)
    m.coins([(x - 2.2, G + 3.6), (x + 2, G + 0.8)])
far = edge + 44
m.ground(far, far + 46, G)
m.coin_row(far + 6, far + 18, 2.6, step=2)
m.point("pickup_coin_bag", far + 24, 3.0)
m.point("gate", far + 36, G, name="ExitGate")
m.wall(far + 44, far + 46, G, TOP)
props(m, [(-3, G), (6, G), (18, G), (36, G), (80, G), (106, G), (152, G), (180, G),
          (299, G), (far - 54, G), (far + 3, G), (far + 20, G), (far + 40, G)])
props(m, [(11, G), (92, G), (230, G), (far + 28, G)], kind="rock")
props(m, [(33, G), (170, 9), (303, G)], kind="crystal")
snowfall(m, 0)
m.start(0, 2.75)
dress_pits(m)
m.save(os.path.join(OUT, "nui3.tmj"))
