"""rung15: the deep forest's last stand. Everything the forest taught, act after act, with a checkpoint before each: marksmen, poison and bees, fire over a gorge, powder and planks."""
from rung9_kit import (new_map, props, pit, arc, soldier, archer, sniper, cage, spouts, jet, door,
                       pillar, thrower, keg, jar, save)
import rung4_kit as poison

m = new_map("rung15", 372, minCoinTo=130, maxCoinTo=160, minCoinNho=6, maxCoinNho=14, minDM=3,
            maxDM=7, checkCoin=400, checkDm=1)

# Act 1, marksmen. A cage on the path, a gunman on the terrace beyond it
#    whose line runs along its top: jump the cage, climb to the lip below his
#    line's end and cut him down from there. An archer on a high branch
#    watches the way down.
m.ground(-6, 32, 1, -4)
m.coin_row(3, 9, 1.6)
cage(m, "Cage1", 18, 1)
arc(m, 15.5, 20.5, 1)
m.ground(32, 50, 4, -4)
m.coins([(30.5, 3.4), (32.5, 5.2)])
sniper(m, "Sniper1", 47, 5, (39, 5))
m.coin_row(40, 46, 4.6, step=2)
m.ground(50, 66, 7, -4)
m.coins([(48.5, 6.4), (50.5, 8.2)])
m.point("pickup_diamond", 54, 8.4)
m.platform(70, 73, 9)
archer(m, "Archer1", 71.5, 10, (66.2, 7.9))
m.ground(66, 110, 1, -4)
m.coins([(67, 6.0), (68.5, 4.0)])
m.point("pickup_scroll", 76, 2.2, name="Scroll1")
# Act 2, poison and bees. A sprayer to pass in its pause, a bee that wakes
#    over it, a pillar to jump.
m.point("checkpoint", 80, 1)
poison.sprayer(m, "Sprayer1", 90, 1)
m.coin_row(92, 96, 1.6)
poison.bee(m, "Bee1", 104, 6.5)
poison.pillar(m, "Pillar1", 108, 1)
arc(m, 104.5, 111.5, 1, peak=2.6)
m.ground(110, 140, 1, -4)
poison.sprayer(m, "Sprayer2", 122, 1, on=1.6, late=0.4)
poison.bee(m, "Bee2", 132, 2.3, AwakeDistance=9.0)
m.coin_row(124, 130, 1.6, step=2)
m.point("pickup_coin_bag", 137, 1.8)
# The hidden scroll: down in the gorge, a ledge below its near lip.
m.ground(140, 156, 1, -4)
m.point("checkpoint", 146, 1)
pit(m, 156, 180)
m.ground(156, 158, -1, -4)
m.point("pickup_scroll", 157, -0.2, name="Scroll3")
m.point("pickup_coin", 156.5, 0.6)
# Act 3, fire over the gorge: two stones, each a slow vent; cross on one
#    rest. The skill scroll floats high over the second gap.
m.ground(162, 166, 1, -4)
spouts(m, "Vent1", 164, 1, **{"Animator.speed": 0.7})
m.ground(171, 175, 1, -4)
spouts(m, "Vent2", 173, 1, **{"Animator.speed": 0.7})
m.coins([(158, 5.2), (160, 5.8), (167.5, 5.8), (169.5, 5.2)])
m.coins([(178.0, 6.6), (179.4, 7.8)])
m.point("pickup_scroll", 181.0, 8.9, name="Scroll2")
m.ground(180, 236, 1, -4)
# Jets in a row on one beat, a swordsman past them.
for i, x in enumerate([196, 201, 206]):
    jet(m, f"Jet{1 + i}", x, 1)
m.coin_row(198, 199, 1.6)
m.coin_row(203, 204, 1.6)
soldier(m, "LinhCamKiem", "Sword1", 222, 1, half=3, chase=5)
m.coin_row(226, 232, 1.6, step=2)
# Act 4, powder and planks. The health dragon flies in as a gift; then a
#    keg by a door with a thrower behind it, a stair to a last gunman, the
#    gate.
m.ground(236, 364, 1, -4)
m.point("checkpoint", 240, 1)
poison.dragon(m, "Dragon1", 244, 1, 1.9, ahead=18, speed=3.0)
keg(m, "Keg1", 268.6, 1)
pillar(m, 269, 1)
door(m, "Door1", 270, 1)
thrower(m, "Bomber1", 271.8, 1, reach=10)
m.coin_row(274, 280, 1.6, step=2)
m.ground(286, 302, 4, -4)
m.coins([(284.5, 3.4), (286.5, 5.2)])
m.ground(302, 320, 7, -4)
m.coins([(300.5, 6.4), (302.5, 8.2)])
sniper(m, "Sniper2", 318, 8, (310, 8))
m.coin_row(304, 308, 7.6, step=2)
m.point("pickup_coin_bag", 316, 7.8)
cage(m, "Cage2", 330, 1)
arc(m, 327.5, 332.5, 1)
m.coins([(321, 6.0), (322.5, 4.0)])
m.point("pickup_coin_bag", 338, 1.8)
m.point("gate", 350, 1, name="ExitGate")
m.wall(362, 364, 1, 15)
props(m, [(-3, 1), (11, 1), (26, 1), (36, 4), (58, 7), (84, 1), (116, 1), (142, 1), (150, 1),
          (186, 1), (214, 1), (248, 1), (260, 1), (292, 4), (336, 1), (344, 1), (356, 1)])
m.start(0, 1.75)
save(m)
