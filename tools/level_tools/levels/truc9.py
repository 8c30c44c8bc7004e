"""truc9: spikes and falling logs. Each springs once on open ground; then the road strings them
together: hop the plates, never stop under a beam; last, a gauntlet of beams and plates a
stride apart, before the gate."""
import os, sys
sys.path.insert(0, os.path.join(os.path.dirname(__file__), ".."))
from tmj import Map

OUT = os.environ.get("LEVELS_OUT", os.path.join(os.path.dirname(__file__), "../../../data/levels"))
m = Map("truc9", origin=(-8, -3), size=(282, 18), world="truc",
        minCoinTo=46, maxCoinTo=66, minCoinNho=3, maxCoinNho=7, minDM=1, maxDM=4,
        checkCoin=130, checkDm=1, canCheck=True, cameraSize=8.5, cameraY=6.5)
B = -3
KILL = (-3.0, -2.0)
TOP = 15


def spikes(name, x, y, arc=True):
    m.point("Trap1", x, y, name=name)
    if arc:
        m.coins([(x - 2, y + 1.6), (x, y + 2.8), (x + 2, y + 1.6)])


def log(name, x, y, bag=False):
    """A beam with a log over the road: run under it, it falls behind you."""
    m.point("Trap2", x, y, name=name)
    if bag:
        m.point("pickup_coin_bag", x, y + 1)
    else:
        m.coin_row(x - 1, x + 1, y + 0.6)


m.wall(-8, -6, B, TOP)
m.ground(-6, 60, 2, B)
# Behind the start: a ledge over the bamboo, a coin at its foot (the curious one's scroll).
m.platform(-5, -2, 6)
m.point("pickup_scroll", -3.5, 7.2, name="Scroll3")
m.point("pickup_coin", -1, 3.4)
m.coin_row(9, 13, 2.6)
# 1. One of each on open ground.
spikes("Spikes1", 18, 2)
log("Log1", 28, 2)
# 2. Strung together.
spikes("Spikes2", 37, 2)
spikes("Spikes3", 44, 2)
log("Log2", 52, 2, bag=True)
m.point("pickup_scroll", 57, 3.2, name="Scroll1")
m.rect("killzone", 60, 66, *KILL)
m.pit(60, 66, KILL[1])
m.coins([(61, 4.4), (63, 5.4), (65, 4.4)])
m.ground(66, 140, 2, B)
m.point("checkpoint", 70, 2)
# 3. The skill route: a shelf over the road, spikes on it, the scroll at its end.
m.ground(84, 102, 6, 5)
m.coins([(81, 5), (82.5, 6.8)])
spikes("Spikes4", 93, 6)
m.point("pickup_scroll", 100, 7.2, name="Scroll2")
m.point("pickup_diamond", 87, 7.2)
m.coin_row(86, 100, 2.6, step=2)
# Below and after it: logs and plates in a quick rhythm.
log("Log3", 108, 2)
spikes("Spikes5", 115, 2)
log("Log4", 122, 2, bag=True)
m.point("checkpoint", 130, 2)
m.rect("killzone", 140, 146, *KILL)
m.pit(140, 146, KILL[1])
m.coins([(141, 4.4), (143, 5.4), (145, 4.4)])
m.ground(146, 274, 2, B)
# 4. The exam: plates and beams, then a swordsman before the gate.
spikes("Spikes6", 155, 2)
log("Log5", 163, 2)
spikes("Spikes7", 170, 2)
log("Log6", 177, 2, bag=True)
# 5. The gauntlet: beams and plates a stride apart. Run under each beam, jump each plate
# only once clear of the beam behind it; two plates side by side take one long leap.
log("Log7", 188, 2)
spikes("Spikes8", 194, 2)
log("Log8", 200, 2)
spikes("Spikes9", 206, 2, arc=False)
spikes("Spikes10", 209, 2, arc=False)
m.coins([(204, 3.6), (206, 5.0), (207.5, 5.6), (209, 5.0), (211, 3.6)])
log("Log9", 217, 2)
spikes("Spikes11", 223, 2)
log("Log10", 229, 2, bag=True)
m.enemy("LinhCamKiem", "Soldier1", 254, 2, half=3, chase=4)
m.coin_row(258, 264, 2.6, step=2)
m.point("gate", 266, 2, name="ExitGate")
m.wall(272, 274, 2, TOP)
for i, (x, y) in enumerate([(-4, 2), (11, 2), (32, 2), (48, 2), (76, 2), (104, 2), (134, 2),
                            (150, 2), (184, 2), (213, 2), (238, 2), (246, 2), (261, 2)]):
    m.point("prop", x, y, name=f"Prop{i}")
m.start(6, 2.75)
m.save(os.path.join(OUT, "truc9.tmj"))
