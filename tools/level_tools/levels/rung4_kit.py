"""The cast the deep-forest levels rung4 to rung8 bring in (poison pillars,
timed sprayers, the health dragon) and the bees and flyers they reuse, on
top of the world's frame in rung_kit.
"""
from rung_kit import B, KILL, TOP, new_map, props, pit, archer, sniper, soldier, save  # noqa: F401
from rung9_kit import arc  # noqa: F401


def pillar(m, name, x, y):
    """A poison pillar on the ground at x: a fountain 0.5 wide, 2.8 high, that never stops."""
    return m.point("CotPhunDoc", x, y, name=name)


def sprayer(m, name, x, y, on=2.0, late=0.5, pause_first=False):
    """A timed poison sprayer on the ground at x: sprays `on` s, rests `on` s; the
    deadly column (0.8 wide, 0.4-2.8 high) follows the spray `late` s behind."""
    p = {"CotPhunDocSole.phunTime": on, "CotPhunDocSole.delayt": late}
    if pause_first:
        p["CotPhunDocSole.PhunSau"] = True
    return m.point("CotPhunDocSole", x, y, name=name, **p)


def dragon(m, name, x, y, fly_y, ahead=18, speed=4.0):
    """The health dragon: passing x releases it `ahead` units on at height fly_y,
    flying left at `speed`; a shuriken or a dash into it drops a life."""
    d = m.point("HPFlyDrogon", x + ahead, fly_y, name=name, **{"HPFlyDrogon.flySpeed": speed})
    m.point("HPFly", x, y, name=name + "Trigger", **{"HPFly.Dragon": d})
    return d


def bee(m, name, x, y, **p):
    return m.point("OngDan", x, y, name=name, **p)


def flyer(m, name, x, y, cls="Enemy_FlyA", **p):
    return m.point(cls, x, y, name=name, **{f"{cls}.{k}": v for k, v in p.items()})


def sprayer_open(rhythm_on, late, step, pause_first=False, margin=0.1):
    """The first 0.02 s step after `step` at which a sprayer's deadly column has
    just gone (it is off from on+late to 2*on+late of each 2*on cycle)."""
    period = 2 * rhythm_on
    start = rhythm_on if pause_first else 0.0
    s = step + 1
    while True:
        t = s * 0.02 - start
        if t >= 0:
            ph = (t - rhythm_on - late) % period
            if ph < 0.03 + margin and ph >= margin:
                return s
        s += 1
