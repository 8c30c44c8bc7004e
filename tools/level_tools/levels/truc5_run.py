"""The designer's run of truc5: every scroll, every rifleman down first, no fall."""
import os, sys
sys.path.insert(0, os.path.join(os.path.dirname(__file__), ".."))
from replay_bot import Bot, ROOT

b = Bot("truc5", header="truc5 from --scene truc5 to the exit gate with all three scrolls.\n"
        "Written by tools/level_tools/levels/truc5_run.py; 0.02 s steps.")


b.hold("d", step=10)
b.shurikens(52.0, n=4)                  # Rifle2, from twelve units
b.jump(at=79.4)                       # the pit
b.shurikens(93.0, n=4)                  # Soldier1
b.shurikens(101.5, n=4)                 # Rifle3
b.jump(at=149.3, double=16)           # high over the gap: Scroll2
b.shurikens(163.5, n=4)                 # Rifle4
prefs = b.finish(500)
print({k: v["value"] for k, v in prefs.items() if k.startswith("truc") or k in ("Coin", "Chet")})
b.report(40)
if "--save" in sys.argv:
    b.save(os.path.join(os.environ.get("REPLAYS_OUT", os.path.join(ROOT, "tests/replays")), "truc5.input"))
