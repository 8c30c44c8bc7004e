"""rung12: breakable doors. Planks nailed across the gap under a ruined pillar: two shurikens crack and break them; what waits behind a door is the question."""
from rung9_kit import new_map, props, pit, arc, soldier, archer, cage, jet, door, pillar, save

m = new_map("rung12", 320, minCoinTo=115, maxCoinTo=145, minCoinNho=5, maxCoinNho=12, minDM=2,
            maxDM=6, checkCoin=340, checkDm=1)

# 1. Safe: a door under a pillar on open ground. Walk up, it stops you;
#    one shuriken cracks it, the next breaks it. Coins wait behind.
m.ground(-6, 58, 1, -4)
m.coin_row(3, 9, 1.6)
pillar(m, 18, 1)
door(m, "Door1", 19, 1)
m.coin_row(22, 28, 1.6)
# 2. A swordsman behind the next door: breaking it lets him out, so keep
#    throwing. The easy scroll is his.
pillar(m, 38, 1)
door(m, "Door2", 39, 1)
soldier(m, "LinhCamKiem", "Sword1", 46, 1, half=2, chase=4)
m.point("pickup_scroll", 52, 2.2, name="Scroll1")
m.coin_row(49, 55, 1.6, step=2)
# 3. Up a step to a bridge over a dell. Nobody needs the dell, but a door
#    stands in its far side: the hidden scroll is behind it.
m.ground(58, 66, 3, -4)
m.coins([(56.5, 2.4), (58.5, 4.2)])
m.ground(66, 72, 5, -4)
m.coins([(64.5, 4.4), (66.5, 6.2)])
m.ground(72, 100, 0, -4)
m.platform(72, 78, 5)
m.coin_row(73, 77, 5.6, step=2)
arc(m, 77.5, 81.5, 5, peak=1.6, n=2)
m.ground(81, 100, 5, 4)
m.wall(97, 100, 0, 4)
door(m, "Door3", 81.6, 0)
m.point("pickup_coin", 76.5, 0.6)
m.point("pickup_scroll", 88, 0.8, name="Scroll3")
m.coin_row(84, 86, 0.6)
m.point("pickup_coin_bag", 91, 0.8)
m.coin_row(93, 95, 0.6)
m.ground(100, 112, 5, -4)
m.point("checkpoint", 106, 5)
# 4. A door to break from afar: it stands on a stump across a gap, where you
#    would land. Break it from the near lip, then jump. Over the second gap
#    the skill scroll floats high, for a double jump off the stump.
pit(m, 112, 134)
m.ground(118, 122, 5, -4)
door(m, "Door4", 119.5, 5)
m.ground(128, 131, 5, -4)
arc(m, 112.5, 119, 5, peak=2.2)
m.coins([(123.6, 9.6), (124.6, 10.5)])
m.point("pickup_scroll", 125.6, 11.3, name="Scroll2")
m.ground(134, 150, 5, -4)
m.coin_row(136, 140, 5.6)
m.point("pickup_diamond", 144, 6.4)
# 5. Doors and fire: a jet right behind a door (break it, then wait for the
#    rest), then a low tunnel between two pillars with a door at each end.
m.ground(150, 216, 1, -4)
m.coins([(151, 4.0), (152.5, 2.4)])
m.point("checkpoint", 156, 1)
pillar(m, 164, 1)
door(m, "Door5", 165, 1)
jet(m, "Jet1", 168, 1)
m.coin_row(170, 174, 1.6)
pillar(m, 180, 1)
m.ground(182, 194, 8, 5)
pillar(m, 194, 1)
door(m, "Door6", 181, 1)
m.coin_row(183, 193, 1.6, step=2)
door(m, "Door7", 195, 1)
m.point("pickup_coin_bag", 188, 2.6)
m.coin_row(198, 204, 1.6, step=2)
# 6. The exam: an archer in a hut behind a pillar, his line closed by its door. Stand off
#    outside his reach, break the door, and the next shurikens find him.
#    A cage waits past the hut; then a last door, a swordsman, the gate.
m.ground(216, 312, 1, -4)
m.point("checkpoint", 218, 1)
pillar(m, 228, 1)
m.ground(230, 240, 8, 5)
door(m, "Door8", 229, 1)
archer(m, "Archer1", 236, 2, (230, 2), maxDistance=7.5)
m.coin_row(231, 234, 1.6)
cage(m, "Cage1", 246, 1)
arc(m, 243.5, 248.5, 1)
pillar(m, 258, 1)
door(m, "Door9", 259, 1)
soldier(m, "LinhCamKiem", "Sword2", 268, 1, half=3, chase=5)
m.coin_row(272, 282, 1.6, step=2)
m.point("pickup_coin_bag", 286, 1.8)
m.point("gate", 298, 1, name="ExitGate")
m.wall(310, 312, 1, 15)
props(m, [(-3, 1), (11, 1), (31, 1), (62, 3), (104, 5), (138, 5), (146, 5), (158, 1),
          (208, 1), (222, 1), (252, 1), (278, 1), (292, 1), (304, 1)])
m.start(0, 1.75)
save(m)
