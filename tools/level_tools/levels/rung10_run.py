"""The designer's run of rung10: every scroll, every vent crossed at rest, no fall."""
from designer_run import make_bot
from rung9_kit import VENT, after_burst

b = make_bot("rung10")


def wait_vent(stop, key="d", delay=0.0, speed=1.0):
    """Stop at x, wait for the vent ahead to finish a burst, run on."""
    b.release(key, at=stop, landed=True)
    b.hold(key, step=after_burst(VENT, b.step, speed=speed, delay=delay))


b.hold("d", step=10)
b.release("d", at=44.5)               # off the bridge's end into the hollow
b.hold("a", after=30)
b.release("a", at=39.0, direction=-1) # Scroll3, beside the vent
b.hold("d", after=10)
b.jump(at=44.0)                       # out of the hollow
b.jump(at=52.5)                       # Vent2
b.jump(at=61.4)                       # up the terrace
wait_vent(71.0)                       # under the roots: Vent3 at rest
b.jump(at=76.8)                       # over its lip
wait_vent(107.0, speed=0.7)           # the stones' vents rest together
b.jump(at=109.3)                      # onto the first stone
b.jump(at=119.2, y_min=4.0)          # the second
b.jump(at=130.2, y_min=4.0, double=14)  # off to the far side, high: Scroll2
b.jump(at=154.3)                      # Vent6
b.jump(at=163.2, y_min=1.5)           # up the step
b.jump(at=169.5, y_min=4.5)           # Vent7
b.jump(at=177.6, y_min=4.5)           # up the top step
b.shurikens(189.5, n=2)               # Archer1, from the end of his line
b.jump(at=218.5)                      # Vent8
b.jump(at=228.0, y_min=1.5)           # Cage1
b.jump(at=237.6, y_min=1.5)           # Vent9
wait_vent(249.0)                      # under the roots: Vent10 at rest
b.jump(at=251.6)
wait_vent(258.0)                      # the pocket: Vent11 at rest
b.jump(at=260.6)
b.shurikens(268.5, n=4)               # Sword1
b.close(extra=400, every=20)
