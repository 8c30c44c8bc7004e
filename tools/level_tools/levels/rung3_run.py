"""The designer's run of rung3: every scroll, the bees shot or outrun, every flyer stomped, no fall."""
import os, sys
sys.path.insert(0, os.path.join(os.path.dirname(__file__), ".."))
from replay_bot import Bot, ROOT

b = Bot("rung3", header="rung3 from --scene rung3 to the exit gate with all three scrolls.\n"
        "Written by tools/level_tools/levels/rung3_run.py; 0.02 s steps.")


def throw(n=1, gap=25, first=2):
    for i in range(n):
        b.call("btnFi.Button.Press", after=first if i == 0 else gap)
        b.call("btnFi.Button.Release", after=3)


def stop_and_throw(at, n=1):
    b.release("d", at=at, landed=True)
    throw(n)
    b.hold("d", after=30)


b.hold("d", step=10)
stop_and_throw(47.0)                   # Bee2 on the path
b.jump(at=65.0)                        # down onto Fly1 over the stump
b.jump(at=92.5)                        # the first terrace
stop_and_throw(100.0)                  # Bee3
b.jump(at=108.5)                       # the second terrace
stop_and_throw(114.0, n=2)             # Bee4 and Bee5
b.jump(at=133.0)                       # off the lip, down onto Fly2 over the gorge
b.jump(at=141.2)                       # the air jump kept for after the stomp: Scroll2
b.jump(at=178.0)                       # down onto Fly3
b.jump(at=196.5)                       # down onto Fly4
b.release("d", at=227.5)               # into the den under the shelf: Scroll3
b.hold("a", after=10)
b.release("a", at=212.0, direction=-1)
b.hold("d", after=5)
b.jump(at=215.5, double=14)            # up onto the shelf
b.release("d", at=239.0, landed=True)  # short of Archer1's line; Bee6 is coming
throw(3, gap=35)
b.hold("d", after=30)
b.jump(at=255.0)                       # over the last gap, Fly5 hunting over it
b.jump(at=262.0)
b.jump(at=298.5)                       # down onto Fly6, Bee7 left behind
prefs = b.finish(500)
print({k: v["value"] for k, v in prefs.items() if k.startswith("rung") or k in ("Coin", "Chet")})
b.report(40)
print("gate step", next(s for s, p, _, _ in b.trace if p[0] >= 337.5))
if "--save" in sys.argv:
    b.save(os.path.join(os.environ.get("REPLAYS_OUT", os.path.join(ROOT, "tests/replays")), "rung3.input"))
