"""Builds a level's replay from a designer's plan, one step at a time.

A plan is a list of moves keyed to where the ninja is: "when x passes 24,
jump", "at x 216 climb the wall with three jumps". Each move is found by
running the level in the headless runner with the timeline so far and
reading the ninja's position from the trace, so the timeline it writes is
the exact run the runner (and the window's --input) plays back.

    from replay_bot import Bot
    b = Bot("truc2")
    b.hold("d", step=10)
    b.jump(at=24)                 # a single jump when x >= 24
    b.jump(at=40, double=18)      # a double jump: second press 18 steps later
    b.climb(at=60, jumps=3)       # wall jumps every 30 steps while pressing on
    b.release("d", at=80); b.hold("a", after=5)   # turn round
    b.save("tests/replays/truc2.input")
"""
import json
import os
import subprocess
import tempfile

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "../.."))
BIN = os.environ.get("KAVELOR_BIN", os.path.join(ROOT, "build", "kavelor"))
TAP = 8  # steps a jump key stays down
DATA = os.environ.get("KAVELOR_DATA_DIR")  # default: the binary's own data


class Bot:
    def __init__(self, scene, header=""):
        self.scene = scene
        self.lines = []  # (step, text)
        self.step = 0
        self.header = header
        self.trace = []

    # --- running ---------------------------------------------------------
    def _timeline(self):
        out = "".join(f"# {l}\n" for l in self.header.splitlines())
        for s, t in sorted(self.lines, key=lambda e: e[0]):
            out += f"{s} {t}\n"
        return out

    def run(self, steps, watch=None):
        """Runs the timeline so far; with watch (a --watch path), self.watched holds
        (step, value) of it for every traced step."""
        with tempfile.TemporaryDirectory() as d:
            inp, tr = os.path.join(d, "in"), os.path.join(d, "tr")
            open(inp, "w").write(self._timeline())
            extra = ["--data-dir", DATA] if DATA else []
            r = subprocess.run([BIN, "--headless", *extra, "--scene", self.scene, "--steps", str(steps),
                                "--input", inp, "--trace", tr, "--watch", "#Player.position",
                                "--watch", "Hub.MainEventsLog.newScroll", "--watch",
                                "Hub.MainEventsLog.Life", "--save-dir", os.path.join(d, "s"),
                                "--dump-prefs", *(["--watch", watch] if watch else [])],
                               capture_output=True, text=True)
            if r.returncode != 0:
                raise RuntimeError(r.stderr[-2000:])
            self.prefs = json.loads(r.stdout)
            self.trace = []
            self.watched = []
            for line in open(tr):
                t = json.loads(line)
                if watch and watch in t:
                    self.watched.append((t["step"], t[watch]))
                if "#Player.position" in t and t["#Player.position"]:
                    self.trace.append((t["step"], t["#Player.position"],
                                       t.get("Hub.MainEventsLog.newScroll"),
                                       t.get("Hub.MainEventsLog.Life")))
        return self.trace

    def _find(self, at, direction, limit=3000, y_min=None, landed=False):
        self.run(self.step + limit)
        life = None
        prev_y = None
        for s, p, _, lives in self.trace:
            steady = prev_y is not None and abs(p[1] - prev_y) < 1e-4
            prev_y = p[1]
            if life is not None and lives is not None and lives < life:
                before = [e for e in self.trace if e[0] >= s - 60][:60:6]
                raise RuntimeError(f"{self.scene}: the ninja died at step {s} near "
                                   f"{[round(v, 2) for v in p]} looking for x {at}; before: "
                                   f"{[(e[0], [round(v, 1) for v in e[1]]) for e in before]}")
            life = lives
            if s <= self.step:
                continue
            if y_min is not None and p[1] < y_min:
                continue
            if landed and not steady:
                continue
            if (direction > 0 and p[0] >= at) or (direction < 0 and p[0] <= at):
                return s
        last = self.trace[-1] if self.trace else None
        raise RuntimeError(f"{self.scene}: the ninja never reaches x {at} after step "
                           f"{self.step}; last seen {last}")

    def wait_for(self, watch, test, after=0, limit=2000):
        """The first step after the current one at which test(value of watch) holds,
        e.g. a moving platform near the ledge: wait_for("Ferry1.position", lambda p: p[0] < 95)."""
        self.run(self.step + limit, watch=watch)
        for s, v in self.watched:
            if s > self.step and v is not None and test(v):
                self.step = s + after
                return self.step
        raise RuntimeError(f"{self.scene}: {watch} never passes the test after step {self.step}")

    def _when(self, at=None, after=None, step=None, direction=1, y_min=None, landed=False):
        if step is not None:
            return step
        if at is not None:
            s = self._find(at, direction, y_min=y_min, landed=landed)
            return s + (after or 0)
        return self.step + (after or 0)

    # --- moves -----------------------------------------------------------
    def key(self, down, key, **when):
        s = self._when(**when)
        self.lines.append((s, f"key {'down' if down else 'up'} {key}"))
        self.step = s
        return s

    def hold(self, key, **when):
        return self.key(True, key, **when)

    def release(self, key, **when):
        return self.key(False, key, **when)

    def tap(self, key, hold=TAP, **when):
        s = self.key(True, key, **when)
        self.lines.append((s + hold, f"key up {key}"))
        return s

    def jump(self, double=None, hold=TAP, **when):
        s = self.tap("space", hold=hold, **when)
        if double:
            self.lines.append((s + double, "key down space"))
            self.lines.append((s + double + hold, "key up space"))
            self.step = s + double
        return s

    def climb(self, jumps=3, every=30, **when):
        s = self._when(**when)
        for i in range(jumps):
            self.lines.append((s + i * every, "key down space"))
            self.lines.append((s + i * every + 6, "key up space"))
        self.step = s + (jumps - 1) * every
        return s

    def dash(self, **when):
        """The dash button (the window's K): a burst of about six units."""
        s = self._when(**when)
        self.lines.append((s, "call btnDash.Button.Press"))
        self.lines.append((s + 4, "call btnDash.Button.Release"))
        self.step = s
        return s

    def throw(self, n=1, every=25, first=2):
        """n shurikens: the first `first` steps from now, then one every `every` steps."""
        for i in range(n):
            self.call("btnFi.Button.Press", after=first if i == 0 else every)
            self.call("btnFi.Button.Release", after=3)

    def shurikens(self, at, n=3, key="d", **when):
        """Stop at x (landed), throw n shurikens, run on holding `key`."""
        self.release(key, at=at, landed=True, **when)
        self.throw(n)
        self.hold(key, after=20)

    def call(self, target, **when):
        s = self._when(**when)
        self.lines.append((s, f"call {target}"))
        self.step = s
        return s

    # --- results ---------------------------------------------------------
    def finish(self, extra=400):
        self.run(self.step + extra)
        return self.prefs

    def report(self, every=25):
        for s, p, sc, life in self.trace[::every]:
            print(s, [round(v, 2) for v in p], sc, life)

    def save(self, path):
        with open(path, "w") as f:
            f.write(self._timeline())
