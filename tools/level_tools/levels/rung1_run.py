"""The designer's run of rung1: every scroll, every archer cut down or run past, no fall."""
import os, sys
sys.path.insert(0, os.path.join(os.path.dirname(__file__), ".."))
from replay_bot import Bot, ROOT

b = Bot("rung1", header="rung1 from --scene rung1 to the exit gate with all three scrolls.\n"
        "Written by tools/level_tools/levels/rung1_run.py; 0.02 s steps.")


def throw(n=1, gap=25, first=2):
    for i in range(n):
        b.call("btnFi.Button.Press", after=first if i == 0 else gap)
        b.call("btnFi.Button.Release", after=3)


b.hold("d", step=10)
b.jump(at=28.0)                        # through Archer1's line, the bag over the run-up
b.jump(at=37.5)                        # onto the terrace
b.release("d", at=45.0, landed=True)   # short of Archer2's line
throw(2)
b.hold("d", after=30)
b.jump(at=71.0)                        # Scroll1, onto the log
b.release("d", at=83.5)                # drop into the hollow: Scroll3
b.hold("d", after=10)
b.climb(at=89.0, jumps=3)              # out up the lip
b.release("d", at=118.0, landed=True)  # Archer4 at the trunk's foot
throw(2)
b.hold("d", after=30)
b.climb(at=131.0, jumps=4)             # up the trunk
b.jump(at=149.5)                       # onto the gorge's log
b.jump(at=161.0, double=16)            # high over the far half: Scroll2
b.jump(at=196.5)                       # up the step, throwing at its top
throw(1, first=18)
b.jump(at=208.5)                       # the next step, throwing again
throw(1, first=18)
b.jump(at=230.0)                       # up the logs, the bag over the first
b.jump(at=234.5)
b.release("d", at=276.0, landed=True)  # short of Archer11's line along the floor
throw(1)
b.hold("d", after=30)
b.jump(at=287.5)                       # onto the gate's step
prefs = b.finish(500)
print({k: v["value"] for k, v in prefs.items() if k.startswith("rung") or k in ("Coin", "Chet")})
b.report(40)
print("gate step", next(s for s, p, _, _ in b.trace if p[0] >= 294.5))
if "--save" in sys.argv:
    b.save(os.path.join(os.environ.get("REPLAYS_OUT", os.path.join(ROOT, "tests/replays")), "rung1.input"))
