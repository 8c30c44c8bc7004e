"""The designer's run of truc10: every scroll, every container on the way broken, no fall."""
from designer_run import make_bot

b = make_bot("truc10")
b.hold("d", step=10)
b.shurikens(9.0, n=2)                 # Barrel1 and Jar1
b.shurikens(23.0, n=3)                # the stack
s = b.jump(at=23.5, double=16)        # the nook's target, thrown at near the top of the jump
b.call("btnFi.Button.Press", step=s + 27)
b.call("btnFi.Button.Release", after=3)
b.jump(at=33.5, double=14)            # up onto the canopy floor, through the open gate
b.release("d", at=41.0, y_min=6.5)    # Scroll1 at the back of the nook
b.hold("a", after=5)
b.release("a", at=26.0, direction=-1)  # off the floor's end, down the road for the stack's coins
b.hold("d", after=10)
b.jump(at=44.6, double=22)            # over the pit, up onto the odd jar's ledge
b.release("d", at=52.8)
b.shurikens(52.5, n=1, y_min=6.5)              # the odd jar: Scroll3
b.shurikens(62.0, n=1)                # the shield jar
b.shurikens(76.0, n=4)                # Rifle1
b.shurikens(94.0, n=1)                # the bomb barrel
b.release("d", after=10)
b.hold("d", after=260)                # let the bomb go off
b.jump(at=111.4)                      # the pit
b.climb(at=130.0, jumps=3)            # the wall: the jar shelf
b.shurikens(134.5, n=2, y_min=6.5)    # the high jars
b.shurikens(150.0, n=2)               # Barrel5 and Barrel6
b.shurikens(158.0, n=4)               # Soldier1
b.shurikens(176.0, n=1)               # Jar2
b.shurikens(182.0, n=4)               # Bearer2
b.close()
