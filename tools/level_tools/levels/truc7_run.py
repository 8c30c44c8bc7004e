"""The designer's run of truc7: every scroll, past every charger, no fall."""
from designer_run import make_bot

b = make_bot("truc7")

b.hold("d", step=10)
b.jump(at=29.4)                       # the trench: Scroll1 on the island
b.release("d", at=38.0, landed=True)  # wait on the island: Charger1 rushes to the far edge
b.throw(4)
b.hold("d", after=20)
b.jump(at=39.4)                       # the second trench
b.shurikens(72.0, n=4)                  # Charger2
b.shurikens(91.0, n=4)                  # Soldier1
b.jump(at=94.0, double=16)            # high up the coin line: Scroll2
b.jump(at=109.4)                      # the gap
b.shurikens(148.0, n=4)                 # Charger3
b.shurikens(166.0, n=4)                 # Rifle1
b.close()
