"""The designer's run of nui11: every scroll, every thrower and the charger cut down."""
from nui_common import make_bot

b = make_bot("nui11")

b.hold("d", step=10)
b.up_the_face(27.0, 32.8, 3, 8, 38.0, 39.0)   # the cliff: Bomber1 from its lip
b.jump_over(39.0, 40.4, 52.0)                 # Bolt1 on the top
b.timed_hops(52.5, 53.4, 4, 88.0, y_min=7.0)  # the ridge under Machine1
b.release("d", at=88.0, landed=True)          # back off the lip to the step: Scroll3
b.hold("a", after=2)
b.release("a", at=84.7, direction=-1)
b.hold("d", at=84.8, direction=-1, landed=True, y_min=3.5)
b.climb(after=4, jumps=2)                     # and up the cliff's face again
b.pass_under(99.5, 107.0)                     # Machine2
b.jump_over(107.0, 108.6, 118.0)              # Bolt2
b.pass_under(118.0, 124.0)                    # Machine3
b.climb(at=132.0, jumps=4)                    # up the column: Scroll2
b.jump(at=134.6, landed=True, y_min=9.5)      # over to the high cliff
b.release("d", at=145.0, landed=True, y_min=10.5)
b.throw(3, every=25)                          # Bomber2
b.hold("d", after=20)
b.timed_hops(173.0, 176.9, 4, 212.0)          # the last chain under Machine4 and Machine5
b.shurikens(214.0, n=4)                       # Charger1
b.up_the_face(216.0, 220.8, 2, 8, 224.0, 240.0)  # the last cliff: Bomber3
b.ferry(248.5, 249.1, 261.6, 268.0)           # Ferry1 under Machine6
b.done("nui11")
b.report(50)
