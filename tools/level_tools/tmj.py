"""Sketches Tiled maps (.tmj, Tiled 1.8 JSON) from code in world units.

A map made here opens in Tiled like any other and is edited there from then
on; this only saves placing a few hundred tiles and coins by hand.

    m = Map("truc2", origin=(-8, -5), size=(200, 19), world="truc")
    m.ground(-6, 30, top=0)          # grass-topped earth down to the map's bottom
    m.wall(-8, -6, 0, 14)            # stone
    m.platform(10, 13, top=3)        # walkable ledge, three tiles per piece
    m.point("pickup_coin", 4, 0.6)
    m.rect("killzone", 30, 40, -4.5, -3.5)
    m.start(0, 0.75)
    m.save("data/levels/truc2.tmj")
"""
import json

TILE = 64
GID = {"edge_l": 1, "top": 2, "edge_r": 3, "side_l": 4, "fill": 5, "side_r": 6,
       "wall": 7, "plat_l": 8, "plat_m": 9, "plat_r": 10, "pit_mist": 11, "pit_stakes": 12}
_GROUND = {GID[k] for k in ("edge_l", "top", "edge_r", "side_l", "fill", "side_r")}
# Columns of ground laid beyond each end of a level: wide enough that no view
# (the widest window, the camera led 3 units ahead) reaches past them.
MARGIN = 24


def _ptype(v):
    if isinstance(v, bool):
        return "bool"
    if isinstance(v, int):
        return "int"
    if isinstance(v, float):
        return "float"
    return "string"


def props(d):
    out = []
    for k in sorted(d):
        v = d[k]
        if isinstance(v, Ref):
            out.append({"name": k, "type": "object", "value": v.id})
        else:
            out.append({"name": k, "type": _ptype(v), "value": v})
    return out


class Ref:
    def __init__(self, oid):
        self.id = oid


