"""The designer's run of truc7: every scroll, past every charger, no fall."""
import os, sys
sys.path.insert(0, os.path.join(os.path.dirname(__file__), ".."))
from replay_bot import Bot, ROOT

b = Bot("truc7", header="truc7 from --scene truc7 to the exit gate with all three scrolls.\n"
        "Written by tools/level_tools/levels/truc7_run.py; 0.02 s steps.")


b.hold("d", step=10)
b.jump(at=29.4)                       # the trench: Scroll1 on the island
b.release("d", at=38.0, landed=True)  # wait on the island: Charger1 rushes to the far edge
for i in range(4):
    b.call("btnFi.Button.Press", after=2 if i == 0 else 25)
    b.call("btnFi.Button.Release", after=3)
b.hold("d", after=20)
b.jump(at=39.4)                       # the second trench
b.shurikens(72.0, n=4)                  # Charger2
b.shurikens(91.0, n=4)                  # Soldier1
b.jump(at=94.0, double=16)            # high up the coin line: Scroll2
b.jump(at=109.4)                      # the gap
b.shurikens(148.0, n=4)                 # Charger3
b.shurikens(166.0, n=4)                 # Rifle1
prefs = b.finish(500)
print({k: v["value"] for k, v in prefs.items() if k.startswith("truc") or k in ("Coin", "Chet")})
b.report(40)
if "--save" in sys.argv:
    b.save(os.path.join(os.environ.get("REPLAYS_OUT", os.path.join(ROOT, "tests/replays")), "truc7.input"))
