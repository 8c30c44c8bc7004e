"""The designer's run of truc15: every scroll, the whole kit of the bamboo world, no fall."""
from designer_run import make_bot

b = make_bot("truc15")


def disguise():
    b.call("btnTrans.Button.Press")
    b.call("btnTrans.Button.Release", after=4)


def ride(name, edge, board, near, far):
    """Wait at the edge for the ferry (x <= near), step on, ride until x >= far."""
    b.release("d", at=edge, landed=True)
    b.wait_for(f"{name}.position", lambda p: p[0] <= near)
    b.hold("d")
    b.release("d", at=board)
    b.wait_for(f"{name}.position", lambda p: p[0] >= far)


b.hold("d", step=10)
b.climb(at=20.0, jumps=3)             # the cliff
b.jump(at=27.6, y_min=6.5)            # Spikes1
b.shurikens(34.0, n=4, y_min=6.5)     # Guard1
b.shurikens(58.0, n=4)                # Charger1
b.jump(at=81.6)                       # Jaws1
b.release("d", at=90.0, landed=True)  # Patrol1: wait for him to turn away, disguise, hop him
b.wait_for("Patrol1.position", lambda p: p[0] >= 103.7)
disguise()
b.hold("d", after=2)
b.jump(after=78)
ride("Ferry1", 119.0, 121.2, 122.0, 129.3)
b.hold("d")
b.release("d", at=130.8)              # off the ferry's far end, into the gap under the lip
b.hold("d", at=130.5, landed=True)    # onto the step, square on its floor
b.release("d", after=6)
b.throw(1, first=20)                  # LipBarrel: Scroll3
b.hold("d", after=12)                 # walk into the scroll it held
b.jump(at=133.0, double=16)           # up onto the island
b.jump(at=142.6, y_min=2.5)           # slab to slab
b.jump(at=148.6, y_min=2.0)
b.shurikens(155.0, n=4)               # Rifle1
b.climb(at=181.5, jumps=3)            # the shelf over the logs and spikes
b.jump(at=196.6, y_min=8.5, landed=True, double=16)  # off the shelf's end: its height carries over the gap
b.shurikens(215.0, n=1)               # the bomb barrel by Bearer1
b.release("d", after=10)
b.hold("d", after=260)                # let the bomb go off
b.shurikens(230.0, n=1)               # Barrel1
b.shurikens(236.0, n=4)               # Soldier1
b.release("d", at=245.0, landed=True)  # under LastTarget: jump, throw at the top
s = b.jump(after=5)
b.call("btnFi.Button.Press", step=s + 22)
b.call("btnFi.Button.Release", after=3)
b.hold("d", after=30)
b.close()
