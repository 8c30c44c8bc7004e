"""The designer's run of nui13: every scroll, every thrower cut down from below his reach, no fall."""
from nui_common import NuiBot

b = NuiBot("nui13", header="nui13 from --scene nui13 to the exit gate with all three scrolls.\n"
           "Written by tools/level_tools/levels/nui13_run.py; 0.02 s steps.")


def cliff(x):
    """Up a cliff face at x with wall jumps, stopping on its lip."""
    b.climb(at=x - 2.0, jumps=2)
    b.release("d", after=24)


b.hold("d", step=10)
b.jump_over(11.5, 14.6, 26.0)           # Bolt1
cliff(40)
b.shurikens(40.0, n=5)                  # Bomber1, from the lip
b.pass_under(81.5, 90.0)                # Machine1
cliff(96)
b.shurikens(96.0, n=5)                  # Bomber2, from the lip
b.jump(at=123.4)                        # over the gap
b.release("d", at=132.0, landed=True, y_min=7.0)
b.hold("a", after=10)                   # back off the lip onto the ledge: Scroll3
b.release("a", at=130.6, direction=-1)
b.hold("d", at=130.7, direction=-1, landed=True, y_min=2.5)
b.climb(after=0, jumps=2)               # back up to the top
b.release("d", after=24)
b.shurikens(133.2, n=4)                 # Bomber3, across the top
b.release("d", at=170.0, landed=True)   # Bolt2: a double jump over it, Scroll2


def high(w):
    b.hold("d", after=w + 2)
    b.jump(at=174.6, double=12)
b.timed(high, until=186.0, waits=b.WAITS, landed=True)
b.pass_under(188.0, 198.0)              # Machine2
cliff(205)
b.shurikens(205.0, n=5)                 # Bomber4, from the lip
b.pass_under(226.0, 235.0)              # Machine3
b.done("nui13")
