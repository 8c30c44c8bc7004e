"""The designer's run of Boss1: the approach with every scroll, the story on
the first visit, then the fight, played by a policy that reads the boss's
state from the headless runner every 0.1 s (so the timeline it writes is
exactly the run):

- stand off and throw shurikens at the serpent, facing it;
- back out of its stab (it strikes 0.55 s after rearing, 5 units past its
  jaw), out of the landing blast of its leap, away from the black blast's
  mark, and away from a teleport that lands beside the ninja;
- dash into it when the dash is ready (five points; a dash into the soul
  orb breaks it), or jump over it when cornered.

When a try ends in the ninja's death the run goes back a second or two and
tries again with some moves drawn at random (seeded, so the run is the same
every time), until the serpent falls without a life lost.

    python3 tools/level_tools/levels/Boss1_run.py [-v] [--save]
"""
import json
import os
import random
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(__file__), ".."))
from replay_bot import Bot, ROOT, BIN, DATA

WATCH = ["#Player.position", "Orochi.position", "Orochi.OrochiBoss.hp", "Orochi.OrochiBoss.attacking",
         "Orochi.OrochiBoss.attackStyle", "Orochi.OrochiBoss.EnemyDead", "Orochi.OrochiBoss.dir",
         "OrochiSoul.position", "OrochiSoul.OrochiSoul.EnemyDead", "SkillEff.active",
         "SkillEff.position", "Ninja.NinjaMovementScript.isDieing",
         "Ninja.NinjaMovementScript.timeToDash", "Ninja.NinjaMovementScript.PlayerLooksRight",
         "Ninja.NinjaMovementScript.IsGrounded", "Hub.MainEventsLog.newScroll", "Hub.MainEventsLog.Life"]

b = Bot("Boss1", header="Boss1 from --scene Boss1 (first visit: the story plays): all three scrolls,\n"
        "then the serpent beaten without a life lost and the closing story \"cotend\" loaded.\n"
        "Written by tools/level_tools/levels/Boss1_run.py; 0.02 s steps.")
VERBOSE = "-v" in sys.argv


def simulate(steps):
    with tempfile.TemporaryDirectory() as d:
        inp, tr = os.path.join(d, "in"), os.path.join(d, "tr")
        open(inp, "w").write(b._timeline())
        extra = ["--data-dir", DATA] if DATA else []
        args = [BIN, "--headless", *extra, "--scene", "Boss1", "--steps", str(steps), "--input", inp,
                "--trace", tr, "--save-dir", os.path.join(d, "s")]
        for w in WATCH:
            args += ["--watch", w]
        r = subprocess.run(args, capture_output=True, text=True)
        if r.returncode != 0:
            raise RuntimeError(r.stderr[-2000:])
        ticks, loads = {}, []
        for line in open(tr):
            j = json.loads(line)
            if "load" in j:
                loads.append((j["step"], j["load"]))
            elif "time" in j:
                ticks[j["step"]] = j
        return ticks, loads


# --- the approach ------------------------------------------------------------------


def shurikens(at, n=3):
    b.release("d", at=at, landed=True)
    for i in range(n):
        b.call("btnFi.Button.Press", after=2 if i == 0 else 25)
        b.call("btnFi.Button.Release", after=3)
    b.hold("d", after=20)


b.hold("d", step=10)
shurikens(3.5, n=4)                   # Guard1
b.jump(at=19.4)                       # the first gap
shurikens(25.5, n=4)                  # Guard2
b.jump(at=30.2)                       # up on the ledge: Scroll1
b.jump(at=43.6)                       # the second gap through Scroll2
b.jump(at=59.6)                       # the steps: Scroll3
b.release("d", at=86.6)               # inside the arena trigger: the story
b.step += 10

# --- the fight ---------------------------------------------------------------------
ARENA_L, ARENA_R = 82.0, 117.0        # where the ninja can stand in the arena
STAB_REACH = 7.4                      # boss centre to the stab's far end, and a margin
LEAP_RUN = 6.9                        # how far the leap carries the serpent
BLAST = 3.7                           # landing blast radius and a margin
CHUNK = 5


