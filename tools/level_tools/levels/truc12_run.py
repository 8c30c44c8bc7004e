"""The designer's run of truc12: every scroll, up every cliff and over every gap, no fall."""
from designer_run import make_bot

b = make_bot("truc12")
b.hold("d", step=10)
b.climb(at=22.0, jumps=3)             # the first cliff
b.jump(at=31.6, y_min=7.5)            # Spikes1
b.shurikens(38.0, n=4, y_min=7.5)     # Bearer1
b.jump(at=59.4, double=16)            # the dash gap: a double jump falls short of the far
b.release("d", at=72.6)               # lip, onto the hidden step below it: Scroll3
b.hold("d", at=72.5, landed=True)
b.jump(after=1, double=16)            # up onto the far lip
b.climb(at=98.0, jumps=3)             # the chimney: Scroll2 on top
b.shurikens(109.0, n=4)               # Bearer2, back on the road
b.climb(at=121.0, jumps=3)            # the high road's cliff
b.jump(at=129.6, y_min=8.5)           # Spikes2
b.jump(at=135.6, y_min=8.5)           # Spikes3
b.jump(at=153.4, double=16)           # down across the wide gap
b.shurikens(172.0, n=4)               # Soldier1
b.shurikens(185.0, n=4)               # Bearer3
b.close()
