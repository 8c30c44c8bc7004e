"""The designer's run of nui14: every scroll, no slab stood on too long, no fall."""
from nui_common import NuiBot

b = NuiBot("nui14", header="nui14 from --scene nui14 to the exit gate with all three scrolls.\n"
           "Written by tools/level_tools/levels/nui14_run.py; 0.02 s steps.")

b.hold("d", step=10)
b.jump(at=21.4)                         # the hollow's slabs
b.jump(at=30.4, landed=True)
b.jump(at=39.4, landed=True)


def slabs(stop, first, until, double=None):
    """Wait on the rock, then cross a chain of slabs without stopping, jumping
    from each as it is landed on (first: the take-off x of each jump)."""
    b.release("d", at=stop, landed=True)

    def plan(w):
        b.hold("d", after=w + 2)
        for i, x in enumerate(first):
            b.jump(at=x, landed=i > 0, double=double if i == len(first) - 1 else None)
    b.timed(plan, until=until, waits=b.WAITS, landed=True)


slabs(62.0, [63.4, 72.4, 81.4, 90.4], 97.0)   # Machine1 at rest over its slab
b.shurikens(111.0, n=4)                 # Charger1, across the gap
b.jump(at=111.4)                        # onto his ledge, then over the next gap
b.jump(at=128.4)
b.jump(at=149.4)                        # onto Sink6
b.jump(at=158.2, landed=True, double=12)  # a double jump off it: Scroll2
b.release("d", at=164.8)                # land on Sink7 and ride it down
b.run(b.step + 600)                     # the slab's bottom
b.step = next(s for s, p, _, _ in b.trace if s > b.step and p[1] < 0.0)
b.hold("d", after=2)                    # onto the hidden shelf: Scroll3
b.jump(at=172.0, double=14)             # up to the far rock
b.jump_over(179.0, 182.1, 193.0)        # Bolt2
slabs(212.0, [213.4, 222.4, 231.4, 240.4], 247.0)  # Machines 2 and 3 over the last slabs
b.jump_over(247.0, 249.1, 259.5)        # Bolt3
slabs(260.0, [261.4, 270.4, 279.4], 286.0)  # Machine4 over the last pair
b.shurikens(289.0, n=4)                 # Bearer1: the stars pass his shield
b.done("nui14")
