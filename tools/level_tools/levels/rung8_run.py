"""The designer's run of rung8: every scroll, every marksman, bee and flyer dealt with, every fountain and sprayer passed, no fall."""
import os, sys
sys.path.insert(0, os.path.join(os.path.dirname(__file__), ".."))
from replay_bot import Bot, ROOT
from rung4_kit import sprayer_open

b = Bot("rung8", header="rung8 from --scene rung8 to the exit gate with all three scrolls.\n"
        "Written by tools/level_tools/levels/rung8_run.py; 0.02 s steps.")


def throw(n=1, gap=25, first=2):
    for i in range(n):
        b.call("btnFi.Button.Press", after=first if i == 0 else gap)
        b.call("btnFi.Button.Release", after=3)


def stop_and_throw(at, n=1):
    b.release("d", at=at, landed=True)
    throw(n)
    b.hold("d", after=30)


def wait_rest(at, on=2.0, late=0.5, pause_first=False, margin=0.1):
    """Stop at x, go on as the sprayer ahead has just stopped."""
    s = b.release("d", at=at, landed=True)
    b.hold("d", step=sprayer_open(on, late, s + 5, pause_first, margin))


def hop_and_wait(let_go, on, late, pause_first=False):
    """Let go of the run key in the air at x, land, go on as the sprayer rests."""
    s = b.release("d", at=let_go)
    b.hold("d", step=sprayer_open(on, late, s + 40, pause_first))


def stomp_on(at, killed, air):
    """Jump at x onto a flyer (it dies at step `killed`), then jump again `air` steps later."""
    b.jump(at=at)
    b.step = killed
    b.jump(after=air)


def meet_dragon(at, name, near):
    """Stop at x, throw as the dragon comes within reach, walk on under its gourd."""
    b.release("d", at=at, landed=True)
    b.wait_for(name + ".position", lambda p: p[0] < near)
    throw(1, first=0)
    b.hold("d", after=40)


b.hold("a", step=10)                   # back behind the start
b.jump(step=10, double=14)             # up onto the branch: Scroll3
b.release("a", step=44)
b.hold("d", after=50)
b.jump(at=10.5)                        # the root and Sniper1's trench
b.jump(at=22.5)                        # Pillar1
stop_and_throw(29.5)                   # Bee1
wait_rest(39.0)                        # Sprayer1 under the root
stomp_on(79.0, 824, 11)                # Fly1 over the gap, on through Archer1's line
meet_dragon(116.0, "Dragon1", 125)
b.jump(at=132.5)                       # onto the first stone
hop_and_wait(139.5, 1.5, 0.4)          # Sprayer2
b.jump(at=145.6)                       # on to the second stone
hop_and_wait(151.5, 1.5, 0.4, pause_first=True)   # Sprayer3
b.jump(at=157.6)                       # on to the third
hop_and_wait(163.5, 1.5, 0.4)          # Sprayer4
b.jump(at=169.5, double=14)            # high over the last gap: Scroll2
stop_and_throw(184.0)                  # Sniper2
b.jump(at=197.5)                       # up the first terrace
b.jump(at=202.5)                       # Pillar2
stop_and_throw(209.0, n=2)             # Bee2
b.jump(at=218.0)                       # up the second
b.jump(at=226.5)                       # Pillar3
b.jump(at=246.5)                       # the root and Sniper3's trench
wait_rest(261.0)                       # Sprayer5 under the root
wait_rest(272.5, pause_first=True)     # the pocket, then Sprayer6
stomp_on(291.0, 2787, 11)              # Fly2 over the last gap
b.jump(at=318.5)                       # Pillar4, through Archer2's line
prefs = b.finish(500)
print({k: v["value"] for k, v in prefs.items() if k.startswith("rung") or k in ("Coin", "Chet")})
b.report(40)
print("gate step", next(s for s, p, _, _ in b.trace if p[0] >= 343.5))
if "--save" in sys.argv:
    b.save(os.path.join(os.environ.get("REPLAYS_OUT", os.path.join(ROOT, "tests/replays")), "rung8.input"))
