"""The designer's run of nui6: every scroll, every pair of dangers, no fall."""
from nui_common import make_bot

b = make_bot("nui6", watch=["FlyBoss1.position", "FlyBoss2.position"])

b.hold("d", step=10)
b.jump_over(11.5, 14.6, 24.0)                 # Bolt1
b.release("d", at=24.5, landed=True)          # the slabs under Bomber1's arc


def slabs(w):
    b.hold("d", after=w + 2)
    b.hops(26.9, 4)
    b.release("d", at=63.0, landed=True)
    b.throw(3, every=25)                      # Bomber1, at his feet
    b.hold("d", after=20)
b.timed(slabs, until=72.0, waits=b.WAITS, landed=True)
b.release("d", at=78.8, landed=True)          # Ferry1 under Machine1 to Charger1's island


def ferry(w):
    b.hold("d", after=w + 2)
    b.jump(at=79.3)
    b.release("d", after=24)
    b.hold("d", at=99.5)
    b.jump(after=0)
    b.dash(after=44)                          # through Charger1 just before landing
    b.jump(at=118.6, landed=True)
b.timed(ferry, until=124.5, waits=range(0, 700, 4), landed=True)
b.release("d", at=126.0, landed=True)         # the cliff: Machine2 on its lip, Bearer1


def cliff(w):
    b.hold("d", after=w + 2)
    b.climb(at=129.8, jumps=3)
    b.release("d", at=137.0, landed=True, y_min=8.5)
    b.throw(3, every=25)
    b.hold("d", after=20)
b.timed(cliff, until=148.5, waits=b.WAITS, landed=True)
b.release("d", at=149.6, landed=True)         # down onto the shelf under the lip: a bag
b.hold("d", after=6)
b.release("d", after=5)
b.hold("d", after=50)                         # once down on the shelf
b.jump(at=152.2, landed=True)                 # up to the road
b.release("d", at=164.0, landed=True)         # the slabs under Machine3


def last(w):
    b.hold("d", after=w + 2)
    b.hops(166.9, 3)
b.timed(last, until=194.0, waits=b.WAITS, landed=True)
b.release("d", at=194.5, landed=True)         # Charger2


def charger(w):
    b.hold("d", after=w + 2)
    b.dash(at=196.5)
b.timed(charger, until=212.0, waits=b.WAITS, landed=True)


def flyer(name, stop, back_to, again, until, first=10, second=12):
    """Stand at `stop` by a step until the flyer comes close, jump straight
    up as it comes under, double-jump back onto the step on the bounce, turn
    and cut the young down as they come up over its lip; walk on to `again`,
    where the far young wake, and cut them down too."""
    b.release("d", at=stop, landed=True)
    here = b.x_now()
    b.wait_for(f"{name}.position", lambda p: p[0] < here + 2.6)

    def plan(w):
        b.jump(after=w)
        b.jump(after=44)
        b.hold("a", after=2)
        b.release("a", at=back_to, direction=-1, landed=True)
        b.tap("d", hold=2, after=2)
        b.throw(first, every=25)
        b.hold("d", after=10)
        b.release("d", at=again)
        b.throw(second, every=25)
        b.hold("d", after=10)
    b.timed(plan, until=until, waits=range(20, 44, 1), landed=True)


b.jump(at=222.6)                              # onto the step
b.release("d", at=226.4, landed=True, y_min=5.5)
s = b.jump(after=24, double=8)                # up to the odd jar's ledge
b.hold("d", step=s + 10)
b.release("d", at=231.4, y_min=9.0)
b.release("d", at=231.4, landed=True, y_min=9.5)
b.throw(1)                                    # the odd jar: Scroll3
b.hold("d", after=30)
b.release("d", at=235.2)                      # drop straight down onto the step
b.hold("d", after=40)
b.release("d", at=237.6)                      # and down off its end, by its foot
flyer("FlyBoss1", 237.0, 231.0, 232.2, 250.0)  # the crowned flyer by a step
b.jump(at=273.0)                              # onto the narrower step
flyer("FlyBoss2", 282.2, 277.5, 278.5, 288.0)  # the second, under Bomber2's reach
b.onto_post(290.0, 295.6, 5, 300.4, 312.0)    # Bomber2 on his post
b.done("nui6")
b.report(50)
