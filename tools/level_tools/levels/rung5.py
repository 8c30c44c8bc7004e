"""rung5: timed sprayers. A sprayer puffs, then its poison column rises: on the open jump it, under the roots wait for its rest, and read two rhythms at once."""
from rung4_kit import new_map, props, pit, arc, archer, sniper, sprayer, pillar, bee, save

m = new_map("rung5", 352, minCoinTo=90, maxCoinTo=115, minCoinNho=3, maxCoinNho=10, minDM=2,
            maxDM=5, checkCoin=240, checkDm=1)


def roof(x0, x1, y):
    """A root overhang whose underside is at y: no jumping over what is under it."""
    m.ground(x0, x1, y + 1, y)


# 1. Safe: a sprayer on open ground (jump it, or watch it puff and rest).
m.ground(-6, 66, 1, -4)
m.coin_row(3, 8, 1.6)
sprayer(m, "Sprayer1", 18, 1)
arc(m, 14.5, 21.5, 1, peak=2.6)
# Then one under a low root: wait in the open for its rest, walk through.
roof(32, 44, 4)
sprayer(m, "Sprayer2", 38, 1)
m.coin_row(34, 42, 1.6, step=2)
m.point("pickup_scroll", 52, 2.2, name="Scroll1")
# The hidden scroll: on top of that root, a double jump from its far end
#    (a coin on the top edge as the hint).
m.point("pickup_coin", 43.5, 5.8)
m.point("pickup_scroll", 33, 5.8, name="Scroll3")
m.point("pickup_coin_bag", 36, 5.6)
# 2. Two under one long root, spraying together: one rest passes both.
m.ground(66, 120, 3, -4)
m.coins([(64, 3.2), (66, 4.8)])
m.point("checkpoint", 70, 3)
roof(78, 100, 6)
sprayer(m, "Sprayer3", 84, 3, on=2.5)
sprayer(m, "Sprayer4", 92, 3, on=2.5)
m.coin_row(80, 98, 3.6, step=3)
# A bee in the clearing after: stop and throw.
bee(m, "Bee1", 114, 4.0, AwakeDistance=7.0)
m.coin_row(104, 110, 3.6, step=2)
# 3. Two rhythms: under the next root the sprayers take turns; go with the
#    first rest to the pocket between them, then with the second.
m.ground(120, 176, 1, -4)
roof(128, 156, 4)
sprayer(m, "Sprayer5", 134, 1)
sprayer(m, "Sprayer6", 148, 1, pause_first=True)
m.coin_row(130, 154, 1.6, step=4)
m.point("pickup_diamond", 141, 2.2)
m.point("checkpoint", 164, 1)
# 4. The gorge: a sprayer on each stone, each stone's rhythm the other of
#    the last; stand at a stone's edge, walk through in the rest, jump on.
#    The skill scroll floats over the last gap, a double jump off the last stone.
pit(m, 176, 220)
m.ground(180, 188, 2, -4)
sprayer(m, "Sprayer7", 186, 2, on=1.5, late=0.4)
m.ground(192, 200, 3, -4)
sprayer(m, "Sprayer8", 198, 3, on=1.5, late=0.4, pause_first=True)
m.ground(204, 212, 2, -4)
sprayer(m, "Sprayer9", 210, 2, on=1.5, late=0.4)
arc(m, 174.5, 181.5, 1, peak=2.6)
arc(m, 187.5, 194, 2, peak=2.6)
arc(m, 199.5, 206, 3, peak=2.2)
m.coins([(214, 8.4), (216, 9.4)])
m.point("pickup_scroll", 217.5, 10.0, name="Scroll2")
m.ground(220, 246, 2, -4)
m.point("checkpoint", 228, 2)
# 5. The exam: a gunman's line down a low tunnel with a sprayer in it (cut
#    him down from the mouth), then a pillar and a sprayer side by side, and
#    a root with three sprayers in two rhythms, a pocket between each.
m.ground(246, 344, 4, -4)
m.coins([(244, 4.2), (246, 5.8)])
roof(254, 276, 7)
sprayer(m, "Sprayer10", 262, 4)
sniper(m, "Sniper1", 270, 5, (258, 4.4))
m.coin_row(256, 270, 4.6, step=2)
pillar(m, "Pillar1", 284, 4)
arc(m, 280.5, 287.5, 4, peak=2.6)
roof(294, 322, 7)
sprayer(m, "Sprayer11", 300, 4, on=2.5)
sprayer(m, "Sprayer12", 308, 4, on=2.5, pause_first=True)
sprayer(m, "Sprayer13", 316, 4, on=2.5)
m.coin_row(296, 320, 4.6, step=4)
m.point("pickup_coin_bag", 330, 5.0)
m.point("gate", 334, 4, name="ExitGate")
m.wall(342, 344, 4, 15)
props(m, [(-3, 1), (8, 1), (26, 1), (48, 1), (60, 1), (74, 3), (104, 3), (124, 1), (160, 1),
          (170, 1), (184, 2), (226, 2), (240, 2), (250, 4), (290, 4), (338, 4)])
m.start(0, 1.75)
save(m)
