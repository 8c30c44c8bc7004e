"""The designer's run of truc8: every scroll, past every shield bearer, no fall."""
from designer_run import make_bot

b = make_bot("truc8")
b.hold("d", step=10)
b.jump(at=33.5)                       # onto the step
b.jump(at=39.5, landed=True)          # onto the bridge over the yard
b.shurikens(78.0, n=4)                # Bearer1
b.jump(at=95.4)                       # the pit
b.climb(at=110.0, jumps=3)            # the chimney wall: Scroll2 on its top
b.shurikens(121.0, n=4)               # Bearer2 (from the low wall's foot)
b.shurikens(148.0, n=2)               # the den's door
b.release("d", at=167.0)              # Scroll3 at the den's end
b.hold("a", after=2)
b.release("a", at=149.0, direction=-1)
b.hold("d", after=10)
b.jump(at=149.6, double=16)           # onto the den's roof
b.shurikens(176.0, n=4)               # Bearer3
b.shurikens(190.0, n=4)               # Soldier1
b.close()
