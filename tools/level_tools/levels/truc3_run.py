"""The designer's run of truc3: every scroll, every soldier cut down, no fall."""
from designer_run import make_bot

b = make_bot("truc3")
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
b.close()
