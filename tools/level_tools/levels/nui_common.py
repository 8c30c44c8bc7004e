"""What every snowy-mountain level shares: the map frame, the world's music
and snowfall, pines and rocks, and a replay bot that also watches traps.

    m = nui_map("nui1", width=300)   # prices and rewards from pay(1)
    m.ground(-6, 40, 2, B)
    pines(m, [3, 12, 30])
    snowfall(m, 0)

    b = make_bot("nui1", watch=["Ferry1.position"])   # the level's designer's run
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), ".."))
from tmj import Map  # noqa: E402
from designer_run import RunBot, make_bot as _make_bot  # noqa: E402

OUT = os.environ.get("LEVELS_OUT", os.path.join(os.path.dirname(__file__), "../../../data/levels"))
B = -3            # the map's bottom row
KILL = (-3.0, -2.0)  # kill zones: just under the view's bottom edge
TOP = 15
GROUND = 2        # the usual ground line
# The hub rotates its theme list level by level; a mountain level keeps to
# the mountain's own theme.
THEME = "theme_nui, theme_nui, theme_nui, theme_nui"
# Each level's waits its replay bot found, in the order it looks for them.
WAITS = os.environ.get("NUI_WAITS_DIR", os.path.join(os.path.dirname(__file__), "waits"))


def pay(n):
    """The mountain's prices and rewards for level n: above the forest's last
    levels, rising level by level (docs/ECONOMY.md)."""
    step = n - 1
    return dict(minCoinTo=140 + 6 * step, maxCoinTo=175 + 6 * step, minCoinNho=5,
                maxCoinNho=12 + step // 3, minDM=3, maxDM=6 + step // 4,
                checkCoin=420 + 20 * step, checkDm=2)


def nui_map(name, width, **hub):
    hub = {**pay(int(name[3:])), **hub}
    m = Map(name, origin=(-8, B), size=(width, 18), world="nui", cameraSize=8.5, cameraY=6.5,
            canCheck=True, themeMusicClip=THEME, **hub)
    m.wall(-8, -6, B, TOP)
    return m


def snowfall(m, x, y=GROUND):
    """The falling-snow strip; it follows the ninja by itself."""
    m.point("WeatherLoop_nui", x, y, name="Snowfall")


_props = [0]


def props(m, places, kind="pine"):
    """Pines, rocks or ice crystals standing on the ground at (x, y)."""
    for x, y in places:
        _props[0] += 1
        m.point("prop", x, y, name=f"Prop{_props[0]}", sprite=f"nui_prop_{kind}")


def soldier(m, cls, name, x, y, half=3, chase=4, left=None, right=None, **fields):
    """A patrolling soldier; left/right clamp its guarded stretch (ledge ends)."""
    out_l = x - chase if left is None else max(left, x - chase)
    out_r = x + chase if right is None else min(right, x + chase)
    in_l = max(out_l, x - half)
    in_r = min(out_r, x + half)
    return m.point(cls, x, y, name=name,
                   BoderInL=m.marker(in_l, y), BoderInR=m.marker(in_r, y),
                   BoderOutL=m.marker(out_l, y), BoderOutR=m.marker(out_r, y), **fields)


def thrower(m, name, x, y, reach=14, **p):
    """A grenade thrower facing left, throwing as far as x - reach."""
    return m.point("LinhNemBom", x, y, name=name, OutL=m.marker(x - reach, y, name=name + "Reach"),
                   **p)


def sniper(m, name, x, y, to, **p):
    """A marksman at (x, y) (muzzle height; he stands 1 lower) whose firing
    line ends at `to`."""
    import math
    p.setdefault("maxDistance", round(math.hypot(to[0] - x, to[1] - y) + 0.05, 2))
    return m.point("Sniper", x, y, name=name, EndPoint=m.marker(to[0], to[1], name=name + "Aim"),
                   **p)


def machine(m, name, x, tip_y, ceiling=True, delay=0.0):
    """An electric machine hung from a stone block, striking straight down."""
    if ceiling:
        m.wall(x - 1, x + 1, tip_y + 0.6, tip_y + 1.6)
    return m.point("TrapMay", x, tip_y + 0.05, name=name, delay=float(delay))


def bolt(m, name, x0, y):
    """Lightning between two posts six units apart, standing on the ground at y."""
    return m.point("TrapSet", x0, y, name=name)


def mover(m, name, x, y, to, speed=2.0):
    """A moving ice platform from (x, y) to the point `to`, and back."""
    end = m.marker(to[0], to[1], name=f"{name}End")
    # The platform dresses itself as ice, not the default bamboo.
    return m.point("MovingPlatform", x, y, name=name, FarEnd=end,
                   **{"MovingPlatform.speed": float(speed), "TerrainBlock.world": "nui"})


def sinking(m, name, x, top, to=None, **fields):
    """A 4-wide slab of sinking ground, its top-left corner at (x, top); it
    sinks to the height `to` (default: 3 below), then rises again."""
    if to is not None:
        fields["Sunk"] = m.marker(x, to)
    return m.point("DatTut", x, top, name=name, **fields)


def void(m, x0, x1):
    """A drop into the void: the kill zone just under the view."""
    m.rect("killzone", x0, x1, *KILL)


def make_bot(scene, watch=()):
    """The bot for the designer's run of `scene`, also tracing the paths in `watch`."""
    return _make_bot(scene, NuiBot, watch=watch)


