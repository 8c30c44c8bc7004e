"""The designer's run of rung6: every scroll, all four dragons' gourds caught, the marksmen cut down or jumped, no fall."""
from designer_run import make_bot

b = make_bot("rung6")

b.hold("d", step=10)
b.meet_dragon(16.0, "Dragon1", 25)
b.jump(at=52.5)                        # the root and Sniper1's trench
b.jump(at=67.0, double=14)             # up the first terrace
b.stop_and_throw(80.0)                 # Archer1
b.jump(at=88.0, double=14)             # up the second
b.meet_dragon(97.0, "Dragon2", 104)
b.stop_and_throw(104.0)                # Archer2
b.jump(at=116.0)                       # onto the root
b.release("d", at=120.5)               # drop into the well: Scroll3
b.hold("d", after=20)
b.jump(at=122.5, landed=True, double=14)   # out of the well
b.jump(at=148.0, double=14)            # high over the near lip (Scroll2), onto the log
b.release("d", at=157.0)               # let go over the log
b.meet_dragon(157.0, "Dragon3", 172)
b.jump(at=160.0)                       # to the far bank, onto the gourd
b.meet_dragon(179.0, "Dragon4", 188)
b.jump(at=198.0)                       # root and Sniper2's trench
b.jump(at=210.5)                       # Pillar1
b.stop_and_throw(228.0, n=2)           # Bee1
b.jump(at=241.0)                       # up the step
b.stop_and_throw(248.0)                # Sniper3
b.jump(at=260.5, double=16)            # the gap, Fly1 over it
b.jump(at=276.5)                       # Pillar2
b.jump(at=296.0)                       # root and Sniper4's trench
b.close(gate_x=329.5)
