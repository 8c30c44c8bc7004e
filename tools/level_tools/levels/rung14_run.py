"""The designer's run of rung14: every scroll, every keg blown from a safe distance, no fall."""
from designer_run import make_bot
from rung9_kit import JET, VENT, after_burst

b = make_bot("rung14")
FUSE = 190  # steps from the shuriken to past the keg's blast


def blast(stop, n=1, key="d"):
    """Stop at x, throw n shurikens (the last one breaks the keg), wait out the fuse."""
    b.release(key, at=stop, landed=True)
    b.throw(n)
    b.hold(key, after=FUSE)


b.hold("d", step=10)
blast(13.0)                           # Keg1 opens Door1
blast(31.0, n=3)                      # Door2, then Keg2: Door3 and Sword1
b.shurikens(64.0, n=2)                # under the log: Door4, the hollow's mouth
b.shurikens(82.0, n=1)                # OddJar: Scroll3
b.release("d", at=93.0)               # the bag
b.hold("a", after=10)
b.release("a", at=60.5, direction=-1) # back out from under the log
b.hold("d", after=10)
b.jump(at=61.0)                       # onto the log
b.jump(at=67.6, y_min=3.5)            # up to the terrace
blast(118.0)                          # Keg3: the post
b.jump(at=130.8, double=12)           # the branch: Scroll2
b.jump(at=162.5)                      # Vent1
blast(172.0)                          # Keg4 opens Door5
b.release("d", at=183.0, landed=True) # Jet1 behind it
b.hold("d", step=after_burst(JET, b.step))
b.jump(at=199.6)                      # the stones
b.jump(at=208.6, y_min=1.5)
b.jump(at=217.6, y_min=1.5)           # and over Cage1
b.jump(at=241.6)                      # up the stair
b.release("d", at=248.0, landed=True) # Keg5 at the thrower's feet
b.throw(1)
b.hold("a", after=4)                  # keep moving till it blows
b.release("a", at=236.0, direction=-1)
b.hold("d", after=120)
b.jump(at=241.6)
b.shurikens(267.0, n=5)               # Door7, then Archer1 in the hut
b.close(extra=400, every=20)
