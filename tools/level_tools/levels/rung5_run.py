"""The designer's run of rung5: every scroll, every sprayer passed in its rest or jumped, no fall."""
from designer_run import make_bot

b = make_bot("rung5")

b.hold("d", step=10)
b.jump(at=14.5)                        # Sprayer1 on the open
b.wait_rest(29.0)                      # Sprayer2 under the root
b.release("d", at=53.0)                # Scroll1, then back to the root's end
b.hold("a", after=10)
b.jump(at=48.5, direction=-1, double=14)   # up onto the root: Scroll3
b.release("a", at=33.0, direction=-1, y_min=5.0)
b.hold("d", after=10)
b.jump(at=62.5)                        # up the step
b.wait_rest(79.0, on=2.5)              # Sprayer3 and Sprayer4 together
b.stop_and_throw(106.0, n=2)           # Bee1
b.wait_rest(127.0)                     # Sprayer5
b.wait_rest(141.0, pause_first=True)   # the pocket, then Sprayer6
b.jump(at=174.5)                       # onto the first stone
b.hop_and_wait(181.5, 1.5, 0.4)              # Sprayer7
b.jump(at=187.6)                       # on to the second stone
b.hop_and_wait(193.5, 1.5, 0.4, pause_first=True) # Sprayer8
b.jump(at=199.6)                       # on to the third
b.hop_and_wait(205.5, 1.5, 0.4)        # Sprayer9
b.jump(at=211.5, double=14)            # high over the last gap: Scroll2
b.jump(at=243.5)                       # up the step
b.stop_and_throw(255.0, n=2)           # Sniper1 down the tunnel
b.wait_rest(257.0)                     # Sprayer10
b.jump(at=280.5)                       # Pillar1
b.wait_rest(293.0, on=2.5)             # Sprayer11
b.wait_rest(304.0, on=2.5, pause_first=True) # Sprayer12
b.wait_rest(312.0, on=2.5)             # Sprayer13
b.close(gate_x=333.5)
