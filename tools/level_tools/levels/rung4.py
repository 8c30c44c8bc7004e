"""rung4: poison pillars. Fountains that never stop: read their height, jump them on the flat, onto steps, between stones and under a marksman's eye."""
from rung4_kit import new_map, props, pit, arc, archer, sniper, pillar, bee, save

m = new_map("rung4", 376, minCoinTo=85, maxCoinTo=110, minCoinNho=3, maxCoinNho=10, minDM=2,
            maxDM=5, checkCoin=230, checkDm=1)

# 1. Safe: one pillar on open ground, the coins arcing over its stream.
m.ground(-6, 62, 1, -4)
m.coin_row(3, 8, 1.6)
pillar(m, "Pillar1", 16, 1)
arc(m, 12.5, 19.5, 1, peak=2.6)
# Two in a rhythm: land between them, jump again.
pillar(m, "Pillar2", 30, 1)
pillar(m, "Pillar3", 40, 1)
arc(m, 26.5, 33.5, 1, peak=2.6)
arc(m, 36.5, 43.5, 1, peak=2.6)
# A pillar at the foot of a root step: jump it onto the step.
pillar(m, "Pillar4", 50, 1)
m.ground(53, 62, 3, 1)
m.coins([(48, 3.6), (50, 4.8), (52.5, 5.0)])
m.point("pickup_scroll", 58, 4.2, name="Scroll1")
# 2. Terraces: a pillar on each lip, one on the far side of a drop.
m.ground(62, 78, 3, -4)
m.point("checkpoint", 64, 3)
m.ground(78, 96, 5, -4)
pillar(m, "Pillar5", 80, 5)
m.coins([(75.5, 5.4), (78, 7.4), (80.5, 8.2), (83, 7.6)])
m.coin_row(86, 94, 5.6, step=2)
m.ground(96, 118, 2, -4)
pillar(m, "Pillar6", 98.5, 2)
m.coins([(96.5, 6.4), (99, 6.0), (101.5, 4.6)])
# A bee waits past the drop: stop and throw.
bee(m, "Bee1", 113, 3.0, AwakeDistance=7.0)
m.coin_row(104, 110, 2.6, step=2)
# The hidden scroll: a dip in the path that is not a pit. Its floor shows
#    three below; a coin hangs over it; the way out is a root step.
m.ground(118, 121, 2, -4)
m.ground(121, 129, -1, -4)
m.point("pickup_coin", 124, 1.0)
m.point("pickup_scroll", 127.5, 0.2, name="Scroll3")
m.point("pickup_coin_bag", 122.5, 0.0)
m.ground(129, 150, 2, -4)
m.point("checkpoint", 140, 2)
# 3. The twist: stepping stones over a gorge, a pillar on each stone's far
#    end: the fountain and the gap behind it are one jump.
pit(m, 150, 200)
m.ground(155, 163, 2, -4)
pillar(m, "Pillar7", 162.3, 2)
m.ground(166, 174, 3, -4)
pillar(m, "Pillar8", 173.3, 3)
m.ground(177, 185, 2, -4)
pillar(m, "Pillar9", 184.3, 2)
m.ground(189, 194, 2, -4)
arc(m, 149, 155, 2, peak=2.4)
arc(m, 158.5, 166.5, 2, peak=3.0)
arc(m, 169.5, 177.5, 3, peak=2.6)
arc(m, 180.5, 188.5, 2, peak=3.0)
# The skill scroll: high over the last gap, a double jump off the stone.
m.coins([(194.5, 8.4), (196.5, 9.4)])
m.point("pickup_scroll", 198.5, 10.2, name="Scroll2")
m.ground(200, 226, 2, -4)
m.point("pickup_diamond", 204, 2.8)
m.point("checkpoint", 210, 2)
# 4. A gunman's ankle line and a pillar: cut him down first.
pillar(m, "Pillar10", 218, 2)
arc(m, 214.5, 221.5, 2, peak=2.6)
m.ground(226, 256, 4, -4)
m.coins([(224, 4.2), (226, 5.8)])
sniper(m, "Sniper1", 244, 5, (232, 4.4))
m.coin_row(230, 240, 4.6, step=2)
pillar(m, "Pillar11", 248, 4)
m.ground(256, 270, 6, -4)
m.coins([(254, 6.6), (256.5, 8.0)])
# 5. Along the high root: a pillar, then a bee waiting over the next one
#    (stop between them and throw), then the drop to the floor.
m.ground(270, 310, 6, -4)
pillar(m, "Pillar12", 280, 6)
arc(m, 276.5, 283.5, 6, peak=2.6)
bee(m, "Bee2", 296, 7.2, AwakeDistance=7.0)
pillar(m, "Pillar13", 302, 6)
arc(m, 298.5, 305.5, 6, peak=2.6)
m.coin_row(286, 292, 6.6, step=2)
# 6. The exam: an archer on a branch watches a row of three pillars; jump
#    each at the top of its fountain, his line crossing the gaps.
m.ground(310, 368, 2, -4)
m.coins([(311.5, 5.2), (313, 3.6)])
pillar(m, "Pillar14", 320, 2)
pillar(m, "Pillar15", 330, 2)
pillar(m, "Pillar16", 340, 2)
m.platform(338, 341, 9)
archer(m, "Archer1", 339.5, 10, (324, 2.4))
arc(m, 316.5, 323.5, 2, peak=2.6)
arc(m, 326.5, 333.5, 2, peak=2.6)
arc(m, 336.5, 343.5, 2, peak=2.6)
m.point("pickup_coin_bag", 348, 3.0)
m.coin_row(344, 352, 2.6, step=2)
m.point("gate", 356, 2, name="ExitGate")
m.wall(366, 368, 2, 15)
props(m, [(-3, 1), (8, 1), (24, 1), (45, 1), (60, 3), (70, 3), (90, 5), (108, 2), (136, 2),
          (146, 2), (161, 2), (189, 2), (207, 2), (232, 4), (260, 6), (266, 6), (274, 6),
          (290, 6), (346, 2), (362, 2)])
m.start(0, 1.75)
save(m)
