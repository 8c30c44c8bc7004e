"""The designer's run of rung1: every scroll, every archer cut down or run past, no fall."""
from designer_run import make_bot

b = make_bot("rung1")

b.hold("d", step=10)
b.jump(at=28.0)                        # through Archer1's line, the bag over the run-up
b.jump(at=37.5)                        # onto the terrace
b.release("d", at=45.0, landed=True)   # short of Archer2's line
b.throw(2)
b.hold("d", after=30)
b.jump(at=71.0)                        # Scroll1, onto the log
b.release("d", at=83.5)                # drop into the hollow: Scroll3
b.hold("d", after=10)
b.climb(at=89.0, jumps=3)              # out up the lip
b.release("d", at=118.0, landed=True)  # Archer4 at the trunk's foot
b.throw(2)
b.hold("d", after=30)
b.climb(at=131.0, jumps=4)             # up the trunk
b.jump(at=149.5)                       # onto the gorge's log
b.jump(at=161.0, double=16)            # high over the far half: Scroll2
b.jump(at=196.5)                       # up the step, throwing at its top
b.throw(1, first=18)
b.jump(at=208.5)                       # the next step, throwing again
b.throw(1, first=18)
b.jump(at=230.0)                       # up the logs, the bag over the first
b.jump(at=234.5)
b.release("d", at=276.0, landed=True)  # short of Archer11's line along the floor
b.throw(1)
b.hold("d", after=30)
b.jump(at=287.5)                       # onto the gate's step
b.close(gate_x=294.5)
