"""rung2: snipers. Gunmen in root trenches sweep the ground at ankle height: jump their lines; cut down the ones on the terraces."""
from rung_kit import new_map, props, pit, archer, sniper, save

m = new_map("rung2", 358, minCoinTo=75, maxCoinTo=100, minCoinNho=3, maxCoinNho=9, minDM=2,
            maxDM=5, checkCoin=210, checkDm=1)


def trench_sniper(name, x, top, length, **p):
    """A gunman down in a one-deep trench (x-1..x+1) whose line skims the path to his left."""
    m.ground(x - 1, x + 1, top - 1, -4)
    return sniper(m, name, x, top, (x - length, top + 0.35),
                  StartPoint=m.marker(x - 0.2, top + 0.35, name=name + "Muzzle"), **p)


# 1. Safe: a root across the path must be jumped anyway; the first gunman's
#    line skims the ground behind it, so the jump clears both.
m.ground(-6, 21, 1, -4)
m.coin_row(3, 9, 1.6)
m.ground(21, 22, 2, -4)              # the root
m.ground(22, 24, 1, -4)
m.coins([(20, 3.5), (22, 4.6), (24, 4.8), (26, 4.2)])
trench_sniper("Sniper1", 25, 1, 3.0)
m.ground(26, 50, 1, -4)
m.coin_row(30, 36, 1.6, step=2)
# 2. A gunman on a high branch aims steeply at the path: run through his line.
m.platform(40, 43, 9)
sniper(m, "Sniper2", 41.5, 10, (37.5, 1.0))
m.ground(50, 51, 2, -4)
m.ground(51, 55, 1, -4)
trench_sniper("Sniper3", 56, 1, 4.8)   # a longer skim: jump from the root
m.coins([(49, 3.5), (51, 4.8), (53.5, 5.2), (56, 4.4)])
m.ground(57, 96, 1, -4)  # on under the shelf: the den's floor
m.point("pickup_scroll", 66, 2.2, name="Scroll1")
m.point("checkpoint", 70, 1)
# 3. Terraces: a gunman on each, his line along it; throw from the lip.
#    The first is a shelf over a root den (the hidden scroll at its back,
#    a coin at its mouth).
m.ground(76, 96, 5, 4)
m.point("pickup_coin", 77, 2.0)
m.point("pickup_scroll", 94, 2.0, name="Scroll3")
m.coin_row(80, 90, 1.6, step=2)
m.coins([(73.5, 4.0), (75, 6.0)])
sniper(m, "Sniper4", 90, 6, (83, 6))
m.coin_row(82, 94, 5.6, step=2)
m.ground(96, 116, 7, -4)
sniper(m, "Sniper5", 111, 8, (104, 8))
m.coin_row(102, 114, 7.6, step=2)
# The skill scroll: high over the gorge's far half, a full double jump off the log.
pit(m, 116, 134)
m.platform(123, 127, 5)
m.coins([(118.5, 9.6), (121, 10.2)])
m.coins([(128.5, 10.2), (134.5, 10.6)])
m.point("pickup_scroll", 131.5, 11.4, name="Scroll2")
# 4. The root floor: two trenches in a row, one gunman behind the other.
m.ground(134, 150, 1, -4)
m.point("checkpoint", 138, 1)
m.ground(150, 151, 2, -4)
m.ground(151, 153, 1, -4)
trench_sniper("Sniper6", 154, 1, 2.8)
m.ground(155, 164, 1, -4)
m.ground(164, 165, 2, -4)
m.ground(165, 167, 1, -4)
trench_sniper("Sniper7", 168, 1, 2.8)
m.ground(169, 186, 1, -4)
m.coins([(150.5, 3.2), (152.5, 4.6), (154.5, 4.8), (164.5, 3.2), (166.5, 4.6), (168.5, 4.8)])
m.coin_row(172, 182, 1.6, step=2)
# 5. The climb out: a trunk and, on top, an archer and a gunman together:
#    the gunman's line along the top, the archer's down the trunk's face.
m.ground(186, 214, 9, -4)
m.coins([(185.4, 3.5), (185.4, 5.5), (185.4, 7.5)])
m.point("pickup_diamond", 189, 10)
sniper(m, "Sniper8", 206, 10, (197, 10))
m.ground(214, 230, 4, -4)
m.platform(218, 221, 9)
archer(m, "Archer1", 219.5, 10, (215.5, 4.1))
m.point("checkpoint", 228, 4)
# 6. The exam: a gorge with a log; a gunman in a trench across it sweeps
#    the landing, an archer on a branch watches the log.
pit(m, 230, 248)
m.platform(237, 241, 4)
m.platform(250, 253, 9)
archer(m, "Archer2", 251.5, 10, (240, 4.2))
m.coins([(233, 6.6), (236, 5.6), (241, 6.4), (245, 5.4)])
m.ground(248, 262, 4, -4)
m.ground(262, 263, 5, -4)
m.ground(263, 265, 4, -4)
trench_sniper("Sniper9", 266, 4, 2.8)
m.ground(267, 302, 4, -4)
m.coin_row(270, 290, 4.6, step=2)
m.platform(282, 285, 9)
sniper(m, "Sniper10", 283.5, 10, (279.5, 4.0))
# A last trench under a gunman on a branch: jump the one line, run through
#    the other.
m.ground(302, 303, 5, -4)
m.ground(303, 305, 4, -4)
trench_sniper("Sniper11", 306, 4, 2.8)
m.ground(307, 350, 4, -4)
m.coins([(302.5, 6.2), (304.5, 7.6), (306.5, 7.8)])
m.platform(318, 321, 9)
sniper(m, "Sniper12", 319.5, 10, (314, 4.0))
m.coin_row(310, 326, 4.6, step=2)
m.point("gate", 338, 4, name="ExitGate")
m.wall(348, 350, 4, 15)
props(m, [(-3, 1), (12, 1), (32, 1), (46, 1), (62, 1), (79, 4), (100, 7), (140, 1), (160, 1),
          (172, 1), (196, 9), (210, 9), (225, 4), (252, 4), (274, 4), (292, 4), (312, 4), (330, 4), (344, 4)])
m.start(0, 1.75)
save(m)
