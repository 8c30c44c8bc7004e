"""The designer's run of rung9: every scroll, every cage jumped (the first broken on the shield)."""
from designer_run import make_bot

b = make_bot("rung9")

b.hold("d", step=10)
b.jump(at=31.0)                       # Cage2
b.jump(at=43.5)                       # up the roots
b.jump(at=52.0)                       # Cage3
b.jump(at=57.5)                       # the second terrace
b.jump(at=65.0)                       # Cage4
b.jump(at=75.5)                       # the pit: onto the log
b.jump(at=85.5, y_min=5.5)            # off its end, past Cage5 on the far lip
b.jump(at=97.3)                       # Cage6, through the archer's line
b.release("d", at=125.5)              # down off the root: turn into the hollow
b.hold("a", after=25)
b.release("a", at=114.0, direction=-1)
b.hold("d", after=10)
b.jump(at=126.5)                      # up the step
b.climb(at=138.5, jumps=4)            # up the trunk
b.shurikens(147.5, n=4)               # Sword1 on the bough
b.jump(at=167.6)                      # Scroll2 in the crown
b.jump(at=175.3)                      # the pit
b.jump(at=197.3)                      # Cage8
b.shurikens(203.5, n=4)               # Sword2
b.jump(at=221.3)                      # Cage9, under Archer2's line
b.jump(at=248.0)                      # up to the gate
b.close(extra=300, every=20)
