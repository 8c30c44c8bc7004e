"""The cast the deep-forest levels rung9 to rung15 bring in (cages, fire,
doors, grenade throwers), on top of the world's frame in rung_kit.
"""
from rung_kit import B, KILL, TOP, new_map, props, pit, archer, sniper, soldier, save  # noqa: F401


def arc(m, x0, x1, y, peak=2.2, n=3):
    """Coins along a jump from x0 to x1 at ground height y."""
    for i in range(n):
        t = (i + 1) / (n + 1)
        m.point("pickup_coin", round(x0 + (x1 - x0) * t, 2), round(y + 0.8 + peak * 4 * t * (1 - t), 2))


def cage(m, name, x, y, **p):
    """A cage trap on the ground at x: its rope hangs above as the warning."""
    return m.point("TrapLong", x, y, name=name, **p)


def spouts(m, name, x, y, **p):
    """A fire vent (2.2 wide, 0.6 high) on the ground at x."""
    return m.point("Trap6", x, y, name=name, **p)


def jet(m, name, x, y, **p):
    """A flame jet on the ground at x: a 3.2-high column of fire in its burst."""
    return m.point("Trap7", x, y, name=name, **p)


def door(m, name, x, y):
    """A breakable door (0.8 x 4) standing on the ground at x."""
    return m.point("HamMo", x, y, name=name)


def thrower(m, name, x, y, reach=14, **p):
    """A grenade thrower facing left, throwing as far as x - reach."""
    return m.point("LinhNemBom", x, y, name=name, OutL=m.marker(x - reach, y, name=name + "Reach"), **p)


# Burst rhythms of the fire traps (seconds into each cycle): (period, burn
# starts, burn ends). A vent's spouts burn 2.26-3.1 of 3 s, a jet 2.03-3.0
# of 3.4 s; an animator speed divides all three.
VENT = (3.0, 2.26, 3.1)
JET = (3.4, 2.03, 3.0)
STEP = 0.02


def after_burst(rhythm, step, speed=1.0, delay=0.0):
    """The first step after `step` at which a burst has just ended (+ delay s)."""
    period, _, end = (v / speed for v in rhythm)
    s = step + 2
    while True:
        phase = (s * STEP - end - delay) % period
        if phase < STEP * 1.5:
            return s
        s += 1


def pillar(m, x, y, width=2):
    """A mossy stone pillar from x, standing over a gap at its foot (y to
    y + 4) and reaching the view's top: the gap is the way on, and a door
    set in it closes it."""
    m.wall(x, x + width, y + 4, TOP)


def keg(m, name, x, y, **p):
    """A powder barrel on the ground at x: a shuriken breaks it and lets out a
    lit bomb (3 s fuse, a blast 3 units round that opens doors and kills)."""
    p.setdefault("loai", "Special")
    return m.point("ThungGo", x, y + 0.5, name=name, **p)


def jar(m, name, x, y, **p):
    """A clay jar on the ground at x (coins unless told otherwise)."""
    return m.point("CaiLo", x, y + 0.45, name=name, **p)
