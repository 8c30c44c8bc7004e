"""rung11: flame jets. A column of fire that rises on a beat: read the glow and smoke, pass in the rest, never stand over a nozzle."""
from rung9_kit import new_map, props, pit, arc, soldier, archer, cage, spouts, jet, save

m = new_map("rung11", 320, minCoinTo=110, maxCoinTo=140, minCoinNho=5, maxCoinNho=12, minDM=2,
            maxDM=6, checkCoin=320, checkDm=1)

# 1. Safe: a jet on a bough overhead fires up into the canopy while you walk
#    beneath it.
m.ground(-6, 44, 1, -4)
m.coin_row(3, 9, 1.6)
m.platform(15, 21, 6)
jet(m, "Jet1", 18, 6)
m.coin_row(13, 23, 1.6, step=2)
# 2. A jet on the path: far too tall to jump. Its nozzle glows and smokes,
#    then the column stands a second; walk through in the rest.
jet(m, "Jet2", 34, 1)
m.coin_row(36, 42, 1.6, step=2)
m.point("pickup_scroll", 40, 2.2, name="Scroll1")
# 3. Up a stair of boughs, a jet at each bough's far end: land, wait on the
#    near end, go.
m.platform(46, 52, 4)
jet(m, "Jet3", 51, 4)
m.platform(55, 61, 7)
jet(m, "Jet4", 60, 7)
m.coins([(44, 3.4), (46.5, 5.4)])
m.coins([(53, 7.2), (55.5, 8.4)])
m.ground(64, 84, 7, 4)
m.coins([(62, 9.4), (64.5, 8.4)])
m.coin_row(66, 72, 7.6, step=2)
m.point("pickup_diamond", 76, 8.4)
# The hidden scroll: a hollow in the root below, its mouth on the far side.
m.ground(44, 84, 1, -4)
m.ground(62, 64, 4, 1)
m.point("pickup_coin", 83.3, 2.2)
m.point("pickup_scroll", 73, 1.8, name="Scroll3")
m.coin_row(75, 81, 1.6, step=2)
m.point("pickup_coin_bag", 70, 1.8)
soldier(m, "LinhCamKiem", "Sword1", 80, 7, half=2, chase=3)
m.ground(84, 100, 1, -4)
m.point("checkpoint", 92, 1)
# 4. The gorge: jets on two stumps in it fire up through your jump. Cross
#    to the log in one rest, then to the far side in the next; the skill
#    scroll hangs over the second jet for a double jump in its rest.
pit(m, 100, 121)
m.ground(103, 106, 0, -4)
jet(m, "Jet5", 104.5, 0)
m.platform(107, 113, 1)
m.ground(116, 118, 0, -4)
jet(m, "Jet6", 117, 0)
arc(m, 99.5, 108.5, 1, peak=2.8, n=4)
m.coins([(115, 6.6), (116, 7.8)])
m.point("pickup_scroll", 117.5, 8.6, name="Scroll2")
m.ground(121, 146, 1, -4)
m.point("checkpoint", 130, 1)
# 5. Two jets on a quicker beat, close together, and just past them an
#    archer's line falling to the path: cross both in one rest and keep
#    running through the line.
jet(m, "Jet7", 148, 1, **{"Animator.speed": 1.25})
jet(m, "Jet8", 153, 1, **{"Animator.speed": 1.25})
m.ground(146, 170, 1, -4)
m.platform(164, 167, 8)
archer(m, "Archer1", 165.5, 9, (158, 1.9))
m.coin_row(149.5, 151.5, 1.6)
m.coin_row(156, 162, 1.6, step=2)
# 6. Up the roots to a vent and a jet on one ledge: the vent to jump, the jet
#    to wait for; a cage beyond.
m.ground(170, 200, 4, -4)
m.coins([(168.5, 3.4), (170.5, 5.2)])
spouts(m, "Vent1", 176, 4)
arc(m, 172.5, 179.5, 4, peak=2.6)
jet(m, "Jet9", 186, 4)
cage(m, "Cage1", 194, 4)
arc(m, 191.5, 196.5, 4)
pit(m, 200, 208)
m.coins([(201.5, 7.2), (204, 7.8), (206.5, 7.2)])
m.ground(208, 312, 4, -4)
m.point("checkpoint", 214, 4)
# 7. The exam: a row of jets on one beat with gaps just wide enough to stand
#    in, then a swordsman, then the gate.
for i, x in enumerate([226, 231, 236]):
    jet(m, f"Jet{10 + i}", x, 4)
m.coin_row(228, 229, 4.6)
m.coin_row(233, 234, 4.6)
soldier(m, "LinhCamKiem", "Sword2", 252, 4, half=3, chase=5)
m.coin_row(258, 270, 4.6, step=2)
m.point("pickup_coin_bag", 276, 4.8)
m.point("gate", 296, 4, name="ExitGate")
m.wall(310, 312, 4, 15)
props(m, [(-3, 1), (10, 1), (27, 1), (88, 1), (97, 1), (127, 1), (141, 1), (172, 4), (182, 4),
          (218, 4), (244, 4), (262, 4), (284, 4), (304, 4)])
m.start(0, 1.75)
save(m)
