"""Staked pits for the snowy-mountain levels: every drop into the void reads
as a pit, stakes standing in the murk on the view's bottom row and mist
thickening above them, with the kill zone right under the stakes.

    dress_pits(m)   # last, before m.save: dresses every void the map holds
"""
from nui_common import KILL
from tmj import TILE


def dress_pits(m):
    """Paints stakes and mist over each kill zone along the view's bottom
    edge; dressing is only drawn where the terrain is open."""
    for o in m.objects:
        if o["type"] != "killzone" or o.get("point"):
            continue
        x0 = m.ox + o["x"] / TILE
        x1 = x0 + o["width"] / TILE
        y1 = m.oy + m.h - o["y"] / TILE
        y0 = y1 - o["height"] / TILE
        if abs(y0 - KILL[0]) < 1e-6 and abs(y1 - KILL[1]) < 1e-6:
            # Whole tiles: a pit's edge tile is dressed where any of it is open.
            m.pit(int(x0 // 1), int(-(-x1 // 1)), KILL[1])
