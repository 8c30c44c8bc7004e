"""The designer's run of truc9: every scroll, over every plate and under every beam, no fall."""
from designer_run import make_bot

b = make_bot("truc9")
b.hold("a", step=10)                  # behind the start: the ledge and Scroll3
b.jump(at=1.0, direction=-1, double=16)
b.release("a", at=-3.0, direction=-1)
b.hold("d", after=30)
b.jump(at=15.8)                       # Spikes1
b.jump(at=34.8)                       # Spikes2 (Log1 is run under)
b.jump(at=41.8)                       # Spikes3
b.jump(at=59.4)                       # the pit
b.jump(at=81.0, double=16)            # onto the shelf
b.jump(at=90.8, y_min=6.5)            # Spikes4 on the shelf
b.jump(at=112.8)                      # Spikes5
b.jump(at=139.4)                      # the pit
b.jump(at=152.8)                      # Spikes6
b.jump(at=167.8)                      # Spikes7
b.jump(at=191.8)                      # Spikes8, clear of Log7
b.jump(at=203.0, double=14)           # Spikes9 and Spikes10 in one leap
b.jump(at=220.8)                      # Spikes11, clear of Log9
b.shurikens(244.0, n=4)               # Soldier1
b.close()
