"""rung10: fire vents. Watch a vent glow and spit, then cross while it rests: from a bridge above, on the path, under roots, on stepping stones."""
from rung9_kit import new_map, props, pit, arc, soldier, archer, cage, spouts, save

m = new_map("rung10", 304, minCoinTo=105, maxCoinTo=135, minCoinNho=4, maxCoinNho=11, minDM=2,
            maxDM=6, checkCoin=300, checkDm=1)

# 1. Safe: a log bridge over a dry hollow; a vent in the hollow bursts under
#    your feet, its flames licking the logs.
m.ground(-6, 30, 1, -4)
m.coin_row(3, 9, 1.6)
m.ground(30, 48, -2, -4)
m.platform(30, 44, 1)
spouts(m, "Vent1", 35, -2)
m.coin_row(31, 43, 1.6, step=2)
# The hidden scroll: the bridge ends short of the far bank; drop into the
#    hollow and look under the logs, beside the vent.
m.point("pickup_coin", 45.5, -0.6)
m.point("pickup_scroll", 39.5, -1.2, name="Scroll3")
m.point("pickup_coin_bag", 42, -1.2)
m.ground(48, 64, 1, -4)
# 2. A vent on the path: jump it (the coins show the arc) or wait it out.
spouts(m, "Vent2", 56, 1)
arc(m, 52.5, 59.5, 1, peak=2.6)
m.point("pickup_scroll", 60.8, 2.2, name="Scroll1")
# 3. Under the roots: no room to jump high. Wait for the burst to pass, hop
#    over the vent's lip and go.
m.ground(64, 110, 4, -4)
m.coins([(62.5, 3.4), (64.5, 5.2)])
m.ground(72, 86, 8, 7)
spouts(m, "Vent3", 79, 4)
m.coin_row(74, 84, 4.6, step=2)
m.point("checkpoint", 96, 4)
# 4. Stepping stones over the gorge, each a slower vent: cross on one rest,
#    stone to stone. The skill scroll floats over the last gap, for a double
#    jump off the second stone.
pit(m, 110, 134)
m.ground(116, 120, 3, -4)
spouts(m, "Vent4", 118, 3, **{"Animator.speed": 0.7})
m.ground(127, 131, 3, -4)
spouts(m, "Vent5", 129, 3, **{"Animator.speed": 0.7})
m.coins([(112, 7.4), (114.5, 8.4), (122, 7.8), (125, 7.4)])
m.coins([(132, 8.6), (133, 9.6)])
m.point("pickup_scroll", 134.5, 10.2, name="Scroll2")
m.ground(134, 150, 4, -4)
m.point("checkpoint", 145, 4)
# 5. A climb of vents: each terrace's vent sits at the foot of the next step;
#    an archer on the top watches the last.
m.ground(150, 166, 1, -4)
spouts(m, "Vent6", 158, 1)
arc(m, 154.5, 161.5, 1, peak=2.6)
m.ground(166, 180, 4, -4)
m.coins([(164.5, 3.4), (166.5, 5.2)])
spouts(m, "Vent7", 173, 4)
arc(m, 169.5, 176.5, 4, peak=2.6)
m.ground(180, 206, 7, -4)
m.coins([(178.5, 6.4), (180.5, 8.2)])
archer(m, "Archer1", 202, 8, (193, 8))
m.coin_row(184, 190, 7.6, step=2)
m.point("pickup_diamond", 192, 8.4)
# 6. The exam: down to the floor, vents in a row with a cage between them,
#    two more under the roots, a swordsman past the last; then the gate.
m.ground(206, 296, 1, -4)
m.coins([(207, 6.0), (208.5, 4.0)])
m.point("checkpoint", 212, 1)
spouts(m, "Vent8", 222, 1)
cage(m, "Cage1", 231, 1)
spouts(m, "Vent9", 241, 1)
arc(m, 218.5, 225.5, 1, peak=2.6)
arc(m, 228, 234, 1)
arc(m, 237.5, 244.5, 1, peak=2.6)
# A last run under the roots: two vents, a rest for each, a pocket between.
m.ground(250, 268, 5, 4)
spouts(m, "Vent10", 254, 1)
spouts(m, "Vent11", 263, 1)
m.coin_row(256, 261, 1.6)
soldier(m, "LinhCamKiem", "Sword1", 277, 1, half=3, chase=5)
m.coin_row(280, 284, 1.6, step=2)
m.point("pickup_coin_bag", 285, 1.8)
m.point("gate", 289, 1, name="ExitGate")
m.wall(294, 296, 1, 15)
props(m, [(-3, 1), (12, 1), (24, 1), (50, 1), (67, 4), (92, 4), (104, 4), (136, 4), (146, 4),
          (152, 1), (186, 7), (198, 7), (216, 1), (246, 1), (272, 1), (292, 1)])
m.start(0, 1.75)
save(m)
