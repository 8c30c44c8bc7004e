"""rung9: cages. A rope over the path means a cage: the first snaps shut on your shield, the rest you jump."""
from rung9_kit import new_map, props, pit, arc, soldier, archer, cage, save

m = new_map("rung9", 300, minCoinTo=100, maxCoinTo=130, minCoinNho=4, maxCoinNho=11, minDM=2,
            maxDM=6, checkCoin=280, checkDm=1)

# 1. Safe: a shield on the path, then a cage on flat ground. Walk in with the
#    shield up: the cage snaps, the shield breaks it, and you see its guard's
#    place. The next cage has coins over it: jump.
m.ground(-6, 46, 1, -4)
m.coin_row(3, 9, 1.6)
m.point("pickup_shield", 13, 1.8, name="Shield1")
cage(m, "Cage1", 17, 1)
m.coin_row(20, 26, 1.6, step=2)
cage(m, "Cage2", 34, 1)
arc(m, 31.5, 36.5, 1)
m.point("pickup_scroll", 42, 2.2, name="Scroll1")
# 2. Up the roots: two terraces, a cage on each landing's far side, where a
#    careless run ends.
m.ground(46, 60, 4, -4)
m.coins([(44.5, 3.4), (46.5, 5.2)])
cage(m, "Cage3", 55, 4)
arc(m, 52.5, 57.5, 4)
m.ground(60, 76, 7, -4)
m.coins([(58.5, 6.4), (60.5, 8.2)])
m.coin_row(62, 66, 7.6, step=2)
cage(m, "Cage4", 68, 7)
arc(m, 65.5, 70.5, 7)
# 3. The first pit: a cage waits on the far lip, so the jump must carry past it.
pit(m, 76, 88)
m.platform(80, 86, 5)
m.ground(88, 112, 4, -4)
cage(m, "Cage5", 90, 4)
m.coins([(77.5, 9.4), (80, 8.4), (83, 5.6), (87.5, 7.8), (90, 8.4), (92.5, 7.4)])
m.point("checkpoint", 96, 4)
# 4. An archer on a branch watches a cage: jump the cage through his line
#    and cut him down from below his perch.
m.platform(106, 109, 8)
archer(m, "Archer1", 107.5, 9, (103.5, 4.9))
cage(m, "Cage6", 100, 4)
arc(m, 97.5, 102.5, 4)
m.coin_row(110, 111, 4.6)
# The hidden scroll: the path runs on over a root; under it a hollow opens
#    behind you as you drop, its mouth marked by a coin.
m.ground(112, 124, 4, 3)
m.ground(112, 128, 0, -4)
m.point("pickup_coin", 123.5, 1.0)
m.point("pickup_scroll", 114, 0.8, name="Scroll3")
m.coin_row(116, 120, 0.6)
m.point("pickup_coin_bag", 121.5, 0.8)
m.ground(128, 140, 1, -4)
# 5. A trunk to climb, the skill scroll in the crown over a cage; up there a
#    swordsman walks the bough.
m.ground(140, 146, 9, -4)
m.coins([(138.5, 3.0), (138.5, 5.0), (138.5, 7.0)])
m.ground(146, 170, 9, 8)
soldier(m, "LinhCamKiem", "Sword1", 160, 9, half=3, chase=5)
m.point("pickup_scroll", 168.5, 11.2, name="Scroll2")
m.coins([(165.5, 10.2), (167, 10.8)])
m.ground(146, 176, 1, -4)
cage(m, "Cage7", 152, 1)
arc(m, 149.5, 154.5, 1)
m.point("pickup_diamond", 143, 10)
pit(m, 176, 186)
m.coins([(178, 4.0), (181, 4.8), (184, 4.0)])
m.ground(186, 204, 1, -4)
m.point("checkpoint", 190, 1)
# 6. The exam: two cages close together with a swordsman pacing between
#    them, an archer's line over the second, then the gate.
cage(m, "Cage8", 200, 1)
arc(m, 197.5, 202.5, 1)
m.ground(204, 250, 1, -4)
soldier(m, "LinhCamKiem", "Sword2", 214, 1, half=3, chase=5)
cage(m, "Cage9", 224, 1)
arc(m, 221.5, 226.5, 1)
m.platform(232, 235, 7)
archer(m, "Archer2", 233.5, 8, (226.0, 2.9))
m.coin_row(236, 240, 1.6, step=2)
m.ground(250, 292, 3, -4)
m.coins([(248.5, 2.4), (250.5, 4.2)])
m.coin_row(254, 262, 3.6, step=2)
m.point("pickup_coin_bag", 266, 3.8)
m.point("gate", 280, 3, name="ExitGate")
m.wall(290, 292, 3, 15)
props(m, [(-3, 1), (9, 1), (28, 1), (48, 4), (63, 7), (93, 4), (131, 1), (137, 1), (172, 1),
          (195, 1), (209, 1), (244, 1), (258, 3), (286, 3)])
m.start(0, 1.75)
save(m)
