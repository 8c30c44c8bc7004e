"""Pieces the later mountain levels (nui9 on) share on top of nui_common:
chains of sinking slabs over the void and the shield soldiers by name.

    far, xs = chain(m, "Chain", 44, 3)   # three slabs from the ground's edge at 44
"""
from nui_common import GROUND, sinking, soldier, void

DEEP = -2.5  # a slab over the void sinks into the kill zone, and takes you along
HOP = 9.0    # a running jump's length, landing to landing: one slab to the next


def drop(m, name, x, top=GROUND):
    """A slab over the void: a second after the touch it falls fast enough to
    reach the kill zone before it rises again."""
    # One decimal: a level file keeps the speed exactly as Tiled reads it.
    sinking(m, name, x, top, to=DEEP, speed=round(3.0 * (top - DEEP) / (GROUND - DEEP), 1))


def chain(m, name, edge, n, land_gap=4.4, top=GROUND, first_gap=4.4, coins=True):
    """n slabs over the void from the ground's (or a ferry's) edge, one running
    jump apart; returns where the ground goes on and the slabs' left edges."""
    xs = [edge + first_gap + HOP * i for i in range(n)]
    for i, x in enumerate(xs):
        drop(m, f"{name}{i + 1}", x, top)
        if coins:
            m.coins([(x - 2.2, top + 3.6), (x + 2, top + 0.8)])
    far = int(round(xs[-1] + 4 + land_gap))
    void(m, edge, far)
    return far, xs


def bearer(m, name, x, y, **kw):
    """A shield bearer: shurikens from the front break his guard."""
    return soldier(m, "LinhGai", name, x, y, **kw)


def charger(m, name, x, y, **kw):
    """A charger: runs at the ninja once he sees him."""
    return soldier(m, "LinhGacKK", name, x, y, **kw)
