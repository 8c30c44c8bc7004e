"""truc11: rides and sinking ground. A raft and slabs over a shallow dip first; then ferries over
the void, a lift to a high ledge, and a sinking slab that carries you down to a hidden scroll."""
import os, sys
sys.path.insert(0, os.path.join(os.path.dirname(__file__), ".."))
from tmj import Map

OUT = os.environ.get("LEVELS_OUT", os.path.join(os.path.dirname(__file__), "../../../data/levels"))
m = Map("truc11", origin=(-8, -3), size=(222, 18), world="truc",
        minCoinTo=54, maxCoinTo=74, minCoinNho=3, maxCoinNho=8, minDM=1, maxDM=5,
        checkCoin=150, checkDm=1, canCheck=True, cameraSize=8.5, cameraY=6.5)
B = -3
KILL = (-3.0, -2.0)
TOP = 15


def mover(name, x, y, to_x, to_y, speed=3.0):
    """A 3-wide platform whose top is at y, riding from x to to_x, to_y (centres)."""
    m.point("MovingPlatform", x, y - 0.25, name=name,
            FarEnd=m.marker(to_x, to_y - 0.25), **{"MovingPlatform.speed": speed})


def slab(name, x, top, sunk=None):
    """Sinking ground, 4 wide, its top-left corner at (x, top)."""
    p = {"Sunk": m.marker(x, sunk)} if sunk is not None else {}
    m.point("DatTut", x, top, name=name, **p)


m.wall(-8, -6, B, TOP)
m.ground(-6, 30, 2, B)
m.coin_row(3, 9, 2.6)
# 1. A raft over a shallow dip: miss it and you only walk out.
m.ground(30, 46, 0, B)
mover("Raft1", 31.5, 2, 44.5, 2)
m.coin_row(34, 42, 2.8, step=2)
m.ground(46, 60, 2, B)
# Sinking slabs over the same kind of dip.
m.ground(60, 80, 0, B)
for i, x in enumerate((61, 67, 73)):
    slab(f"Slab{i + 1}", x, 2, sunk=0.5)
    m.point("pickup_coin", x + 2, 2.8)
m.coins([(66, 3.8), (72, 3.8)])
m.ground(80, 92, 2, B)
m.point("pickup_scroll", 84, 3.2, name="Scroll1")
m.point("checkpoint", 89, 2)
# 2. Ferries over the void, an island between them.
m.rect("killzone", 92, 105, *KILL)
m.pit(92, 105, KILL[1])
mover("Ferry1", 93.5, 2, 103.5, 2)
m.coin_row(96, 102, 2.8, step=2)
m.ground(105, 109, 2, B)
m.point("pickup_coin_bag", 107, 3)
m.rect("killzone", 109, 120, *KILL)
m.pit(109, 120, KILL[1])
mover("Ferry2", 110.5, 2, 118.5, 2)
m.coin_row(112, 117, 2.8, step=2.5)
m.ground(120, 142, 2, B)
# 3. The skill route: a lift up a bamboo pillar to a high ledge.
mover("Lift1", 124.5, 2, 124.5, 9, speed=2.0)
m.ground(127, 134, 9, 8)
m.coins([(124.5, 5), (124.5, 7)])
m.point("pickup_scroll", 132.5, 10.2, name="Scroll2")
m.point("pickup_diamond", 129, 10.2)
m.point("checkpoint", 138, 2)
# 4. Sinking slabs over the void; the middle one carries you down to a hidden ledge.
m.rect("killzone", 142, 150, *KILL)
m.pit(142, 150, KILL[1])
m.rect("killzone", 154, 164, *KILL)
m.pit(154, 164, KILL[1])
slab("Sink1", 142, 2)
slab("Sink2", 146, 2)
slab("Sink3", 155, 2)
m.ground(150, 154, -1, -2)
m.point("pickup_scroll", 151.0, 0.2, name="Scroll3")
m.point("pickup_coin", 150.8, 3.6)
m.coins([(144, 2.8), (148, 2.8), (160.5, 4.6), (162.5, 4.6)])
m.ground(164, 172, 2, B)
# 5. The exam: a ferry, then a swordsman before the gate.
m.rect("killzone", 172, 186, *KILL)
m.pit(172, 186, KILL[1])
mover("Ferry3", 173.5, 2, 184.5, 2, speed=3.5)
m.coin_row(176, 182, 2.8, step=2)
m.ground(186, 214, 2, B)
m.enemy("LinhCamKiem", "Soldier1", 198, 2, half=3, chase=4)
m.point("gate", 207, 2, name="ExitGate")
m.wall(212, 214, 2, TOP)
for i, (x, y) in enumerate([(-3, 2), (14, 2), (24, 2), (52, 2), (87, 2), (122, 2), (140, 2),
                            (168, 2), (191, 2), (203, 2)]):
    m.point("prop", x, y, name=f"Prop{i}")
m.start(0, 2.75)
m.save(os.path.join(OUT, "truc11.tmj"))
