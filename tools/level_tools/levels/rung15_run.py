"""The designer's run of rung15: every scroll, every act cleared, no fall."""
from designer_run import make_bot
from rung9_kit import JET, VENT, after_burst
from rung4_kit import sprayer_open

b = make_bot("rung15")
FUSE = 190  # steps from the shuriken to past a keg's blast

b.hold("d", step=10)
b.jump(at=15.5)                       # Cage1
b.jump(at=29.4, y_min=1.5)            # up to the gunman's terrace
b.shurikens(37.0, n=2)                # Sniper1, from below his line's end
b.jump(at=47.4, y_min=4.5)            # up to the top terrace
# Archer1's line falls on the terrace's end: run through it and drop.
b.release("d", at=86.0, landed=True)  # Sprayer1
b.hold("d", step=sprayer_open(2.0, 0.5, b.step))
# Bee1 wakes over the pillar and follows too slowly: outrun it.
b.jump(at=104.5)                      # Pillar1
b.release("d", at=118.0, landed=True) # Sprayer2
b.hold("d", step=sprayer_open(1.6, 0.4, b.step))
b.shurikens(124.5, n=2)               # Bee2
b.release("d", at=155.6, landed=True) # the gorge's lip: drop to the ledge
b.hold("d", after=10)
b.release("d", at=156.6)
b.hold("a", after=30)                 # Scroll3 under the lip
b.release("a", after=12)
b.hold("d", step=after_burst(VENT, b.step, speed=0.7))
b.jump(after=2)                       # up out of the gorge onto the first stone
b.jump(at=165.4, y_min=2.0)           # off the first vent's top to the second stone
b.jump(at=174.4, y_min=1.7, landed=True, double=14)  # high over the last gap: Scroll2
b.release("d", at=192.0, landed=True) # the jets' row
b.hold("d", step=after_burst(JET, b.step))
b.shurikens(213.0, n=4)               # Sword1
b.shurikens(252.0, n=2)               # the health dragon: its life drops on the path
b.release("d", at=261.5, landed=True) # Keg1 opens Door1 and takes Bomber1
b.throw(1)
b.hold("d", after=FUSE)
b.jump(at=283.4)                      # the stair
b.jump(at=299.4, y_min=4.5)
b.shurikens(301.5, n=2)               # Sniper2, from the lip below his line
b.jump(at=327.5)                      # Cage2
b.close(extra=400, every=20, worlds=("rung", "nui"))
