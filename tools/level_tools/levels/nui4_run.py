"""The designer's run of nui4: every scroll, every guard of the ledges beaten."""
from nui_common import make_bot

b = make_bot("nui4", watch=["Charger2.position", "Charger5.position"])

COOL = 810      # the dash's cooldown (16 s at the first upgrade level), in steps
last = [-COOL]


def rested():
    """Stand still until the dash is ready again."""
    b.step = max(b.step, last[0] + COOL)


def dash(**when):
    last[0] = b.dash(**when)


def dash_through(stop, at, until):
    """Stop short of a charger, then run and dash through him when it works."""
    b.release("d", at=stop, landed=True)
    rested()

    def plan(w):
        b.hold("d", after=w + 2)
        dash(at=at)
    b.timed(plan, until=until, waits=b.WAITS, landed=True)


def dash_when_near(name, near):
    """Standing at a ledge's end: dash over the gap when the charger on the
    next ledge has paced to its near lip."""
    s = b.step
    rested()
    try:
        b.wait_for(f"{name}.position", lambda p: p[0] <= near)
    except RuntimeError:
        # Stray shurikens got him first: a plain jump over the gap.
        b.step = max(st for st, _ in b.lines) + 10
        b.hold("d", after=0)
        b.jump(after=2)
        return
    b.hold("d", after=0)
    dash(after=1)
    b.release("d", after=14)


b.hold("d", step=10)
b.shurikens(15.0, n=4)                 # Bearer1
b.shurikens(34.0, n=4)                 # Charger1 runs at the shurikens
b.shurikens(51.0, n=4)                 # Bearer2 on the first ledge
b.jump(at=51.6)
b.release("d", at=60.4, landed=True)
dash_when_near("Charger2", 67.8)       # through Charger2 onto the second ledge
b.shurikens(67.5, n=4, resume=10)      # Bearer3 on the third
b.release("d", at=72.9)                # down into the gap: the shelf, Scroll3
b.hold("d", after=12)
b.release("d", after=3)
b.hold("d", at=72.5, landed=True, y_min=-0.5)
b.jump(after=8)                        # up onto the third ledge: Scroll1
b.jump(at=82.6, landed=True)           # to the road
b.pass_under(97.0, 107.0)              # Machine1
b.release("d", at=108.0, landed=True)
rested()
b.hold("d", after=0)
b.jump(at=109.5, double=16)            # up to the charger's ledge
dash(at=119.2, y_min=6.5)             # through Charger3 as he lands: Scroll2
b.shurikens(130.0, n=4)                # Bearer4
b.release("d", at=131.0, landed=True)  # onto the long ledge, through Charger4 and Bearer5
rested()


def long_ledge(w):
    b.hold("d", after=w + 2)
    b.jump(at=134.8)
    dash(at=142.0, landed=True)
b.timed(long_ledge, until=153.0, waits=b.WAITS, landed=True)
b.jump(at=153.2, landed=True)
b.jump(at=163.2, landed=True)
b.shurikens(178.0, n=4)                # Bearer6 under Machine2
b.release("d", at=179.0, landed=True)


def under_machine(w):
    b.hold("d", after=w + 2)
    b.jump(at=179.4)
    b.release("d", at=191.3, landed=True)
b.timed(under_machine, until=191.0, waits=b.WAITS, landed=True)
dash_when_near("Charger5", 198.8)      # through Charger5
b.hold("d", after=2)
b.shurikens(201.0, n=4)                # Bearer7
b.jump(at=203.4, landed=True)
b.jump(at=213.4, landed=True)
dash_through(230.0, 236.5, 252.0)      # Charger6
b.done("nui4")
b.report(50)
