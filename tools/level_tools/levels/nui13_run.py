"""The designer's run of nui13: every scroll, every thrower cut down from below his reach, no fall."""
from nui_common import make_bot

b = make_bot("nui13")


def cliff(x):
    """Up a cliff face at x with wall jumps, stopping on its lip."""
    b.climb(at=x - 2.0, jumps=2)
    b.release("d", after=24)


b.hold("d", step=10)
b.jump_over(11.5, 14.6, 26.0)           # Bolt1
cliff(40)
b.shurikens(40.0, n=5)                  # Bomber1, from the lip
b.pass_under(81.5, 90.0)                # Machine1
cliff(96)
b.shurikens(96.0, n=5)                  # Bomber2, from the lip
b.jump(at=123.4)                        # over the gap
b.release("d", at=132.0, landed=True, y_min=7.0)
b.hold("a", after=10)                   # back off the lip, down to the pocket's mouth
b.release("a", at=130.6, direction=-1)
b.hold("d", at=130.7, direction=-1, landed=True, y_min=2.5)
b.release("d", after=3)                 # facing the jar
b.throw(1)
b.hold("d", after=20)
b.release("d", at=135.6)                # Scroll3
b.hold("a", after=2)
b.release("a", at=130.2, direction=-1)
b.jump(after=2, double=16)              # up out of the pocket's mouth
b.hold("d", after=14)
b.release("d", at=132.0, landed=True, y_min=7.0)
b.hold("d", after=2)
b.shurikens(133.2, n=4)                 # Bomber3, across the top
b.release("d", at=170.0, landed=True)   # Bolt2: a double jump over it, Scroll2


def high(w):
    b.hold("d", after=w + 2)
    b.jump(at=174.6, double=12)
b.timed(high, until=186.0, waits=b.WAITS, landed=True)
b.pass_under(188.0, 198.0)              # Machine2
cliff(205)
b.shurikens(205.0, n=5)                 # Bomber4, from the lip
b.pass_under(226.0, 235.0)              # Machine3
cliff(262)
b.shurikens(262.0, n=8)                 # Bearer1, then Bomber5 behind him
b.release("d", at=299.0, landed=True)   # the lip before the slabs


def slabs_and_face(w):
    """Over both slabs, up the face between grenades, Bomber6 cut down at once."""
    b.hold("d", after=w + 2)
    b.jump(at=299.2)
    b.jump(at=306.0, landed=True)
    b.jump(at=315.0, landed=True)
    b.climb(at=325.0, landed=True, jumps=2)
    b.release("d", at=327.3, landed=True, y_min=7.0)
    b.throw(5, every=25)
    b.hold("d", after=10)


b.timed(slabs_and_face, until=340.0, waits=b.WAITS, landed=True, y_min=7.0)
b.release("d", at=355.3, landed=True)   # the lip: wait for the ferry


def ferry_to_face(w):
    b.hold("d", after=w + 2)
    b.jump(at=355.6)
    b.release("d", after=24)
    b.hold("d", at=371.5, landed=True)
    b.climb(after=2, jumps=2)
    b.release("d", after=24)
    b.throw(3)                          # Bomber7, from the lip
    b.hold("d", after=10)


b.timed(ferry_to_face, until=390.0, waits=range(0, 700, 4), landed=True, y_min=7.0)
b.done("nui13")
