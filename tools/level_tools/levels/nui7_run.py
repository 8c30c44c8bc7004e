"""The designer's run of nui7: every scroll, past the duelists, no fall."""
from nui_common import make_bot

b = make_bot("nui7", watch=[f"{n}.position" for n in ("Sword1", "Sword2", "Sword6", "Duelist6", "Duelist8", "Sword8", "Ferry6", "Ferry8")])


def disguise(**when):
    b.call("btnTrans.Button.Press", **when)
    b.call("btnTrans.Button.Release", after=4)


def slip_past(name, stop, turn, until, rest=0):
    """Wait until the swordsman turns at his far end, disguise, walk at him
    and hop over him while he takes the stump for a stump."""
    b.release("d", at=stop, landed=True)
    b.step += rest

    def plan(w):
        b.wait_for(f"{name}.position", lambda p: p[0] >= turn)
        disguise(after=0)
        b.hold("d", after=2)
        b.jump(after=w)
    b.timed(plan, until=until, waits=range(20, 220, 5), landed=True)


b.hold("d", step=10)
b.shurikens(14.0, n=5)                        # Duelist1
slip_past("Sword1", 42.0, 56.5, 62.0)        # Sword1
b.shurikens(60.0, n=5)                        # Duelist2, from afar
slip_past("Sword2", 64.0, 76.0, 81.5, rest=200)  # Sword2: Scroll1
b.shurikens(83.4, n=5, resume=4)              # Duelist3 on the first ledge


def ledges(w):
    b.hold("d", after=w + 2)
    b.jump(at=83.6)                           # under Machine1
    b.jump(at=97.3, landed=True)
    b.release("d", at=107.4, landed=True)
b.timed(ledges, until=107.0, waits=b.WAITS, landed=True)
b.hold("d", after=4)                          # down onto the shelf: Scroll3
b.release("d", after=5)
b.hold("d", after=50)
b.jump(at=109.6, landed=True)                 # up to the road
b.jump(at=116.0, landed=True, double=16)      # up to Duelist4's ledge
b.dash(at=124.3, y_min=6.5)                   # through him: Scroll2
b.shurikens(158.0, n=5)                       # Duelist5


def hop(name, reach=2.2):
    """Jump as soon as the soldier `name` is just ahead."""
    b.run(b.step + 600)
    for s in sorted(b.fields):
        p, q = b.fields[s].get("#Player.position"), b.fields[s].get(f"{name}.position")
        if s > b.step and p and q and 0 < q[0] - p[0] < reach:
            b.jump(step=s)
            return
    raise RuntimeError(f"never close to {name}")


def stage(w):
    """The watched landing stage: disguise as the ferry starts back, hop the
    swordsman and the duelist, step aboard, ride and jump off."""
    disguise(after=w + 2)
    b.hold("d", after=2)
    hop("Sword6")
    hop("Duelist6")
    b.jump(at=213.2)
    b.release("d", after=24)
    b.hold("d", at=227.0)
    b.jump(after=0)


b.release("d", at=199.0, landed=True)
b.timed(stage, until=232.0, waits=range(0, 600, 5), landed=True)
b.shurikens(236.0, n=5)                       # Duelist7, from outside his watch


def board(w):
    b.hold("d", after=w + 2)
    b.jump(at=255.2)
    b.release("d", after=24)


def landing(w):
    """Disguise on the ferry late enough to last over the landing, hop the
    duelist and the swordsman, and jump up the cliff."""
    disguise(after=w + 2)
    b.hold("d", after=2)
    hop("Duelist8")
    hop("Sword8")
    b.jump(at=282.6, double=16)


b.release("d", at=254.0, landed=True)
b.timed(board, until=258.0, waits=range(0, 600, 4), landed=True)
b.timed(landing, until=290.0, waits=range(0, 300, 4), landed=True, y_min=6.0)
b.release("d", at=290.5, landed=True, y_min=5.5)   # the shaft in the cliff top
b.hold("d", after=10)
b.release("d", at=292.4)                      # drop in
b.hold("d", after=40)
b.release("d", at=304.3)                      # the cave's far end: Scroll3
b.hold("a", after=2)
b.release("a", at=293.4, direction=-1)
b.jump(after=6, double=16)                    # back up the shaft
b.hold("d", at=292.5, y_min=6.2)              # on to the gate
b.done("nui7")
b.report(50)
