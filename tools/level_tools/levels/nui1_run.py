"""The designer's run of nui1: every scroll, between every strike, no fall."""
from nui_common import make_bot

b = make_bot("nui1")
pass_under, jump_over, ferry = b.pass_under, b.jump_over, b.ferry

b.hold("d", step=10)
pass_under(22.0, 31.0)                # Machine1 over the path
jump_over(31.5, 34.6, 44.0)           # Bolt1
ferry(48.8, 49.3, 74.0, 82.0)         # Ferry1 under Machine2 and Machine3: Scroll1
jump_over(90.0, 92.6, 102.0)          # Bolt2 under Machine4
b.lift(120.6, 123.6, 8.6, 129.0)     # the lift to the snowfield
pass_under(131.0, 140.0)              # Machine5
pass_under(141.0, 150.0)              # Machine6
jump_over(149.0, 153.0, 162.0, double=16)  # Bolt3, Scroll2 high above it
b.hold("d", at=172.5)                 # down off the snowfield
b.release("d", at=174.0, landed=True)
b.hold("a", after=2)                  # back into the den: Scroll3
b.release("a", at=131.0, direction=-1)
b.hold("d", after=4)
ferry(198.8, 199.3, 214.5, 221.0)     # Ferry2 under Machine7
ferry(221.5, 221.8, 235.5, 242.0)     # Ferry3 under Machine8
jump_over(248.0, 250.6, 260.0)        # Bolt4
b.done("nui1")
b.report(50)
