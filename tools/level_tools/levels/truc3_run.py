"""The designer's run of truc3: every scroll, every soldier cut down, no fall."""
import os, sys
sys.path.insert(0, os.path.join(os.path.dirname(__file__), ".."))
from replay_bot import Bot, ROOT

b = Bot("truc3", header="truc3 from --scene truc3 to the exit gate with all three scrolls.\n"
        "Written by tools/level_tools/levels/truc3_run.py; 0.02 s steps.")
b.hold("d", step=10)
b.dash(at=19.0)                       # Soldier1
b.jump(at=39.3)                       # the first gap


b.shurikens(56.0)                       # Soldier2
b.shurikens(67.0)                       # Soldier3
b.jump(at=81.6, double=16)            # high over the gap: Scroll2
b.climb(at=98.0, jumps=2)             # up the pillar to the roof: Scroll3
b.shurikens(111.5)                      # Soldier4, from where the roof drops
b.jump(at=131.4)                      # the last gap
b.shurikens(145.0, n=4)                 # Soldier5
b.shurikens(156.0, n=4)                 # Soldier6
prefs = b.finish(500)
print({k: v["value"] for k, v in prefs.items() if k.startswith("truc") or k in ("Coin", "Chet")})
b.report(40)
if "--save" in sys.argv:
    b.save(os.path.join(os.environ.get("REPLAYS_OUT", os.path.join(ROOT, "tests/replays")), "truc3.input"))
