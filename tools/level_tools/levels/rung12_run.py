"""The designer's run of rung12: every scroll, every door broken, no fall."""
from designer_run import make_bot
from rung9_kit import JET, after_burst

b = make_bot("rung12")

b.hold("d", step=10)
b.shurikens(15.0, n=2)                # Door1: crack, break
b.shurikens(35.0, n=5)                # Door2, then Sword1 behind it
b.jump(at=56.4)                       # up the step
b.jump(at=64.4, y_min=3.5)            # and the next
b.release("d", at=78.8)               # off the bridge's end, down into the dell
b.hold("a", after=40)
b.release("a", at=75.5, direction=-1) # step back from the door
b.hold("d", after=10)
b.shurikens(76.5, n=2)                # Door3, in the dell's far side
b.release("d", at=92.5)               # Scroll3 and the bag
b.hold("a", after=10)
b.release("a", at=79.6, direction=-1, landed=True)  # under the gap
b.jump(after=4, double=14)            # straight up out of the dell
b.hold("d", after=10)                 # and onto the far bank
b.shurikens(111.0, n=2)               # Door4, on the stump across the gap
b.jump(at=111.6)
b.jump(at=121.2, y_min=5.5, double=16)  # high over the second gap: Scroll2
b.shurikens(161.0, n=2)               # Door5
b.release("d", at=166.0, landed=True) # Jet1 behind it
b.hold("d", step=after_burst(JET, b.step))
b.shurikens(178.0, n=2)               # Door6
b.shurikens(192.0, n=2)               # Door7
b.shurikens(225.0, n=5)               # Door8, then Archer1 in the hut
b.jump(at=243.4)                      # Cage1
b.shurikens(255.0, n=5)               # Door9, then Sword2
b.close(extra=400, every=20)