class Fight:
    def __init__(self):
        self.held = None
        self.busy_until = 0           # no new move while a jump or dash plays out
        self.rng = random.Random(1)
        self.chaos = 0.0              # share of moves drawn at random (after a death)

    def key(self, k):
        if self.held == k:
            return
        if self.held:
            b.lines.append((b.step, f"key up {self.held}"))
        if k:
            b.lines.append((b.step, f"key down {k}"))
        self.held = k

    def throw(self):
        b.lines.append((b.step, "call btnFi.Button.Press"))
        b.lines.append((b.step + 3, "call btnFi.Button.Release"))

    def dash(self):
        b.lines.append((b.step, "call btnDash.Button.Press"))
        b.lines.append((b.step + 4, "call btnDash.Button.Release"))
        self.busy_until = b.step + 22

    def jump(self, double=True):
        b.lines.append((b.step, "key down space"))
        b.lines.append((b.step + 8, "key up space"))
        if double:
            b.lines.append((b.step + 16, "key down space"))
            b.lines.append((b.step + 24, "key up space"))
        self.busy_until = b.step + (30 if double else 16)

    def run_from(self, x, nx):
        away = "a" if x > nx else "d"
        room = (nx - ARENA_L) if away == "a" else (ARENA_R - nx)
        return away, room

    def decide(self, t):
        nx, ny = t["#Player.position"][:2]
        bx, by = t["Orochi.position"][:2]
        d = bx - nx
        dist = abs(d)
        boss_here = by < 20
        attacking = t["Orochi.OrochiBoss.attacking"]
        style = t["Orochi.OrochiBoss.attackStyle"]
        boss_dir = t["Orochi.OrochiBoss.dir"][0]
        faces_me = (boss_dir > 0) == (d < 0)
        now = t["time"]
        dash_ready = now > t["Ninja.NinjaMovementScript.timeToDash"] + 0.05
        looks_right = t["Ninja.NinjaMovementScript.PlayerLooksRight"]
        grounded = t["Ninja.NinjaMovementScript.IsGrounded"]
        orb_alive = not t["OrochiSoul.OrochiSoul.EnemyDead"]
        ox, oy = t["OrochiSoul.position"][:2]
        mark = t.get("SkillEff.active")
        mx = t["SkillEff.position"][0] if mark else None

        if b.step < self.busy_until:
            return
        if self.chaos and self.rng.random() < self.chaos:
            pick = self.rng.choice(["a", "d", None, "jump", "dash", "throw"])
            if pick == "jump":
                self.jump(double=self.rng.random() < 0.5)
            elif pick == "dash" and dash_ready:
                self.dash()
            elif pick == "throw":
                self.key(None)
                self.throw()
            elif pick in ("a", "d", None):
                self.key(pick)
            return

        # The black blast: keep off its mark (the serpent comes back onto it).
        if mark and mx is not None and abs(nx - mx) < BLAST + 1.5:
            away, room = self.run_from(mx, nx)
            self.key(away if room > 2 else ("d" if away == "a" else "a"))
            return
        # The orb: dash through it, else keep away from it.
        if orb_alive and abs(ox - nx) < 3.0 and abs(oy - ny) < 2.5:
            if dash_ready and grounded:
                self.key("d" if ox > nx else "a")
                self.dash()
                return
            away, room = self.run_from(ox, nx)
            if room > 2:
                self.key(away)
                return
        if boss_here:
            leaping = attacking and style == 1
            if leaping:
                # Out of the landing: ahead of it or back under it.
                land = bx + (LEAP_RUN * 0.5 if by > 0.5 else LEAP_RUN) * boss_dir
                if abs(nx - land) < BLAST + 1:
                    away, room = self.run_from(land, nx)
                    self.key(away if room > 1.5 else ("d" if away == "a" else "a"))
                    return
            elif dist < STAB_REACH and faces_me and (attacking or dist < 5.0):
                if not attacking and dash_ready and grounded:
                    behind = (bx + 4.5 * (1 if d > 0 else -1))  # the dash's reach
                    if ARENA_L + 1 < behind < ARENA_R - 1:
                        self.key("d" if d > 0 else "a")
                        self.dash()
                        return
                away, room = self.run_from(bx, nx)
                if room > 1.5:
                    self.key(away)
                    return
                # Cornered: over it.
                self.key("d" if away == "a" else "a")
                self.jump()
                return
            elif dist < 3.5 and not faces_me:
                self.key("d" if d < 0 else "a")
                return
        # Free: face the serpent (or the orb when it is the nearer threat) and throw.
        aim = bx if boss_here else (ox if orb_alive else (mx if mx is not None else nx))
        if orb_alive and abs(ox - nx) < 8 and abs(oy - ny) < 1.5:
            aim = ox
        want_right = aim > nx
        if want_right != looks_right and abs(aim - nx) > 0.3:
            self.key("d" if want_right else "a")
        else:
            self.key(None)
            self.throw()


