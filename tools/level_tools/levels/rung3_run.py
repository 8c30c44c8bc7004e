"""The designer's run of rung3: every scroll, the bees shot or outrun, every flyer stomped, no fall."""
from designer_run import make_bot

b = make_bot("rung3")

b.hold("d", step=10)
b.stop_and_throw(47.0)                 # Bee2 on the path
b.jump(at=65.0)                        # down onto Fly1 over the stump
b.jump(at=92.5)                        # the first terrace
b.stop_and_throw(100.0)                # Bee3
b.jump(at=108.5)                       # the second terrace
b.stop_and_throw(114.0, n=2)           # Bee4 and Bee5
b.jump(at=133.0)                       # off the lip, down onto Fly2 over the gorge
b.jump(at=141.2)                       # the air jump kept for after the stomp: Scroll2
b.jump(at=178.0)                       # down onto Fly3
b.jump(at=196.5)                       # down onto Fly4
b.release("d", at=227.5)               # into the den under the shelf: Scroll3
b.hold("a", after=10)
b.release("a", at=212.0, direction=-1)
b.hold("d", after=5)
b.jump(at=215.5, double=14)            # up onto the shelf
b.release("d", at=239.0, landed=True)  # short of Archer1's line; Bee6 is coming
b.throw(3, every=35)
b.hold("d", after=30)
b.jump(at=255.0)                       # over the last gap, Fly5 hunting over it
b.jump(at=262.0)
b.jump(at=298.5)                       # down onto Fly6, Bee7 left behind
b.close(gate_x=337.5)
