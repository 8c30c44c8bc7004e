"""The designer's run of rung13: every scroll, every thrower cut down, no fall."""
from designer_run import make_bot
from rung9_kit import JET, after_burst

b = make_bot("rung13")

b.hold("d", step=10)
b.shurikens(36.5, n=3)                # Bomber1, from under the root
b.jump(at=57.4)                       # up the terraces
b.jump(at=73.4, y_min=4.5)
b.dash(at=90.0)                       # through Bomber2: Scroll1
b.release("d", at=106.0, landed=True) # down off the terrace
b.hold("a", after=10)
b.shurikens(106.0, n=2, key="a", direction=-1)  # behind you: Door1
b.release("a", at=96.5, direction=-1) # Scroll3 and the bag
b.hold("d", after=10)
b.jump(at=121.6)                      # the stones: land and go
b.jump(at=131.4, y_min=1.5, double=14)  # high over the middle one: Scroll2
b.release("d", at=139.0)              # and drop onto it
b.hold("d", at=139.0, landed=True, after=1)
b.jump(at=140.4, y_min=1.5)
b.jump(at=149.4, y_min=1.5)
b.shurikens(158.5, n=2)               # Bomber3, at his feet: too close for his throw
b.release("d", at=190.0, landed=True) # Jet1
b.hold("d", step=after_burst(JET, b.step))
b.jump(at=205.4)                      # up the stair
b.jump(at=211.4, y_min=4.5)           # over Cage1
b.dash(at=220.0, y_min=7.5)           # through Bomber4
b.shurikens(261.0, n=3)               # Bomber5, from under the roof
b.shurikens(272.0, n=4)               # Sword1
b.close(extra=400, every=20)
