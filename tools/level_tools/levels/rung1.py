"""rung1: archers. A red line is an archer's aim: run through it, never stand on it, and throw first."""
from rung_kit import new_map, props, pit, archer, save

m = new_map("rung1", 308, minCoinTo=70, maxCoinTo=95, minCoinNho=3, maxCoinNho=9, minDM=2,
            maxDM=5, checkCoin=200, checkDm=1)

# 1. Safe: an archer high on a branch aims steeply at the path; a running
#    ninja is through the line before the arrow leaves.
m.ground(-6, 40, 1, -4)
m.coin_row(3, 9, 1.6)
m.platform(24, 27, 8)
archer(m, "Archer1", 25.5, 9, (19.5, 1.0))
m.coin_row(14, 24, 1.6, step=2)
m.point("pickup_coin_bag", 31, 4.5)  # over the run-up: a jump through the line
# 2. An archer on the terrace: its line runs along the top, too long to
#    outrun. Throw from below the terrace's lip, where the line ends.
m.ground(40, 72, 4, -4)
m.coins([(38.5, 3.4), (40, 5.2)])
archer(m, "Archer2", 60, 5, (50.0, 5.0))
m.coin_row(52, 66, 4.6, step=2)
m.point("pickup_scroll", 70, 5.2, name="Scroll1")
# 3. The first pit, a stepping log, and beyond it a steep line to run through.
pit(m, 72, 90)
m.platform(79, 82, 4)
m.ground(90, 104, 6, -4)
m.platform(98, 101, 9)
archer(m, "Archer3", 99.5, 10, (96.0, 6.0))
m.coins([(75, 6), (77.5, 7), (80.5, 5.6), (84, 7.8), (87.5, 8.2)])
m.point("checkpoint", 92, 6)
# The hidden scroll: a root hollow under the pit's far lip, marked by a coin.
m.platform(84, 90, 0)
m.point("pickup_coin", 84.5, 2.0)
m.point("pickup_scroll", 88.5, 1.0, name="Scroll3")
m.coin_row(85.5, 87.5, 0.6)
# 4. Down to the roots and up a trunk: an archer at the trunk's foot aims up
#    its face; cut him down before climbing.
m.ground(104, 132, 1, -4)
m.coin_row(106, 112, 1.6, step=2)
archer(m, "Archer4", 130.5, 2, (118, 9))
m.coins([(131.4, 3.5), (131.4, 5.5), (131.4, 7.5)])
m.ground(132, 150, 9, -4)
m.point("pickup_diamond", 141, 10)
# 5. The gorge: a log halfway, the skill scroll high over the far half, and
#    an archer on a perch over the landing whose line falls steeply across it.
pit(m, 150, 168)
m.platform(156, 162, 6)
m.coins([(152, 10.4), (155, 9.6), (158, 7.0)])
m.coins([(163, 10.0), (164, 11.0)])
m.point("pickup_scroll", 165.5, 11.4, name="Scroll2")
m.ground(168, 184, 4, -4)
m.platform(177, 180, 8)
archer(m, "Archer5", 178.5, 9, (171.5, 4.1))
m.point("checkpoint", 182, 4)
# 6. The exam: a terrace stair, each step watched; throw, climb, throw.
m.ground(184, 200, 1, -4)
m.coin_row(186, 192, 1.6, step=2)
m.ground(200, 214, 4, -4)
archer(m, "Archer6", 212, 5, (204, 5))
m.ground(214, 228, 7, -4)
archer(m, "Archer7", 226, 8, (218, 8))
m.coin_row(216, 222, 7.6, step=2)
# 7. Logs over the root floor: a perch above the last log; then two steep
#    lines in a row on the floor, run through both without stopping.
m.ground(228, 300, 1, -4)
m.platform(232, 238, 4)
m.platform(242, 248, 7)
m.coins([(235, 4.6), (237, 4.6), (240, 7.4), (243, 7.6), (245, 7.6), (247, 7.6)])
m.platform(252, 255, 9)
archer(m, "Archer8", 253.5, 10, (246.5, 7.1))
m.point("pickup_coin_bag", 236, 7.0)
m.platform(264, 267, 9)
archer(m, "Archer9", 265.5, 10, (261, 1.0))
m.platform(276, 279, 9)
archer(m, "Archer10", 277.5, 10, (273, 1.0))
m.coin_row(256, 272, 1.6, step=2)
# The last word: an archer on the floor itself, his line along it; throw first.
archer(m, "Archer11", 288, 2, (279, 2))
m.ground(290, 300, 4, -4)
m.point("pickup_diamond", 291, 5.5)
m.point("gate", 295, 4, name="ExitGate")
m.wall(298, 300, 1, 15)
props(m, [(-3, 1), (12, 1), (32, 1), (45, 4), (58, 4), (97, 6), (108, 1), (118, 1), (144, 9),
          (176, 4), (190, 1), (206, 4), (236, 1), (258, 1), (270, 1), (286, 1), (296, 1)])
m.start(0, 1.75)
save(m)
