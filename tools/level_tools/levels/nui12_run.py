"""The designer's run of nui12: every scroll, every guard cut down from the ledge before his, no fall."""
from nui_common import make_bot

b = make_bot("nui12")

b.hold("d", step=10)
b.shurikens(12.0, n=4)                  # Bearer1, on open ground
b.shurikens(29.4, n=4)                  # Charger1, across the gap
b.jump(at=29.6)
b.shurikens(45.4, n=4)                  # Bearer2
b.jump(at=45.6)
b.jump_over(67.5, 70.6, 80.0)           # Bolt1
b.shurikens(83.4, n=4)                  # Bearer3
b.jump(at=83.6)
b.shurikens(99.4, n=4)                  # Charger2, over the gap
b.jump(at=99.6)
b.jump(at=115.4, landed=True, double=12)  # Scroll1, then high over the gap: Scroll2
b.pass_under(133.5, 142.0)              # Machine1
b.shurikens(149.4, n=4)                 # Bearer4
b.jump(at=149.6)
b.jump(at=163.6)
b.shurikens(168.5, n=4)                 # Charger3
b.jump_over(183.5, 186.6, 196.0)        # Bolt2
b.jump(at=204.8)                        # onto the sinking slab
b.jump(at=212.0, landed=True)           # and off it onto the pillar
b.shurikens(224.5, n=4)                 # Charger4, from the pillar
b.jump(at=224.8)
b.jump(at=239.6)                        # over to the road
b.climb(at=250.0, jumps=3)              # up the column's face
b.release("d", after=24)
b.shurikens(253.6, n=4)                 # Bearer5, from the column's top
b.jump(at=254.6, landed=True, y_min=7.5)
b.release("d", at=274.0, landed=True)   # down off the high ledge; the door behind
b.hold("a", after=4)
b.release("a", after=2)
b.throw(2)                              # the door breaks: the den
b.hold("a", after=10)
b.release("a", at=267.0, direction=-1)  # Scroll3
b.hold("d", after=4)
b.release("d", at=287.2, landed=True)   # the lip: wait for the ferry


def shoot_from_ferry(w):
    """Board, stand, throw at Charger5 as the ferry nears his ledge, jump off."""
    b.hold("d", after=w + 2)
    b.jump(at=287.6)
    b.release("d", after=24)
    b.call("btnFi.Button.Press", at=300.0, landed=True)
    b.call("btnFi.Button.Release", after=3)
    b.throw(3)
    b.hold("d", after=4)
    b.jump(after=0)


b.timed(shoot_from_ferry, until=308.0, waits=range(0, 700, 4), landed=True)
b.shurikens(315.4, n=4)                 # Bearer6, from Charger5's ledge
b.jump(at=315.6)
b.release("d", at=323.5, landed=True)   # short of Machine2


def under_machine(w):
    b.hold("d", after=w + 2)
    b.jump(at=331.5)


b.timed(under_machine, until=338.0, waits=b.WAITS, landed=True)
b.done("nui12")
