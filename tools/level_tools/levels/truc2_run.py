"""The designer's run of truc2: every scroll, no fall."""
from designer_run import make_bot

b = make_bot("truc2")
b.hold("d", step=10)
b.climb(at=16.0, jumps=3)            # the first wall
b.jump(at=63.0)                      # out of the hidden ledge (dropped onto from x 60)
b.climb(at=72.0, jumps=3)            # the taller wall
b.jump(at=89.0)                      # over the gorge to the stepping stone
b.climb(at=106.0, jumps=2)           # onto the walkway above the yard
b.climb(at=134.0, jumps=2)           # the chimney wall: Scroll2 on its top
b.climb(at=141.5, landed=True, jumps=2)  # onto the low wall
b.jump(at=145.0)                     # the last pit
b.climb(at=166.0, jumps=3)           # up to the gate
b.close(every=50)
