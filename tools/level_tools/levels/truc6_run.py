"""The designer's run of truc6: every scroll, over every trap, no fall."""
import os, sys
sys.path.insert(0, os.path.join(os.path.dirname(__file__), ".."))
from replay_bot import Bot, ROOT

b = Bot("truc6", header="truc6 from --scene truc6 to the exit gate with all three scrolls.\n"
        "Written by tools/level_tools/levels/truc6_run.py; 0.02 s steps.")


b.hold("d", step=10)
for x in (11.5, 23.5, 33.5, 49.5):    # Trap1..Trap4
    b.jump(at=x, landed=True)
b.jump(at=59.4)                       # the pit
b.jump(at=77.3)                       # Trap5
b.shurikens(85.5, n=4)                  # Soldier1
b.jump(at=99.5, double=16)            # onto the ledge over Trap6 and Trap7: Scroll2
b.jump(at=112.3)                      # the pit
b.jump(at=126.5, landed=True)         # Trap8
b.shurikens(151.0, n=4)                 # Guard1
b.jump(at=181.4)                      # the last gap
b.jump(at=195.5, landed=True)         # Trap9
b.shurikens(204.0, n=4)                 # Soldier2
prefs = b.finish(500)
print({k: v["value"] for k, v in prefs.items() if k.startswith("truc") or k in ("Coin", "Chet")})
b.report(40)
if "--save" in sys.argv:
    b.save(os.path.join(os.environ.get("REPLAYS_OUT", os.path.join(ROOT, "tests/replays")), "truc6.input"))
