"""The designer's run of rung6: every scroll, all four dragons' gourds caught, the marksmen cut down or jumped, no fall."""
import os, sys
sys.path.insert(0, os.path.join(os.path.dirname(__file__), ".."))
from replay_bot import Bot, ROOT

b = Bot("rung6", header="rung6 from --scene rung6 to the exit gate with all three scrolls.\n"
        "Written by tools/level_tools/levels/rung6_run.py; 0.02 s steps.")


def throw(n=1, gap=25, first=2):
    for i in range(n):
        b.call("btnFi.Button.Press", after=first if i == 0 else gap)
        b.call("btnFi.Button.Release", after=3)


def stop_and_throw(at, n=1):
    b.release("d", at=at, landed=True)
    throw(n)
    b.hold("d", after=30)


def meet_dragon(at, name, near):
    """Stop at x, throw as the dragon comes within reach, walk on under its gourd."""
    b.release("d", at=at, landed=True)
    b.wait_for(name + ".position", lambda p: p[0] < near)
    throw(1, first=0)
    b.hold("d", after=40)


b.hold("d", step=10)
meet_dragon(16.0, "Dragon1", 25)
b.jump(at=52.5)                        # the root and Sniper1's trench
b.jump(at=67.0, double=14)             # up the first terrace
stop_and_throw(80.0)                   # Archer1
b.jump(at=88.0, double=14)             # up the second
meet_dragon(97.0, "Dragon2", 104)
stop_and_throw(104.0)                  # Archer2
b.jump(at=116.0)                       # onto the root
b.release("d", at=120.5)               # drop into the well: Scroll3
b.hold("d", after=20)
b.jump(at=122.5, landed=True, double=14)   # out of the well
b.jump(at=148.0, double=14)            # high over the near lip (Scroll2), onto the log
b.release("d", at=157.0)               # let go over the log
meet_dragon(157.0, "Dragon3", 172)
b.jump(at=160.0)                       # to the far bank, onto the gourd
meet_dragon(179.0, "Dragon4", 188)
b.jump(at=198.0)                       # root and Sniper2's trench
b.jump(at=210.5)                       # Pillar1
stop_and_throw(228.0, n=2)             # Bee1
b.jump(at=241.0)                       # up the step
stop_and_throw(248.0)                  # Sniper3
b.jump(at=260.5, double=16)            # the gap, Fly1 over it
b.jump(at=276.5)                       # Pillar2
b.jump(at=296.0)                       # root and Sniper4's trench
prefs = b.finish(500)
print({k: v["value"] for k, v in prefs.items() if k.startswith("rung") or k in ("Coin", "Chet")})
b.report(40)
print("gate step", next(s for s, p, _, _ in b.trace if p[0] >= 329.5))
if "--save" in sys.argv:
    b.save(os.path.join(os.environ.get("REPLAYS_OUT", os.path.join(ROOT, "tests/replays")), "rung6.input"))
