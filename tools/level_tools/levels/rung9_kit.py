"""Shared pieces of the deep-forest levels rung9 to rung15: the world's frame
and the cast these levels bring in (cages, fire, doors, grenade throwers).

The frame matches the rest of the rung world: view -3..15 (cameraY 6, half
height 9), HUD line 12.12, so standing tops stay at or below 9.9; the map's
bottom row at -4 and a kill line just below the view; forest props and the
weather strip.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), ".."))
from tmj import Map  # noqa: E402

OUT = os.environ.get("LEVELS_OUT", os.path.join(os.path.dirname(__file__), "../../../data/levels"))
B = -4               # the map's bottom row
KILL = (-4.0, -3.0)  # a fall dies as it leaves the view
TOP = 15             # walls at the ends reach the view's top
CAMERA = dict(cameraSize=9.0, cameraY=6.0)
PROPS = ["rung_prop_fern", "rung_prop_mushroom", "rung_prop_stump"]


def new_map(name, length, **hub):
    """A rung map from x -8 to length - 8; hub values per level."""
    m = Map(name, origin=(-8, B), size=(length, TOP - B), world="rung", canCheck=True,
            **CAMERA, **hub)
    m.wall(-8, -6, B, TOP)
    m.point("WeatherLoop_rung", 0, 1, name="Weather")
    return m


def props(m, spots):
    for i, (x, y) in enumerate(spots):
        m.point("prop", x, y, name=f"Prop{i}", **{"SpriteRenderer.sprite": PROPS[i % len(PROPS)]})


def pit(m, x0, x1):
    m.rect("killzone", x0, x1, *KILL)


def arc(m, x0, x1, y, peak=2.2, n=3):
    """Coins along a jump from x0 to x1 at ground height y."""
    for i in range(n):
        t = (i + 1) / (n + 1)
        m.point("pickup_coin", round(x0 + (x1 - x0) * t, 2), round(y + 0.8 + peak * 4 * t * (1 - t), 2))


def soldier(m, cls, name, x, y, half=3, chase=4):
    m.enemy(cls, name, x, y, half=half, chase=chase)


def archer(m, name, x, y, to, **p):
    """An archer at (x, y) (muzzle height; it stands 1 lower) whose line ends at `to`."""
    p.setdefault("maxDistance", round(math.hypot(to[0] - x, to[1] - y) + 0.05, 2))
    return m.point("BanTen", x, y, name=name, EndPoint=m.marker(to[0], to[1], name=name + "Aim"), **p)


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


def save(m):
    m.save(os.path.join(OUT, m.name + ".tmj"))
