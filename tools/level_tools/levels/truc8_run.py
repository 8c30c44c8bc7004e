"""The designer's run of truc8: every scroll, past every shield bearer, no fall."""
import os, sys
sys.path.insert(0, os.path.join(os.path.dirname(__file__), ".."))
from replay_bot import Bot, ROOT

b = Bot("truc8", header="truc8 from --scene truc8 to the exit gate with all three scrolls.\n"
        "Written by tools/level_tools/levels/truc8_run.py; 0.02 s steps.")
b.hold("d", step=10)
b.jump(at=33.5)                       # onto the step
b.jump(at=39.5, landed=True)          # onto the bridge over the yard
b.shurikens(78.0, n=4)                # Bearer1
b.jump(at=95.4)                       # the pit
b.climb(at=110.0, jumps=3)            # the chimney wall: Scroll2 on its top
b.shurikens(121.0, n=4)               # Bearer2 (from the low wall's foot)
b.shurikens(148.0, n=2)               # the den's door
b.release("d", at=167.0)              # Scroll3 at the den's end
b.hold("a", after=2)
b.release("a", at=149.0, direction=-1)
b.hold("d", after=10)
b.jump(at=149.6, double=16)           # onto the den's roof
b.shurikens(176.0, n=4)               # Bearer3
b.shurikens(190.0, n=4)               # Soldier1
prefs = b.finish(500)
print({k: v["value"] for k, v in prefs.items() if k.startswith("truc") or k in ("Coin", "Chet")})
b.report(40)
if "--save" in sys.argv:
    b.save(os.path.join(os.environ.get("REPLAYS_OUT", os.path.join(ROOT, "tests/replays")), "truc8.input"))