class Map:
    def __init__(self, name, origin, size, world="truc", **hub):
        self.name = name
        self.ox, self.oy = origin
        self.w, self.h = size
        self.world = world
        self.cells = [0] * (self.w * self.h)
        self.pit_spans = []  # dressed on a second tile layer when saved; it does not collide
        self.objects = []
        self.props = {"world": world, "originX": float(self.ox), "originY": float(self.oy)}
        self.props.update(hub)
        self.next_id = 1

    # --- terrain -------------------------------------------------------
    def _cell(self, x, y):
        cx, cy = int(round(x - self.ox)), int(round(self.oy + self.h - y - 1))
        if not (0 <= cx < self.w and 0 <= cy < self.h):
            raise ValueError(f"{self.name}: tile ({x}, {y}) outside the map")
        return cy * self.w + cx

    def _set(self, x, y, gid):
        self.cells[self._cell(x, y)] = gid

    def ground(self, x0, x1, top, bottom=None):
        bottom = self.oy if bottom is None else bottom
        for y in range(int(bottom), int(top)):
            row_top = y == int(top) - 1
            for x in range(int(x0), int(x1)):
                if row_top:
                    g = "edge_l" if x == x0 else "edge_r" if x == x1 - 1 else "top"
                else:
                    g = "side_l" if x == x0 else "side_r" if x == x1 - 1 else "fill"
                self._set(x, y, GID[g])

    def wall(self, x0, x1, bottom, top):
        for y in range(int(bottom), int(top)):
            for x in range(int(x0), int(x1)):
                self._set(x, y, GID["wall"])

    def platform(self, x0, x1, top):
        n = int(x1 - x0)
        for i, x in enumerate(range(int(x0), int(x1))):
            g = "plat_l" if i % 3 == 0 else "plat_r" if i % 3 == 2 else "plat_m"
            self._set(x, top - 1, GID[g])

    def pit(self, x0, x1, bottom, mist=1):
        """Dresses a pit's visible bottom: stakes in the murk on the row from `bottom` up, mist
        thickening toward them on the `mist` row(s) above; only where the terrain is open."""
        self.pit_spans.append((x0, x1, bottom, mist))

    def _dress_pits(self):
        pits = [0] * (self.w * self.h)
        for x0, x1, bottom, mist in self.pit_spans:
            for x in range(int(x0), int(x1)):
                for i in range(mist + 1):
                    c = self._cell(x, bottom + i)
                    if not self.cells[c]:
                        pits[c] = GID["pit_stakes" if i == 0 else "pit_mist"]
        return pits

    # --- objects -------------------------------------------------------
    def _px(self, x):
        return round((x - self.ox) * TILE, 3)

    def _py(self, y):
        return round((self.oy + self.h - y) * TILE, 3)

    def _add(self, cls, name, x, y, w=0, h=0, point=False, p=None, polyline=None):
        o = {"height": h, "id": self.next_id, "name": name, "rotation": 0, "type": cls,
             "visible": True, "width": w, "x": x, "y": y}
        if point:
            o["point"] = True
        if polyline:
            o["polyline"] = polyline
        if p:
            o["properties"] = props(p)
        self.next_id += 1
        self.objects.append(o)
        return Ref(o["id"])

    def point(self, cls, x, y, name="", **p):
        return self._add(cls, name, self._px(x), self._py(y), point=True, p=p)

    def rect(self, cls, x0, x1, y0, y1, name="", **p):
        return self._add(cls, name, self._px(x0), self._py(y1), round((x1 - x0) * TILE, 3),
                         round((y1 - y0) * TILE, 3), p=p)

    def marker(self, x, y, name=""):
        return self._add("", name, self._px(x), self._py(y), point=True)

    def line(self, pts, name=""):
        x0, y0 = pts[0]
        poly = [{"x": round((x - x0) * TILE, 3), "y": round(-(y - y0) * TILE, 3)} for x, y in pts]
        return self._add("", name, self._px(x0), self._py(y0), polyline=poly)

    def enemy(self, cls, name, x, y, half=3, chase=4, **p):
        """A patrolling enemy: walks x +- half, chases to x +- chase."""
        return self.point(cls, x, y, name=name,
                          BoderInL=self.marker(x - half, y), BoderInR=self.marker(x + half, y),
                          BoderOutL=self.marker(x - chase, y), BoderOutR=self.marker(x + chase, y),
                          **p)

    def start(self, x, y):
        return self._add("start", "", self._px(x), self._py(y), point=True)

    def coins(self, pts, cls="pickup_coin"):
        for x, y in pts:
            self.point(cls, x, y)

    def coin_row(self, x0, x1, y, step=1.0):
        x = x0
        while x <= x1 + 1e-6:
            self.point("pickup_coin", x, y)
            x += step

    # --- margins -------------------------------------------------------
    def _ground_top(self, cx):
        """The top row (index from the map's top) of the ground in column cx, or None."""
        for cy in range(self.h):
            if self.cells[cy * self.w + cx] in _GROUND:
                return cy
        return None

    def _margin_column(self, inward):
        """The ground beyond an end wall: the nearest ground inside carried on outward, so a
        camera at the level's start or end shows earth there, not the void under the sky."""
        for cx in inward:
            top = self._ground_top(cx)
            if top is not None:
                return [0] * top + [GID["top"]] + [GID["fill"]] * (self.h - top - 1)
        return [0] * self.h

    def _joined_to_margins(self, left, right):
        """The terrain with ground running into a margin at its own height, into a wall or
        into higher ground, drawn without its cliff edge there, so the earth meets it unbroken; every tile still
        collides alike."""
        cells = list(self.cells)
        for cx, margin, edge in ((0, left, ("edge_l", "side_l")),
                                 (self.w - 1, right, ("edge_r", "side_r"))):
            top = self._ground_top(cx)
            if top is None or margin[top] != GID["top"]:
                continue
            for cy in range(self.h):
                c = cy * self.w + cx
                if cells[c] == GID[edge[0]]:
                    cells[c] = GID["top"]
                elif cells[c] == GID[edge[1]]:
                    cells[c] = GID["fill"]
        # Likewise ground that meets a stone wall or other ground in its row (a step up):
        # a cliff edge is drawn only where open air lies beside it.
        solid = _GROUND | {GID["wall"]}
        flush = {GID["edge_l"]: GID["top"], GID["side_l"]: GID["fill"]}
        flush_r = {GID["edge_r"]: GID["top"], GID["side_r"]: GID["fill"]}
        for cy in range(self.h):
            for cx in range(self.w):
                c = cy * self.w + cx
                if cx > 0 and self.cells[c - 1] in solid and cells[c] in flush:
                    cells[c] = flush[cells[c]]
                elif cx < self.w - 1 and self.cells[c + 1] in solid and cells[c] in flush_r:
                    cells[c] = flush_r[cells[c]]
        return cells

    def _with_margins(self, layer, fill_left, fill_right):
        out = []
        for cy in range(self.h):
            row = layer[cy * self.w:(cy + 1) * self.w]
            out += [fill_left[cy]] * MARGIN + row + [fill_right[cy]] * MARGIN
        return out

    # --- file ----------------------------------------------------------
    def to_json(self):
        left = self._margin_column(range(self.w))
        right = self._margin_column(range(self.w - 1, -1, -1))
        blank = [0] * self.h
        cells = self._with_margins(self._joined_to_margins(left, right), blank, blank)
        margins = self._with_margins([0] * (self.w * self.h), left, right)
        pits = self._with_margins(self._dress_pits(), blank, blank)
        w = self.w + 2 * MARGIN
        objects = [dict(o, x=round(o["x"] + MARGIN * TILE, 3)) for o in self.objects]
        map_props = dict(self.props, originX=float(self.ox - MARGIN))

        def tiles(lid, name, data, **extra):
            return dict({"data": data, "height": self.h, "id": lid, "name": name, "opacity": 1,
                         "type": "tilelayer", "visible": True, "width": w, "x": 0, "y": 0},
                        **extra)

        layers = [tiles(1, "terrain", cells)]
        if any(pits):
            layers.append(tiles(3, "pits", pits))
        # Drawn but never solid: the ground beyond the end walls changes no collider.
        layers.append(tiles(4, "margins", margins,
                            properties=[{"name": "decoration", "type": "bool", "value": True}]))
        layers.append({"draworder": "topdown", "id": 2, "name": "objects", "objects": objects,
                       "opacity": 1, "type": "objectgroup", "visible": True, "x": 0, "y": 0})
        return {
            "compressionlevel": -1, "height": self.h, "infinite": False,
            "layers": layers,
            "nextlayerid": 5, "nextobjectid": self.next_id,
            "orientation": "orthogonal",
            "properties": props(map_props), "renderorder": "right-down",
            "tiledversion": "1.8.2", "tileheight": TILE,
            "tilesets": [{"firstgid": 1, "source": f"tilesets/{self.world}.tsj"}],
            "tilewidth": TILE, "type": "map", "version": "1.8", "width": w}

    def save(self, path):
        with open(path, "w") as f:
            json.dump(self.to_json(), f, indent=1)
            f.write("\n")