class NuiBot(RunBot):
    """The replay bot, also reading the level's own fields from the trace."""

    def __init__(self, scene, header="", watch=()):
        super().__init__(scene, header)
        self.watch = list(watch)

    def run(self, steps):
        import json
        import subprocess
        import tempfile
        with tempfile.TemporaryDirectory() as d:
            inp, tr = os.path.join(d, "in"), os.path.join(d, "tr")
            open(inp, "w").write(self._timeline())
            args = [self.bin, "--headless", "--scene", self.scene, "--steps", str(steps),
                    "--input", inp, "--trace", tr, "--watch", "#Player.position",
                    "--watch", "Hub.MainEventsLog.newScroll", "--watch", "Hub.MainEventsLog.Life",
                    "--save-dir", os.path.join(d, "s"), "--dump-prefs"]
            for w in self.watch:
                args += ["--watch", w]
            if os.environ.get("KAVELOR_DATA_DIR"):
                args += ["--data-dir", os.environ["KAVELOR_DATA_DIR"]]
            r = subprocess.run(args, capture_output=True, text=True)
            if r.returncode != 0:
                raise RuntimeError(r.stderr[-2000:])
            self.prefs = json.loads(r.stdout)
            self.trace, self.fields = [], {}
            for line in open(tr):
                t = json.loads(line)
                if "#Player.position" in t and t["#Player.position"]:
                    self.trace.append((t["step"], t["#Player.position"],
                                       t.get("Hub.MainEventsLog.newScroll"),
                                       t.get("Hub.MainEventsLog.Life")))
                    self.fields[t["step"]] = t
        return self.trace

    def wait_for(self, watch, test, after=0, limit=2000):
        """The first step after the current one at which test(value of watch)
        holds; watch is one of the paths given to the bot."""
        self.run(self.step + limit)
        for s in sorted(self.fields):
            v = self.fields[s].get(watch)
            if s > self.step and v is not None and test(v):
                self.step = s + after
                return self.step
        raise RuntimeError(f"{self.scene}: {watch} never passes the test after step {self.step}")

    @property
    def bin(self):
        from replay_bot import BIN
        return BIN

    def survives(self, until, direction=1, landed=False, y_min=None, box=None):
        """True when the plan so far reaches x `until` without a death; with
        box = (x0, x1, y0, y1), standing still inside that box instead."""
        if box is not None:
            self.run(self.step + 1500)
            life, prev = None, None
            for s, p, _, lives in self.trace:
                if life is not None and lives is not None and lives < life:
                    return False
                life = lives
                steady = prev is not None and abs(p[1] - prev) < 1e-4
                prev = p[1]
                if s > self.step and steady and box[0] <= p[0] <= box[1] and \
                        box[2] <= p[1] <= box[3]:
                    self.step = s
                    return True
            return False
        try:
            self._find(until, direction, landed=landed, y_min=y_min)
            return True
        except RuntimeError:
            return False

    def _cache(self):
        import json
        path = os.path.join(WAITS, f"{self.scene}.json")
        if not hasattr(self, "_waits"):
            try:
                self._waits = json.load(open(path))
            except (OSError, ValueError):
                self._waits = []
            self._calls = 0
        return path

    def timed(self, plan, until, waits=range(0, 200, 2), **reach):
        """Tries plan(wait) for each wait until one reaches `until` alive.

        The waits the replay was written with are tried first (kept in
        WAITS, one list per level, rewritten as each wait is found): a
        plain search from nothing may settle on an earlier wait that also
        gets through, and so write another replay."""
        import json
        path = self._cache()
        i = self._calls
        self._calls += 1
        lines, step = list(self.lines), self.step
        first = [self._waits[i]] if i < len(self._waits) else []
        for w in first + list(waits):
            self.lines, self.step = list(lines), step
            try:
                plan(w)
            except RuntimeError:
                continue
            s = self.step
            if self.survives(until, **reach):
                self.step = s if "box" not in reach else self.step
                self._waits[i:i + 1] = [w]
                with open(path, "w") as f:
                    f.write(json.dumps(self._waits) + "\n")
                return w
        if os.environ.get("NUI_DEBUG"):
            # Show the attempt with the wait asked for, to see what goes wrong.
            self.lines, self.step = list(lines), step
            try:
                plan(int(os.environ["NUI_DEBUG"]))
            except RuntimeError as e:
                print(e)
            self.run(step + 800)
            for t in self.trace[step:step + 800:8]:
                extra = [self.fields[t[0]].get(k) for k in self.watch]
                print(t[0], [round(v, 2) for v in t[1]], t[3], extra)
        self.lines, self.step = lines, step
        raise RuntimeError(f"{self.scene}: no wait gets past x {until} from step {step}")

    def shurikens(self, at, n=3, resume=20):
        """Stop at x, throw n shurikens, run on."""
        self.release("d", at=at, landed=True)
        self.throw(n)
        self.hold("d", after=resume)

    def done(self, name, extra=500):
        prefs = self.finish(extra)
        print({k: v["value"] for k, v in prefs.items()
               if k.startswith(name) or k.startswith("nui") or k in ("Coin", "Chet", "Boss1")})
        print("last input step", max(s for s, _ in self.lines), "=",
              max(s for s, _ in self.lines) * 0.02, "s")
        self.save_if_asked()
        return prefs

    # --- the mountain's moves -------------------------------------------
    WAITS = range(0, 200, 4)

    def x_now(self):
        """The ninja's x at the current step of the plan."""
        return next(p[0] for st, p, _, _ in self.trace if st >= self.step)

    def hops(self, first, n, y_min=None):
        """A running jump at x `first`, then one on each landing: slab to slab."""
        self.jump(at=first)
        for i in range(1, n):
            self.jump(at=self.x_now() + 4, landed=True, y_min=y_min)

    def timed_hops(self, stop, first, n, until, y_min=None):
        """Wait on solid ground for the moment a whole chain of hops goes through."""
        self.release("d", at=stop, landed=True, y_min=y_min)

        def plan(w):
            self.hold("d", after=w + 2)
            self.hops(first, n, y_min)
        self.timed(plan, until=until, waits=range(0, 160, 4), landed=True)

    def onto_post(self, stop, at, top, throw_at, until):
        """Between two grenades: jump onto a thrower's post and cut him down at his feet."""
        self.up_to_thrower(stop, top, throw_at, until, lambda: self.jump(at=at))

    def up_the_face(self, stop, at, jumps, top, throw_at, until, n=3):
        """Between two grenades: climb a cliff by wall jumps, throw at its thrower."""
        self.up_to_thrower(stop, top, throw_at, until, lambda: self.climb(at=at, jumps=jumps), n)

    def up_to_thrower(self, stop, top, throw_at, until, climb, n=3):
        """Stop short of a grenade thrower standing at height `top`; between two of
        his grenades go up to him (`climb`), stop at x `throw_at` and throw n."""
        self.release("d", at=stop, landed=True)

        def plan(w):
            self.hold("d", after=w + 2)
            climb()
            self.release("d", at=throw_at, landed=True, y_min=top + 0.5)
            self.throw(n, every=25)
            self.hold("d", after=20)
        self.timed(plan, until=until, waits=self.WAITS, landed=True)

    def pass_under(self, stop, until):
        """Stop short of a machine or bolt and go when the way stays clear."""
        self.release("d", at=stop, landed=True)
        self.timed(lambda w: self.hold("d", after=w + 2), until=until, waits=self.WAITS)

    def jump_over(self, stop, at, until, double=None):
        """Stop, then jump (a bolt, a gap) when the landing is safe."""
        self.release("d", at=stop, landed=True)

        def plan(w):
            self.hold("d", after=w + 2)
            self.jump(at=at, double=double)
        self.timed(plan, until=until, waits=self.WAITS, landed=True)

    def ferry(self, stop, board_at, off_at, until, settle=24, double=None):
        """Board a moving platform, stand still on it, jump off at its far end."""
        self.release("d", at=stop, landed=True)

        def plan(w):
            self.hold("d", after=w + 2)
            self.jump(at=board_at)
            self.release("d", after=settle)
            self.hold("d", at=off_at)
            self.jump(after=0, double=double)
        self.timed(plan, until=until, waits=range(0, 700, 4), landed=True)

    def lift(self, stop, release_at, top_y, until):
        """Step onto a lift at the bottom, ride it up, walk off at the top."""
        self.release("d", at=stop, landed=True)

        def plan(w):
            self.hold("d", after=w + 2)
            self.release("d", at=release_at)
            self.hold("d", at=stop - 5, y_min=top_y)
        self.timed(plan, until=until, waits=range(0, 400, 4), landed=True)

    def ride(self, stop, board_at, on_x, until, settle=24, double=None, hold=None, box=None):
        """Board a moving platform, then leave it with a running jump at the
        moment that lands safely (it may take more than one trip)."""
        self.release("d", at=stop, landed=True)

        def board(w):
            self.hold("d", after=w + 2)
            self.jump(at=board_at)
            self.release("d", after=settle)
        self.timed(board, until=on_x, waits=range(0, 700, 4), landed=True)

        def leave(w):
            self.hold("d", after=w + 2)
            self.jump(after=hold or 0, double=double)
        reach = {"box": box} if box else {"landed": True}
        self.timed(leave, until=until, waits=range(0, 700, 3), **reach)
