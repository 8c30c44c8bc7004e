"""The designer's run of rung2: every scroll, every gunman jumped or cut down, no fall."""
from designer_run import make_bot

b = make_bot("rung2")

b.hold("d", step=10)
b.jump(at=19.5)                        # the root and Sniper1's trench
b.jump(at=48.5)                        # the root and Sniper3's longer skim
b.release("d", at=93.0)                # into the den under the shelf: Scroll3
b.hold("a", after=20)
b.release("a", at=73.0, direction=-1)
b.hold("d", after=10)
b.jump(at=72.5, double=14)             # up onto the shelf
b.release("d", at=79.0, landed=True)   # short of Sniper4's line
b.throw(1)
b.hold("d", after=30)
b.jump(at=95.0)                        # the upper terrace
b.release("d", at=99.0, landed=True)   # short of Sniper5's line
b.throw(1)
b.hold("d", after=30)
b.jump(at=115.0)                       # off the end onto the log
b.jump(at=126.0, double=14)            # high over the far half: Scroll2
b.jump(at=149.5)                       # root and trench
b.jump(at=163.5)                       # root and trench
b.climb(at=185.0, jumps=4)             # up the trunk
b.release("d", at=193.0, landed=True)  # short of Sniper8's line
b.throw(1)
b.hold("d", after=30)
b.jump(at=229.5)                       # onto the gorge's log
b.jump(at=239.8)                       # to the far side
b.jump(at=261.5)                       # root and trench
b.jump(at=300.5)                       # the last root and trench
b.close(gate_x=337.5)
