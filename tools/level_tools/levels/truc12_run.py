"""The designer's run of truc12: every scroll, up every cliff and over every gap, no fall."""
import os, sys
sys.path.insert(0, os.path.join(os.path.dirname(__file__), ".."))
from replay_bot import Bot, ROOT

b = Bot("truc12", header="truc12 from --scene truc12 to the exit gate with all three scrolls.\n"
        "Written by tools/level_tools/levels/truc12_run.py; 0.02 s steps.")
b.hold("d", step=10)
b.climb(at=22.0, jumps=3)             # the first cliff
b.jump(at=31.6, y_min=7.5)            # Spikes1
b.shurikens(38.0, n=4, y_min=7.5)     # Bearer1
b.jump(at=59.4, double=16)            # the dash gap: a double jump falls short of the far
b.release("d", at=72.6)               # lip, onto the hidden step below it: Scroll3
b.hold("d", at=72.5, landed=True)
b.jump(after=1, double=16)            # up onto the far lip
b.climb(at=98.0, jumps=3)             # the chimney: Scroll2 on top
b.shurikens(109.0, n=4)               # Bearer2, back on the road
b.climb(at=121.0, jumps=3)            # the high road's cliff
b.jump(at=129.6, y_min=8.5)           # Spikes2
b.jump(at=135.6, y_min=8.5)           # Spikes3
b.jump(at=153.4, double=16)           # down across the wide gap
b.shurikens(172.0, n=4)               # Soldier1
b.shurikens(185.0, n=4)               # Bearer3
prefs = b.finish(500)
print({k: v["value"] for k, v in prefs.items() if k.startswith("truc") or k in ("Coin", "Chet")})
b.report(40)
if "--save" in sys.argv:
    b.save(os.path.join(os.environ.get("REPLAYS_OUT", os.path.join(ROOT, "tests/replays")), "truc12.input"))
