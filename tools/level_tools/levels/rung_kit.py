"""Shared pieces of the deep-forest (rung) levels: the world's frame and its cast.

Every rung level keeps the same camera band (view -3..15, HUD line 12.12, so
standing tops at or below 9.9), the same pit depth and kill line, the
weather strip and forest props, so the world reads the same from level to
level.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), ".."))
from tmj import Map  # noqa: E402

OUT = os.environ.get("LEVELS_OUT", os.path.join(os.path.dirname(__file__), "../../../data/levels"))
B = -4             # the map's bottom row
KILL = (-4.0, -3.0)  # a fall dies as it leaves the view
TOP = 15           # walls at the ends reach the view's top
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


def _aim(m, cls, name, x, y, to, **p):
    """A marksman at (x, y) (muzzle height; it stands 1 lower) whose line ends at `to`."""
    dx, dy = to[0] - x, to[1] - y
    p.setdefault("maxDistance", round(math.hypot(dx, dy) + 0.05, 2))
    return m.point(cls, x, y, name=name, EndPoint=m.marker(to[0], to[1], name=name + "Aim"), **p)


def archer(m, name, x, y, to, **p):
    return _aim(m, "BanTen", name, x, y, to, **p)


def sniper(m, name, x, y, to, **p):
    return _aim(m, "Sniper", name, x, y, to, **p)


def soldier(m, cls, name, x, y, half=3, chase=4):
    m.point(cls, x, y, name=name,
            BoderInL=m.marker(x - half, y), BoderInR=m.marker(x + half, y),
            BoderOutL=m.marker(x - chase, y), BoderOutR=m.marker(x + chase, y))


def save(m):
    m.save(os.path.join(OUT, m.name + ".tmj"))
