"""The designer's run of nui5: every scroll, every thrower cut down, no fall."""
from nui_common import make_bot

b = make_bot("nui5")

b.hold("d", step=10)
b.onto_post(15.0, 21.6, 5, 26.4, 32.0)        # Bomber1 on his post
b.up_the_face(33.0, 38.8, 3, 8, 41.0, 57.0)   # the first cliff: Bomber2
b.hold("d", at=62.5)                          # Scroll1, then down into the valley
b.release("d", at=63.5, landed=True)
b.hold("a", after=2)                          # back into the cave: Scroll3
b.release("a", at=52.4, direction=-1)
b.hold("d", after=6)
b.pass_under(64.0, 71.0)                      # Machine1
b.climb(at=73.0, jumps=4)                     # up the column: Scroll2
b.jump(at=75.6, landed=True, y_min=9.5)       # over to the second cliff
b.release("d", at=86.0, landed=True, y_min=10.5)
b.throw(3, every=25)                          # Bomber3
b.hold("d", after=20)
b.up_the_face(120.0, 126.8, 3, 7, 129.0, 144.0)  # the lower cliff: Bomber4
b.release("d", at=144.5, landed=True)
b.up_the_face(144.5, 145.6, 1, 10, 151.5, 170.0, n=4)  # over the gap, up the high cliff: Bomber6
b.up_the_face(175.0, 182.8, 2, 6, 186.0, 200.0)  # the lower tier: Bomber8
b.up_the_face(200.0, 200.8, 2, 10, 204.0, 219.0)  # the higher tier: Bomber9
b.ferry(226.8, 227.3, 245.5, 252.0)           # Ferry1 over the staked pit
b.onto_post(256.0, 256.6, 9, 261.4, 270.0)    # Bomber10 on his post
R = 96                                        # the gate road
b.onto_post(184.0 + R, 190.8 + R, 5, 195.6 + R, 198.0 + R)  # Bomber5 on his post
b.onto_post(198.0 + R, 199.4 + R, 8, 203.8 + R, 214.0 + R)  # and up to Bomber7's
b.done("nui5")
b.report(50)
