"""The designer's run of rung7: every scroll, every mother stomped and her brood outrun, no fall."""
import os, sys
sys.path.insert(0, os.path.join(os.path.dirname(__file__), ".."))
from replay_bot import Bot, ROOT
from rung4_kit import sprayer_open

b = Bot("rung7", header="rung7 from --scene rung7 to the exit gate with all three scrolls.\n"
        "Written by tools/level_tools/levels/rung7_run.py; 0.02 s steps.")


def throw(n=1, gap=25, first=2):
    for i in range(n):
        b.call("btnFi.Button.Press", after=first if i == 0 else gap)
        b.call("btnFi.Button.Release", after=3)


def stop_and_throw(at, n=1):
    b.release("d", at=at, landed=True)
    throw(n)
    b.hold("d", after=30)


def wait_rest(at, on=2.0, late=0.5, pause_first=False, margin=0.1):
    s = b.release("d", at=at, landed=True)
    b.hold("d", step=sprayer_open(on, late, s + 5, pause_first, margin))


def stomp_on(at, killed, air):
    """Jump at x onto a flyer (it dies at step `killed`), then jump again `air` steps later."""
    b.jump(at=at)
    b.step = killed
    b.jump(after=air)


b.hold("d", step=10)
b.jump(at=13.0)                        # onto Fly1
stomp_on(29.0, 225, 12)                # Fly2 over the first wide gap, then on
b.jump(at=68.5)                        # up the roots
b.jump(at=76.0)
b.jump(at=84.5)
stop_and_throw(89.0, n=2)              # Bee1
stomp_on(124.5, 896, 8)                # Fly3 over the widest gorge; early: Scroll2
stomp_on(179.5, 1228, 10)              # Fly5 over the next
b.release("d", at=199.0, landed=True)  # back off the lip onto the ledge: Scroll3
b.hold("a", after=5)
b.release("a", at=195.3, direction=-1)  # drop straight down
b.hold("d", after=45)
b.jump(after=4, double=14)             # up onto the bank again
stop_and_throw(204.0, n=1)             # Sniper1
b.jump(at=232.5)                       # Pillar1
wait_rest(247.0)                       # Sprayer1 under the root
wait_rest(259.5, pause_first=True)     # the pocket, then Sprayer2
stomp_on(284.0, 2222, 10)              # Fly6 over the last gap
b.jump(at=312.5)                       # Pillar2, through Archer1's line
prefs = b.finish(500)
print({k: v["value"] for k, v in prefs.items() if k.startswith("rung") or k in ("Coin", "Chet")})
b.report(40)
print("gate step", next(s for s, p, _, _ in b.trace if p[0] >= 347.5))
if "--save" in sys.argv:
    b.save(os.path.join(os.environ.get("REPLAYS_OUT", os.path.join(ROOT, "tests/replays")), "rung7.input"))
