"""The designer's run of nui10: every scroll, every thrower and charger cut down."""
from nui_common import make_bot

b = make_bot("nui10")

b.hold("d", step=10)
b.up_the_face(23.0, 28.8, 3, 8, 31.0, 49.0)   # the first cliff: Bomber1, then Scroll1
b.shurikens(51.5, n=4)                        # Charger1 on the narrow ledge
b.jump(at=53.2)                               # over the gap to his ledge
b.jump(at=64.2)                               # the high slabs to the hollow cliff
b.jump(at=70.0, landed=True, y_min=7.0)
b.jump(at=79.0, landed=True, y_min=7.0)
b.release("d", at=100.6, landed=True)         # down to the road, back under the cliff: Scroll3
b.hold("a", after=2)
b.release("a", at=89.8, direction=-1)
b.hold("d", after=6)
b.pass_under(104.0, 111.0)                    # Machine1
b.onto_post(115.0, 121.6, 5, 126.4, 132.0)    # Bomber2 on his post
b.climb(at=136.0, jumps=4)                    # up the column: Scroll2
b.jump(at=138.6, landed=True, y_min=9.5)      # over to the high cliff
b.release("d", at=149.0, landed=True, y_min=10.5)
b.throw(3, every=25)                          # Bomber3
b.hold("d", after=20)
b.shurikens(175.0, n=4)                       # Charger2 on the last ledge
b.jump(at=175.4)
b.jump(at=185.0, y_min=9.5)                   # the slabs at the heights to the last cliff
b.jump(at=192.0, landed=True, y_min=9.0)
b.jump(at=201.0, landed=True, y_min=9.0)
b.release("d", at=209.5, landed=True, y_min=10.5)
b.throw(3, every=25)                          # Bomber4
b.hold("d", after=20)
b.pass_under(232.5, 239.5)                    # Machine2
b.pass_under(239.5, 245.0)                    # Machine3
b.ferry(248.5, 249.1, 261.6, 268.0)           # Ferry1 over the last drop
b.done("nui10")
b.report(50)
