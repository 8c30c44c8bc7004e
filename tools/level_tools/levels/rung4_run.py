"""The designer's run of rung4: every scroll, every pillar jumped, the bee and the gunman cut down, no fall."""
from designer_run import make_bot

b = make_bot("rung4")

b.hold("d", step=10)
b.jump(at=12.5)                        # Pillar1
b.jump(at=26.5)                        # Pillar2
b.jump(at=36.5)                        # Pillar3
b.jump(at=46.5)                        # Pillar4 onto the step: Scroll1
b.jump(at=75.0, double=14)             # up onto the terrace over Pillar5
b.jump(at=95.0)                        # off the lip, past Pillar6
b.stop_and_throw(105.0, n=2)           # Bee1
# run off into the dip: Scroll3
b.jump(at=126.8, double=14)            # out up the step
b.jump(at=149.0)                       # onto the first stone
b.jump(at=158.3)                       # Pillar7 and the gap behind it
b.jump(at=169.3)                       # Pillar8 and its gap
b.jump(at=180.3)                       # Pillar9 and its gap
b.jump(at=192.0, double=14)            # high over the last gap: Scroll2
b.jump(at=214.5)                       # Pillar10
b.jump(at=223.5)                       # up the step
b.stop_and_throw(228.0, n=1)           # Sniper1
b.jump(at=244.5)                       # Pillar11
b.jump(at=253.0)                       # up the step
b.jump(at=276.5)                       # Pillar12 on the high root
b.stop_and_throw(288.5, n=2)           # Bee2
b.jump(at=298.5)                       # Pillar13
b.jump(at=316.5)                       # Pillar14
b.jump(at=326.5)                       # Pillar15
b.jump(at=336.5)                       # Pillar16
b.close(gate_x=355.5)
