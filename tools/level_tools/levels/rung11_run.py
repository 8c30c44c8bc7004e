"""The designer's run of rung11: every scroll, every jet passed in its rest, no fall."""
from designer_run import make_bot
from rung9_kit import JET, VENT, after_burst

b = make_bot("rung11")


def wait(rhythm, stop, key="d", delay=0.0, speed=1.0):
    """Stop at x, wait for the fire ahead to finish a burst, run on."""
    b.release(key, at=stop, landed=True)
    b.hold(key, step=after_burst(rhythm, b.step, speed=speed, delay=delay))


def land_and_wait(rhythm, stop, key="d", speed=1.0):
    """Let go in the air over x (landing short of the fire), go after its next burst."""
    b.release(key, at=stop)
    b.hold(key, step=after_burst(rhythm, b.step + 25, speed=speed))


b.hold("d", step=10)
wait(JET, 31.0)                       # Jet2 at rest
b.jump(at=42.6)                       # onto the first bough
land_and_wait(JET, 46.0)              # short of Jet3; past it in its rest
b.jump(at=51.4)                       # up to the second bough
land_and_wait(JET, 55.0)              # short of Jet4
b.jump(at=60.6)                       # over the gap to the terrace
b.shurikens(73.0, n=4)                # Sword1
b.release("d", at=88.0, landed=True)  # down off the terrace: back into the hollow
b.hold("a", after=10)
b.release("a", at=71.0, direction=-1) # Scroll3 and the bag
b.hold("d", after=10)
wait(JET, 98.0)                       # Jet5 at rest
b.jump(at=99.6)                       # to the log
b.jump(at=112.4, y_min=1.5, double=14)  # over Jet6, high: Scroll2
wait(JET, 144.5, speed=1.25)          # Jet7 and Jet8 at rest, then through the line
b.jump(at=167.4)                      # up the roots
b.jump(at=172.4, y_min=4.5)           # Vent1
wait(JET, 182.5)                      # Jet9 at rest
b.jump(at=191.4)                      # Cage1
b.jump(at=199.4, y_min=4.5)           # the gap
wait(JET, 222.0)                      # Jet10-12 rest together: run the row
b.shurikens(243.0, n=4)               # Sword2
b.close(extra=400, every=20)
