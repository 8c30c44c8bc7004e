"""The designer's run of truc6: every scroll, over every trap, no fall."""
from designer_run import make_bot

b = make_bot("truc6")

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
b.close()
