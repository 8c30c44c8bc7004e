"""The designer's run of nui3: every scroll, no slab stood on too long."""
from nui_common import NuiBot

b = NuiBot("nui3", header="nui3 from --scene nui3 to the exit gate with all three scrolls.\n"
           "Written by tools/level_tools/levels/nui3_run.py; 0.02 s steps.")


def x_now():
    """The ninja's x at the current step of the plan."""
    return next(p[0] for st, p, _, _ in b.trace if st >= b.step)


def hops(first, n):
    """A running jump at x `first`, then one on each landing: slab to slab."""
    b.jump(at=first)
    for i in range(1, n):
        b.jump(at=x_now() + 4, landed=True)


def timed_hops(stop, first, n, until):
    """Wait on solid ground for the moment a whole chain of hops goes through."""
    b.release("d", at=stop, landed=True)

    def plan(w):
        b.hold("d", after=w + 2)
        hops(first, n)
    b.timed(plan, until=until, waits=range(0, 160, 4), landed=True)


b.hold("d", step=10)
hops(40.9, 4)                          # the first chain: Scroll1 on the far side
b.pass_under(80.0, 91.0)               # Machine1
b.release("d", at=95.5, landed=True)   # stand on the shaft's slab: down to Scroll3
b.hold("d", after=240)                 # and off again once it is back up
timed_hops(104.0, 106.9, 5, 152.0)     # the chain under Machine2 and Machine3
hops(153.0, 3)                         # the sinking stair: Scroll2 on the ledge
hops(186.9, 3)                         # the long drop to the island
b.release("d", at=213.0, landed=True)
b.hold("d", after=10)
b.jump(at=214.3)                       # over the island's bolt
hops(224.9, 4)                         # the far chain
b.lift(267.6, 270.6, 8.6, 274.5)       # the lift up the icefall
timed_hops(274.5, 275.0, 3, 301.0)     # slabs along the heights under Machine6
timed_hops(309.0, 310.4, 4, 347.0)     # the last crossing under Machine4 and Machine5
b.release("d", at=355.5, landed=True)   # on the rock: wait for Ferry1


def ferry_and_thaw(w):
    """Board Ferry1 at its near end, ride it out, run off where it docks
    against Thaw1 and hop on over Thaw2 and Thaw3 to the gate road."""
    b.hold("d", after=w + 2)
    b.jump(at=356.2)
    b.release("d", after=24)
    b.hold("d", at=371.0)
    hops(378.2, 3)


b.timed(ferry_and_thaw, until=402.0, waits=range(0, 700, 4), landed=True)
b.done("nui3")
b.report(50)
