"""The designer's run of truc13: every scroll, past the patrols in disguise, no fall."""
from designer_run import make_bot

b = make_bot("truc13")


def disguise():
    b.call("btnTrans.Button.Press")
    b.call("btnTrans.Button.Release", after=4)


def slip_past(name, wait_x, turn, hop_after, rest=0, double=None):
    """Wait out of sight until the patrol turns at his far end (x >= turn), disguise, walk at
    him and hop over him while he takes the stump for a stump."""
    b.release("d", at=wait_x, landed=True)
    b.step += rest                    # the disguise button's cooldown runs out
    b.wait_for(f"{name}.position", lambda p: p[0] >= turn)
    disguise()
    b.hold("d", after=2)
    b.jump(after=hop_after, double=double)


b.hold("d", step=10)
slip_past("Patrol1", 20.0, 34.7, 90)
b.hold("d", at=36.0)                  # the disguise ends: run on
b.jump(at=49.4)                       # the pit
b.shurikens(66.0, n=4)                # Patrol2 (the disguise is cooling down)
slip_past("Patrol3", 80.5, 91.7, 60, rest=150, double=16)
b.hold("d", at=93.0)
b.jump(at=103.6)                      # Jaws1
b.jump(at=123.4)                      # the pit
b.jump(at=133.6, double=16)           # up onto the rock
b.release("d", at=151.5, landed=True) # look back into the den: Scroll3
b.hold("a", after=2)
b.release("a", at=140.0, direction=-1)
b.hold("d", after=5)
b.shurikens(158.0, n=4)               # Bearer1
b.jump(at=175.6)                      # Spikes1
slip_past("Patrol4", 181.0, 193.7, 60)
b.hold("d", at=195.0)
b.jump(at=196.6)                      # Spikes2
b.close()
