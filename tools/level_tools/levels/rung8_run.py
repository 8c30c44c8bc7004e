"""The designer's run of rung8: every scroll, every marksman, bee and flyer dealt with, every fountain and sprayer passed, no fall."""
from designer_run import make_bot

b = make_bot("rung8")

b.hold("a", step=10)                   # back behind the start
b.jump(step=10, double=14)             # up onto the branch: Scroll3
b.release("a", step=44)
b.hold("d", after=50)
b.jump(at=10.5)                        # the root and Sniper1's trench
b.jump(at=22.5)                        # Pillar1
b.stop_and_throw(29.5)                 # Bee1
b.wait_rest(39.0)                      # Sprayer1 under the root
b.stomp_on(79.0, 824, 11)              # Fly1 over the gap, on through Archer1's line
b.meet_dragon(116.0, "Dragon1", 125)
b.jump(at=132.5)                       # onto the first stone
b.hop_and_wait(139.5, 1.5, 0.4)        # Sprayer2
b.jump(at=145.6)                       # on to the second stone
b.hop_and_wait(151.5, 1.5, 0.4, pause_first=True) # Sprayer3
b.jump(at=157.6)                       # on to the third
b.hop_and_wait(163.5, 1.5, 0.4)        # Sprayer4
b.jump(at=169.5, double=14)            # high over the last gap: Scroll2
b.stop_and_throw(184.0)                # Sniper2
b.jump(at=197.5)                       # up the first terrace
b.jump(at=202.5)                       # Pillar2
b.stop_and_throw(209.0, n=2)           # Bee2
b.jump(at=218.0)                       # up the second
b.jump(at=226.5)                       # Pillar3
b.jump(at=246.5)                       # the root and Sniper3's trench
b.wait_rest(261.0)                     # Sprayer5 under the root
b.wait_rest(272.5, pause_first=True)   # the pocket, then Sprayer6
b.stomp_on(291.0, 2787, 11)            # Fly2 over the last gap
b.jump(at=318.5)                       # Pillar4, through Archer2's line
b.close(gate_x=343.5)
