"""The designer's run of truc11: every scroll, every ride, no fall."""
from designer_run import make_bot

b = make_bot("truc11")


def ride(name, edge, board, off, near, far):
    """Wait at the edge for the platform to come (x <= near), step on, ride until x >= far;
    with off, hop off onto the far side."""
    b.release("d", at=edge, landed=True)
    b.wait_for(f"{name}.position", lambda p: p[0] <= near)
    b.hold("d")
    b.release("d", at=board)
    b.wait_for(f"{name}.position", lambda p: p[0] >= far)
    b.hold("d")
    if off:
        b.jump(after=1)


b.hold("d", step=10)
ride("Raft1", 29.0, 31.2, None, 31.8, 44.2)
for x in (64.3, 70.3, 76.3):           # the slabs over the dip
    b.jump(at=x)
ride("Ferry1", 91.2, 93.2, None, 94.0, 103.2)
ride("Ferry2", 108.2, 110.2, None, 111.0, 118.2)
# The lift: step on at the bottom, off at the top onto the high ledge.
b.release("d", at=121.5, landed=True)
b.wait_for("Lift1.position", lambda p: p[1] <= 4.0)
b.hold("d")
b.jump(after=1)                        # onto the lift as it comes down
b.release("d", at=124.0)
b.wait_for("Lift1.position", lambda p: p[1] >= 8.0)
b.hold("d")
b.jump(after=1)                        # off the lift onto the high ledge
b.release("d", at=148.0)               # onto Sink2: ride it down
b.wait_for("#Player.position", lambda p: p[1] < -0.1)
b.hold("d")
b.release("d", at=151.2)               # Scroll3 on the hidden ledge
b.jump(after=10, double=16)            # straight up, then over onto Sink3
b.hold("d", after=-4)
b.release("d", at=155.6)
b.hold("d", at=155.5, landed=True)
b.jump(at=158.4)                       # the gap to the ground
ride("Ferry3", 171.2, 173.2, True, 174.0, 183.5)
b.shurikens(188.0, n=4)                # Soldier1
b.close()
