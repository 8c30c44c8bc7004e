"""The designer's run of truc4: every scroll, every guard down, no fall."""
from designer_run import make_bot

b = make_bot("truc4")

b.hold("d", step=10)
b.jump(at=12.0)                       # up the first terrace
b.jump(at=22.0)                       # and the second
b.shurikens(27.0, n=4)                  # Guard1, from the top step's edge
b.jump(at=55.3)                       # the pit
b.shurikens(68.0, n=3)                  # Guard2
b.shurikens(82.0, n=1)                  # Target1 opens Gate1
b.jump(at=89.5)                       # stone to stone over the long pit
b.jump(at=97.3, double=16)            # high over the middle: Scroll2
b.jump(at=104.5)
b.shurikens(115.0, n=4)                 # Soldier1
b.climb(at=148.0, jumps=2)            # out of the cellar onto the wall
b.shurikens(153.5, n=4)                 # Guard3
b.jump(at=177.5)                      # up onto Guard4's step
b.shurikens(182.0, n=4)                 # Guard4
b.jump(at=193.5)                      # up onto Guard5's step
b.shurikens(197.5, n=3)                 # Guard5
b.shurikens(213.3, n=1)                 # Target2 from the step's edge opens Gate2
b.close()
