"""The designer's run of rung2: every scroll, every gunman jumped or cut down, no fall."""
import os, sys
sys.path.insert(0, os.path.join(os.path.dirname(__file__), ".."))
from replay_bot import Bot, ROOT

b = Bot("rung2", header="rung2 from --scene rung2 to the exit gate with all three scrolls.\n"
        "Written by tools/level_tools/levels/rung2_run.py; 0.02 s steps.")


def throw(n=1, gap=25, first=2):
    for i in range(n):
        b.call("btnFi.Button.Press", after=first if i == 0 else gap)
        b.call("btnFi.Button.Release", after=3)


b.hold("d", step=10)
b.jump(at=19.5)                        # the root and Sniper1's trench
b.jump(at=48.5)                        # the root and Sniper3's longer skim
b.release("d", at=93.0)                # into the den under the shelf: Scroll3
b.hold("a", after=20)
b.release("a", at=73.0, direction=-1)
b.hold("d", after=10)
b.jump(at=72.5, double=14)             # up onto the shelf
b.release("d", at=79.0, landed=True)   # short of Sniper4's line
throw(1)
b.hold("d", after=30)
b.jump(at=95.0)                        # the upper terrace
b.release("d", at=99.0, landed=True)   # short of Sniper5's line
throw(1)
b.hold("d", after=30)
b.jump(at=115.0)                       # off the end onto the log
b.jump(at=126.0, double=14)            # high over the far half: Scroll2
b.jump(at=149.5)                       # root and trench
b.jump(at=163.5)                       # root and trench
b.climb(at=185.0, jumps=4)             # up the trunk
b.release("d", at=193.0, landed=True)  # short of Sniper8's line
throw(1)
b.hold("d", after=30)
b.jump(at=229.5)                       # onto the gorge's log
b.jump(at=239.8)                       # to the far side
b.jump(at=261.5)                       # root and trench
b.jump(at=300.5)                       # the last root and trench
prefs = b.finish(500)
print({k: v["value"] for k, v in prefs.items() if k.startswith("rung") or k in ("Coin", "Chet")})
b.report(40)
print("gate step", next(s for s, p, _, _ in b.trace if p[0] >= 337.5))
if "--save" in sys.argv:
    b.save(os.path.join(os.environ.get("REPLAYS_OUT", os.path.join(ROOT, "tests/replays")), "rung2.input"))
