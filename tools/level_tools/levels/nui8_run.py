"""The designer's run of nui8: every scroll, through every line, no fall."""
from nui_common import NuiBot

b = NuiBot("nui8", header="nui8 from --scene nui8 to the exit gate with all three scrolls.\n"
           "Written by tools/level_tools/levels/nui8_run.py; 0.02 s steps.")


def x_now():
    return next(p[0] for st, p, _, _ in b.trace if st >= b.step)


b.hold("d", step=10)                          # the shield, through Sniper1's line: Scroll1
b.ferry(58.8, 59.3, 79.0, 86.0)               # the second shield, the ferry through Sniper2's
b.release("d", at=104.5, landed=True)         # turn round behind Sniper2
b.hold("a", after=2)
b.jump(at=104.4, direction=-1, double=12)     # up onto his ledge from behind: Scroll3
b.release("a", at=98.6, direction=-1)        # drop onto the ledge behind him
b.hold("d", at=97.0, y_min=6.5, landed=True)
b.release("d", at=110.0, landed=True)         # the slabs under Sniper3's line


def slabs(w):
    b.hold("d", after=w + 2)
    b.jump(at=109.9)
    b.jump(at=x_now() + 4, landed=True)
    b.jump(at=x_now() + 4, landed=True)
b.timed(slabs, until=137.0, waits=b.WAITS, landed=True)
b.jump(at=177.6)                              # shielded through both lines: Scroll2
b.ferry(199.0, 203.3, 223.0, 230.0)           # the last shield, the ferry into Sniper6's line
b.release("d", at=242.0, landed=True)         # the slabs under Sniper7's and Sniper8's lines


def slabs2(w):
    b.hold("d", after=w + 2)
    b.jump(at=241.9)
    for _ in range(3):
        b.jump(at=x_now() + 4, landed=True)
b.timed(slabs2, until=278.0, waits=b.WAITS, landed=True)
b.done("nui8")
b.report(50)
