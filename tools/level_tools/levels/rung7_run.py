"""The designer's run of rung7: every scroll, every mother stomped and her brood outrun, no fall."""
from designer_run import make_bot

b = make_bot("rung7")

b.hold("d", step=10)
b.jump(at=13.0)                        # onto Fly1
b.stomp_on(29.0, 225, 12)              # Fly2 over the first wide gap, then on
b.jump(at=68.5)                        # up the roots
b.jump(at=76.0)
b.jump(at=84.5)
b.stop_and_throw(89.0, n=2)            # Bee1
b.stomp_on(124.5, 896, 8)              # Fly3 over the widest gorge; early: Scroll2
b.stomp_on(179.5, 1228, 10)            # Fly5 over the next
b.release("d", at=199.0, landed=True)  # back off the lip onto the ledge: Scroll3
b.hold("a", after=5)
b.release("a", at=195.3, direction=-1)  # drop straight down
b.hold("d", after=45)
b.jump(after=4, double=14)             # up onto the bank again
b.stop_and_throw(204.0, n=1)           # Sniper1
b.jump(at=232.5)                       # Pillar1
b.wait_rest(247.0)                     # Sprayer1 under the root
b.wait_rest(259.5, pause_first=True)   # the pocket, then Sprayer2
b.stomp_on(284.0, 2222, 10)            # Fly6 over the last gap
b.jump(at=312.5)                       # Pillar2, through Archer1's line
b.close(gate_x=347.5)
