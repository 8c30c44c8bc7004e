"""The designer's run of nui2: every scroll, over every bolt, no fall."""
from nui_common import make_bot

b = make_bot("nui2", watch=["Ferry3.position"])

b.hold("d", step=10)
b.jump_over(9.5, 12.6, 22.0)            # Bolt1
b.ride(32.8, 33.3, 37.0, 67.4)          # Ferry1 to the island, clear of Bolt2
b.ride(67.6, 68.0, 71.0, None, box=(88.2, 92, -0.5, 1.0))  # Ferry2 down to the hidden step
b.hold("d", after=2)
b.jump(at=90.9)                         # Scroll3, then up to the path: Scroll1
b.pass_under(99.5, 106.5)               # Machine2
b.pass_under(106.6, 112.5)              # Machine3
b.jump_over(112.5, 114.4, 124.0)        # Bolt3
b.lift(130.6, 132.6, 8.6, 136.0)        # the lift to the post


b.release("d", at=138.6, landed=True)   # Ferry3 to the end of its track


def board3(w):
    b.hold("d", after=w + 2)
    b.jump(at=139.0)
    b.release("d", after=20)
b.timed(board3, until=142.0, waits=range(0, 700, 4), landed=True)
b.hold("a", at=153.1)                   # step off backwards onto the pillar: Scroll2
b.release("a", after=5)
b.release("a", at=155, direction=-1, y_min=5.5, landed=True)
b.hold("d", after=2)
b.jump(after=0, double=16)              # up to the high snowfield
b.jump_over(163.0, 165.6, 176.0)        # Bolt4
b.pass_under(179.0, 188.0)              # Machine5
b.hold("d", after=0)
b.ride(209.6, 210.0, 213.5, 228.5)      # Ferry4 to the island, clear of Bolt5
b.jump_over(227.5, 228.3, 237.0)        # Bolt5 on the island
b.ride(238.6, 238.8, 241.5, 256.0)      # Ferry5 under Machine6
b.jump_over(258.0, 260.4, 270.0)        # Bolt6
b.done("nui2")
b.report(50)
