"""The designer's run of nui15: every scroll, every act cleared, no fall."""
from nui_common import make_bot

b = make_bot("nui15")

b.hold("d", step=10)
b.jump_over(9.5, 12.6, 22.0)            # Bolt1
b.pass_under(25.5, 34.0)                # Machine1
b.jump_over(35.5, 38.6, 48.0)           # Bolt2
b.ride(60.8, 61.3, 65.0, None, box=(82.2, 86, -0.5, 1.0))  # Ferry1 down to the hidden step
b.hold("d", after=2)
b.jump(at=84.9)                         # Scroll3, then up onto the island
b.release("d", after=14)                # land short, at the island's lip
b.shurikens(86.2, n=4)                  # Charger1 charges into the stars
b.jump(at=103.4)                        # onto Sink1
b.jump(at=112.4, landed=True)           # slab to slab before each sinks
b.jump(at=121.4, landed=True)
b.jump(at=130.0, landed=True, double=12)  # high off the last slab: Scroll2
b.climb(at=148.0, jumps=2)              # the cliff
b.release("d", after=24)
b.shurikens(150.0, n=5)                 # Bomber1, from the lip
b.pass_under(181.0, 190.0)              # Machine3
b.ride(209.6, 210.0, 213.5, 227.0)      # Ferry2 under Machine4
b.shurikens(232.0, n=4)                 # Bearer1: the stars pass his shield
b.jump_over(257.5, 260.6, 270.0)        # Bolt4
b.pass_under(273.5, 282.0)              # Machine5
b.shurikens(284.0, n=4)                 # Duelist1 runs into the stars
b.jump(at=303.4)                        # the widest gap: a dash at the jump's top
b.dash(after=20)
b.hold("d", after=1)
b.done("nui15")
