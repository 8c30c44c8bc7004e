"""The designer's run of nui8: every scroll, through every line, no fall."""
from nui_common import make_bot

b = make_bot("nui8", watch=[f"Sniper{n}.Sniper.shots" for n in (7, 8, 9)])

b.hold("d", step=10)                          # the shield, through Sniper1's line: Scroll1
b.ferry(58.8, 59.3, 79.0, 86.0)               # the second shield, the ferry through Sniper2's
b.release("d", at=104.5, landed=True)         # turn round behind Sniper2
b.hold("a", after=2)
b.jump(at=104.4, direction=-1, double=12)     # up onto his ledge from behind: Scroll3
b.release("a", at=98.6, direction=-1)        # drop onto the ledge behind him
b.hold("d", at=97.0, y_min=6.5, landed=True)
b.release("d", at=110.0, landed=True)         # the slabs under Sniper3's line


def slabs(w):
    b.hold("d", after=w + 2)
    b.jump(at=109.9)
    b.jump(at=b.x_now() + 4, landed=True)
    b.jump(at=b.x_now() + 4, landed=True)
b.timed(slabs, until=137.0, waits=b.WAITS, landed=True)
b.jump(at=177.6)                              # shielded through both lines: Scroll2
b.ferry(199.0, 203.3, 223.0, 230.0)           # the last shield, the ferry into Sniper6's line


def gallery(n, lip, rim, dash=False, low=False):
    """Draw marksman n's shot from the end of his line on the lip (low: by a
    jump into the line over the head), then cross the bridge while he
    reloads, and cut him down from the hollow's rim."""
    b.release("d", at=lip - (2.5 if low else 5.5), landed=True)
    b.step += 30
    shots = f"Sniper{n}.Sniper.shots"
    lines, step = list(b.lines), b.step
    for tap in range(6, 40, 2):                # a step into the line, a step back
        b.lines, b.step = list(lines), step
        if low:
            b.jump(after=0, hold=tap // 2)
        else:
            b.hold("d", after=0)
            b.release("d", after=tap)
            b.hold("a", after=1)
            b.release("a", after=tap + 4)
        b.run(b.step + 120)
        lives = [t[3] for t in b.trace if t[0] >= step]
        fired = [s for s, f in b.fields.items() if s > step and (f.get(shots) or 0) >= 1]
        if fired and min(lives) == lives[0]:
            b.step = max(b.step, min(fired))
            break
    else:
        raise RuntimeError(f"marksman {n} never draws a shot safely")

    def cross(w):
        b.hold("d", after=w)
        if dash:
            b.dash(at=lip - 1.0)
        if low:
            b.jump(at=lip - 1.6)                # up the step onto the bridge
        b.jump(at=rim - 2.0, landed=True)       # from the hollow's floor up onto the rim
        b.dash(at=rim + 0.2, y_min=2.2)          # through him
    b.timed(cross, until=rim + 9.0, waits=range(0, 30, 2), landed=True)


gallery(7, 244, 262)
gallery(8, 284, 306, dash=True)
gallery(9, 330, 346, low=True)
b.done("nui8")
b.report(50)
