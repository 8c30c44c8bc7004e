"""The designer's run of nui3: every scroll, no slab stood on too long."""
from nui_common import make_bot

b = make_bot("nui3")

b.hold("d", step=10)
b.hops(40.9, 4)                        # the first chain: Scroll1 on the far side
b.pass_under(80.0, 91.0)               # Machine1
b.release("d", at=95.5, landed=True)   # stand on the shaft's slab: down to Scroll3
b.hold("d", after=240)                 # and off again once it is back up
b.timed_hops(104.0, 106.9, 5, 152.0)   # the chain under Machine2 and Machine3
b.hops(153.0, 3)                       # the sinking stair: Scroll2 on the ledge
b.hops(186.9, 3)                       # the long drop to the island
b.release("d", at=213.0, landed=True)
b.hold("d", after=10)
b.jump(at=214.3)                       # over the island's bolt
b.hops(224.9, 4)                       # the far chain
b.lift(267.6, 270.6, 8.6, 274.5)       # the lift up the icefall
b.timed_hops(274.5, 275.0, 3, 301.0)   # slabs along the heights under Machine6
b.timed_hops(309.0, 310.4, 4, 347.0)   # the last crossing under Machine4 and Machine5
b.release("d", at=355.5, landed=True)   # on the rock: wait for Ferry1


def ferry_and_thaw(w):
    """Board Ferry1 at its near end, ride it out, run off where it docks
    against Thaw1 and hop on over Thaw2 and Thaw3 to the gate road."""
    b.hold("d", after=w + 2)
    b.jump(at=356.2)
    b.release("d", after=24)
    b.hold("d", at=371.0)
    b.hops(378.2, 3)


b.timed(ferry_and_thaw, until=402.0, waits=range(0, 700, 4), landed=True)
b.done("nui3")
b.report(50)