fight = Fight()
start = b.step
limit = start + int(os.environ.get("FIGHT_STEPS", 9000))
saves = []          # (step, lines, fight state) every decision: where a retry goes back to
retries = 0
end = None
while b.step < limit:
    ticks, loads = simulate(b.step + 1)
    died = [s for s in range(max(start, b.step - CHUNK), b.step + 1)
            if s in ticks and ticks[s]["Ninja.NinjaMovementScript.isDieing"]]
    if died:
        retries += 1
        if retries > 400:
            raise RuntimeError("no way past the serpent found")
        back = min(len(saves) - 1, 6 + fight.rng.randrange(14) + retries // 10)
        step, lines, state = saves[-1 - back]
        del saves[len(saves) - back:]
        b.step, b.lines = step, list(lines)
        fight.held, fight.busy_until = state
        fight.chaos = min(0.6, 0.15 + 0.02 * retries)
        if VERBOSE:
            print(f"  death at {died[0]}, back to {step} (retry {retries})", flush=True)
        continue
    if any(name == "cotend" for _, name in loads):
        end = [s for s, name in loads if name == "cotend"][0]
        break
    t = ticks.get(b.step)
    if not t:
        raise RuntimeError(f"no tick at {b.step}")
    if fight.chaos and saves and b.step - saves[0][0] > 0 and retries and b.step % 500 < CHUNK:
        fight.chaos = max(0.0, fight.chaos - 0.05)
    saves.append((b.step, list(b.lines), (fight.held, fight.busy_until)))
    if VERBOSE and b.step % 100 < CHUNK:
        print(b.step, "ninja", [round(v, 1) for v in t["#Player.position"][:2]], "boss",
              [round(v, 1) for v in t["Orochi.position"][:2]], "hp", t["Orochi.OrochiBoss.hp"], "style",
              t["Orochi.OrochiBoss.attackStyle"], "lives", t["Hub.MainEventsLog.Life"], flush=True)
    if t["Orochi.OrochiBoss.EnemyDead"] and t["Orochi.OrochiBoss.hp"] == 0:
        fight.key(None)
        b.step += 50
        continue
    fight.decide(t)
    b.step += CHUNK

if end is None:
    raise RuntimeError("the serpent was not beaten in time")
fight.key(None)
print("cotend loaded at step", end, "after", retries, "retries")
ticks, loads = simulate(end)
last = ticks[max(ticks)]
print("scrolls", last.get("Hub.MainEventsLog.newScroll"), "lives", last.get("Hub.MainEventsLog.Life"))
if last.get("Hub.MainEventsLog.newScroll") != 3:
    raise RuntimeError("the run lost a scroll")
if "--save" in sys.argv:
    b.save(os.path.join(os.environ.get("REPLAYS_OUT", os.path.join(ROOT, "tests/replays")), "Boss1.input"))
