"""rung6: the health dragon. A harmless dragon crosses with a gourd of life: shoot it or dash into it and catch the gourd, then spend the life on the marksmen's stretch it comes before."""
from rung4_kit import new_map, props, pit, arc, archer, sniper, pillar, bee, flyer, dragon, save

m = new_map("rung6", 360, minCoinTo=92, maxCoinTo=120, minCoinNho=4, maxCoinNho=10, minDM=2,
            maxDM=5, checkCoin=250, checkDm=1)


def trench_sniper(name, x, top, length, **p):
    """A gunman down in a one-deep trench (x-1..x+1) whose line skims the path to his left."""
    m.ground(x - 1, x + 1, top - 1, -4)
    return sniper(m, name, x, top, (x - length, top + 0.35),
                  StartPoint=m.marker(x - 0.2, top + 0.35, name=name + "Muzzle"), **p)


# 1. Safe: on open ground the first dragon flies in at head height, slowly;
#    a shuriken brings its gourd down on the path.
m.ground(-6, 70, 1, -4)
m.coin_row(3, 8, 1.6)
dragon(m, "Dragon1", 14, 1, 2.0, ahead=20, speed=3.0)
m.coin_row(24, 34, 1.6, step=2)
m.point("pickup_scroll", 46, 2.2, name="Scroll1")
# Then the gunmen it warned of: two root trenches to jump.
m.ground(54, 55, 2, -4)
m.ground(55, 57, 1, -4)
trench_sniper("Sniper1", 58, 1, 2.8)
m.coins([(54.5, 3.2), (56.5, 4.6), (58.5, 4.8)])
m.point("checkpoint", 66, 1)
# 2. A climb of terraces, an archer on each; the second dragon crosses the
#    upper one short of the archer's line: take the gourd, then the archer.
m.ground(70, 92, 4, -4)
m.coins([(68, 3.2), (70, 4.8)])
archer(m, "Archer1", 90, 5, (82, 5))
m.coin_row(74, 78, 4.6, step=2)
m.ground(92, 118, 7, -4)
m.coins([(90.5, 6.2), (92.5, 7.8)])
dragon(m, "Dragon2", 95, 7, 8.0, ahead=18, speed=3.5)
archer(m, "Archer2", 116, 8, (106, 8))
m.coin_row(97, 101, 7.6, step=2)
# The hidden scroll: past the top terrace, a dark well between two roots
#    that looks like a gap to jump; it has a floor (a coin on its rim).
m.ground(118, 120, 9, -4)
m.ground(120, 124, 5, -4)
m.point("pickup_coin", 121, 10.2)
m.point("pickup_scroll", 121.5, 6.0, name="Scroll3")
m.point("pickup_coin_bag", 123, 5.8)
m.ground(124, 128, 9, -4)
m.ground(128, 150, 4, -4)
m.coins([(129.5, 7.4), (131.5, 5.6)])
m.point("checkpoint", 138, 4)
# 3. The gorge: the third dragon comes over the far bank toward the log; hit
#    it over ground, or its gourd falls into the gorge. The skill scroll
#    floats high over the near lip, a double jump onto the log.
pit(m, 150, 168)
m.platform(157, 161, 4)
dragon(m, "Dragon3", 146, 4, 5.0, ahead=30, speed=3.0)
arc(m, 148.5, 157, 4, peak=2.2)
m.coins([(151, 10.0), (152.6, 11.0)])
m.point("pickup_scroll", 154.4, 11.2, name="Scroll2")
m.ground(168, 190, 4, -4)
m.point("pickup_diamond", 174, 4.8)
# 4. The exam: gunmen and archers in a row with a pillar and bees between;
#    a checkpoint first, and the last dragon just before it.
dragon(m, "Dragon4", 176, 4, 5.0, ahead=20, speed=3.5)
m.point("checkpoint", 186, 4)
m.ground(190, 352, 2, -4)
m.coins([(189, 4.2), (191, 3.2)])
trench_sniper("Sniper2", 204, 2, 2.8)
m.ground(200, 201, 3, -4)
m.coins([(200.5, 4.2), (202.5, 5.6), (204.5, 5.8)])
pillar(m, "Pillar1", 214, 2)
arc(m, 210.5, 217.5, 2, peak=2.6)
m.platform(222, 225, 9)
archer(m, "Archer3", 223.5, 10, (218, 2.4))
bee(m, "Bee1", 236, 3.0, AwakeDistance=7.0)
m.coin_row(226, 232, 2.6, step=2)
m.ground(244, 262, 5, -4)
sniper(m, "Sniper3", 258, 6, (250, 6))
m.coins([(242, 4.2), (244, 5.8)])
m.coin_row(246, 250, 5.6, step=2)
pit(m, 262, 272)
flyer(m, "Fly1", 267, 7.4, speed=1.5)
m.coins([(264, 8.2), (267, 9.4), (270, 8.2)])
m.ground(272, 290, 5, -4)
pillar(m, "Pillar2", 280, 5)
arc(m, 276.5, 283.5, 5, peak=2.6)
trench_sniper("Sniper4", 302, 2, 2.8)
m.ground(298, 299, 3, -4)
m.coins([(291, 6.0), (293, 4.2)])
m.coin_row(306, 316, 2.6, step=2)
m.point("pickup_coin_bag", 320, 3.0)
m.point("gate", 330, 2, name="ExitGate")
m.wall(350, 352, 2, 15)
props(m, [(-3, 1), (8, 1), (20, 1), (40, 1), (62, 1), (76, 4), (100, 7), (134, 4), (144, 4),
          (172, 4), (182, 4), (196, 2), (230, 2), (248, 5), (286, 5), (312, 2), (340, 2)])
m.start(0, 1.75)
save(m)
