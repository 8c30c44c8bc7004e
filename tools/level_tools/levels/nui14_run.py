"""The designer's run of nui14: every scroll, no slab stood on too long, no fall."""
from nui_common import make_bot

b = make_bot("nui14")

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
b.jump(at=158.2, landed=True, double=12)  # a double jump off it: Scroll2, down on Sink7
b.release("d", at=164.6)                # down onto Sink7
b.hold("d", at=164.5, landed=True)
b.jump(after=2, double=14)              # and over the wide gap to the rock
b.jump_over(179.0, 182.1, 193.0)        # Bolt2
slabs(212.0, [213.4, 222.4, 231.4, 240.4], 247.0)  # Machines 2 and 3 over the last slabs
b.jump_over(247.0, 249.1, 259.5)        # Bolt3
slabs(260.0, [261.4, 270.4, 279.4], 286.0)  # Machine4 over the last pair
b.jump(at=302.6)                        # up the ridge's steps
b.jump(at=306.8, landed=True, y_min=4.9)
b.jump(at=311.0, landed=True, y_min=7.9)
b.release("d", at=317.2, landed=True, y_min=9.9)  # stand on the loose slab: let down
b.run(b.step + 300)
b.step = next(s for s, p, _, _ in b.trace if s > b.step and p[1] < 7.0)
b.hold("d", after=4)                    # through the passage: Scroll3
b.pass_under(334.5, 356.0)              # out of its mouth and under Machine5
b.release("d", at=360.0, landed=True)


def ferry_and_slabs(w):
    """Board Ferry2 as it comes in, ride it under Machine6, run off its far
    end onto Sink13 and straight on over Sink14 to the rock."""
    b.hold("d", after=w + 2)
    b.jump(at=361.6)
    b.release("d", after=24)
    b.hold("d", at=376.4)
    b.jump(after=0)
    b.jump(at=385.2, landed=True)
    b.jump(at=394.2, landed=True)


b.timed(ferry_and_slabs, until=401.0, waits=range(0, 700, 4), landed=True)
b.shurikens(406.0, n=4)                 # Charger2 on his ledge, from the rock
b.jump(at=407.4)                        # Sink15, then onto the ledge
b.jump(at=415.6, landed=True)
slabs(426.5, [427.2, 436.2, 445.2], 452.0)  # Machine8 over the last slab
b.jump_over(454.0, 456.1, 467.0)        # Bolt4
b.shurikens(467.5, n=4)                 # Bearer1: the stars pass his shield
b.done("nui14")
