"""The designer's run of truc14: every scroll, down every shaft and up the next, no fall."""
from designer_run import make_bot

b = make_bot("truc14")


def down(edge):
    """Step off the lip at x edge and let go: a straight drop, no slide down the far wall."""
    b.release("d", at=edge)
    b.hold("d", at=edge, landed=True)


b.hold("d", step=10)
down(19.8)                            # the first shaft
b.shurikens(33.0, n=1)                # Jar1 in the tunnel
b.climb(at=43.0, jumps=3)             # up the far face: Scroll1 on top
b.shurikens(53.0, n=4)                # Rifle1
down(69.8)
b.shurikens(72.0, n=4)                # Guard1, from the foot of the second shaft
b.climb(at=99.0, jumps=3)
b.release("d", at=116.3)              # the narrow shaft: check the run, drop straight in
b.tap("a", hold=6, after=1)
b.hold("d", at=116.0, landed=True)    # the hidden tunnel: Scroll3
b.climb(at=145.0, jumps=3)
down(161.8)
b.shurikens(164.0, n=4)               # Charger1
b.shurikens(192.0, n=1)               # Jar2, in the spur past the lift: Scroll2
b.release("d", at=207.0)
b.hold("a", after=2)                  # back to the lift
b.release("a", at=192.5, direction=-1)
b.wait_for("Lift1.position", lambda p: p[1] <= 2.9)
b.hold("a")
b.jump(after=1)                       # onto the lift at its foot
b.release("a", at=189.3, direction=-1)
b.wait_for("Lift1.position", lambda p: p[1] >= 9.6)
b.hold("d")
b.jump(after=1)                       # off at the top
b.jump(at=217.6, y_min=9.5)           # slab to slab: they sink under you
b.jump(at=223.6, y_min=9.0)
b.shurikens(227.0, n=4)               # Bearer1
b.close()
