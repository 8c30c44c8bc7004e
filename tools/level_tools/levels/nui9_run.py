"""The designer's run of nui9: every scroll, no slab stood on too long."""
from nui_common import make_bot

b = make_bot("nui9")

b.hold("d", step=10)
b.shurikens(14.0, n=4)                       # Bearer1 at the landing stage: Scroll1
b.ferry(25.0, 25.6, 39.6, 47.0)              # Ferry1 under Machine1, off onto the slabs
b.jump(at=50.0, landed=True)                 # over the sinking landing to the road
b.jump(at=56.5, landed=True)
b.pass_under(68.0, 74.5)                     # Machine2
b.pass_under(74.5, 80.5)                     # Machine3
b.release("d", at=85.5, landed=True)         # stand on the shaft's slab: down to Scroll3
b.hold("d", after=240)                       # and off again once it is back up
b.lift(97.6, 100.6, 8.6, 105.0)              # the lift under Machine4 to the high road
b.jump(at=106.3)                             # the sinking high road: Scroll2
b.jump(at=113.0, landed=True, y_min=7.0)
b.jump(at=122.0, landed=True, y_min=7.0)
b.jump_over(135.6, 135.8, 145.0)             # Bolt1
b.ferry(149.0, 149.6, 163.6, 169.0)          # Ferry2 under Machine5 to the island
b.jump_over(171.0, 173.6, 183.0)             # Bolt2
b.ferry(184.5, 185.1, 199.6, 207.0)          # Ferry3 under Machine6, off onto the slabs
b.jump(at=209.5, landed=True)
b.jump(at=216.5, landed=True)
b.shurikens(225.0, n=4)                      # Charger1 runs at the shurikens
b.done("nui9", extra=300)
b.report(50)
