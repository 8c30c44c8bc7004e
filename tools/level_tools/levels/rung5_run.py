"""The designer's run of rung5: every scroll, every sprayer passed in its rest or jumped, no fall."""
import os, sys
sys.path.insert(0, os.path.join(os.path.dirname(__file__), ".."))
from replay_bot import Bot, ROOT
from rung4_kit import sprayer_open

b = Bot("rung5", header="rung5 from --scene rung5 to the exit gate with all three scrolls.\n"
        "Written by tools/level_tools/levels/rung5_run.py; 0.02 s steps.")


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


b.hold("d", step=10)
b.jump(at=14.5)                        # Sprayer1 on the open
wait_rest(29.0)                        # Sprayer2 under the root
b.release("d", at=53.0)                # Scroll1, then back to the root's end
b.hold("a", after=10)
b.jump(at=48.5, direction=-1, double=14)   # up onto the root: Scroll3
b.release("a", at=33.0, direction=-1, y_min=5.0)
b.hold("d", after=10)
b.jump(at=62.5)                        # up the step
wait_rest(79.0, on=2.5)                # Sprayer3 and Sprayer4 together
stop_and_throw(106.0, n=2)             # Bee1
wait_rest(127.0)                       # Sprayer5
wait_rest(141.0, pause_first=True)     # the pocket, then Sprayer6
b.jump(at=174.5)                       # onto the first stone
hop_and_wait(181.5, 1.5, 0.4)                # Sprayer7
b.jump(at=187.6)                       # on to the second stone
hop_and_wait(193.5, 1.5, 0.4, pause_first=True)   # Sprayer8
b.jump(at=199.6)                       # on to the third
hop_and_wait(205.5, 1.5, 0.4)          # Sprayer9
b.jump(at=211.5, double=14)            # high over the last gap: Scroll2
b.jump(at=243.5)                       # up the step
stop_and_throw(255.0, n=2)             # Sniper1 down the tunnel
wait_rest(257.0)                       # Sprayer10
b.jump(at=280.5)                       # Pillar1
wait_rest(293.0, on=2.5)               # Sprayer11
wait_rest(304.0, on=2.5, pause_first=True)   # Sprayer12
wait_rest(312.0, on=2.5)               # Sprayer13
prefs = b.finish(500)
print({k: v["value"] for k, v in prefs.items() if k.startswith("rung") or k in ("Coin", "Chet")})
b.report(40)
print("gate step", next(s for s, p, _, _ in b.trace if p[0] >= 333.5))
if "--save" in sys.argv:
    b.save(os.path.join(os.environ.get("REPLAYS_OUT", os.path.join(ROOT, "tests/replays")), "rung5.input"))
