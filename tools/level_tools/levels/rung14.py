"""rung14: powder kegs. A keg's bomb opens what shurikens cannot reach and clears a post; break it from afar and stand back from the blast."""
from rung9_kit import (new_map, props, pit, arc, soldier, archer, cage, spouts, jet, door, pillar,
                       thrower, keg, jar, save)

m = new_map("rung14", 330, minCoinTo=125, maxCoinTo=155, minCoinNho=6, maxCoinNho=13, minDM=2,
            maxDM=7, checkCoin=380, checkDm=1)

# 1. Safe: a keg against a pillar's door. A shuriken breaks the keg, its bomb
#    hisses and blows the door open; from where you threw, it cannot reach you.
m.ground(-6, 70, 1, -4)
m.coin_row(3, 9, 1.6)
keg(m, "Keg1", 19, 1)
pillar(m, 20, 1)
door(m, "Door1", 21, 1)
m.coin_row(24, 30, 1.6)
# 2. A door, and behind it a keg against the next door with a swordsman
#    past that: break the first door, the next shuriken finds the keg, and
#    its blast opens the second door and takes the swordsman.
pillar(m, 36, 1)
door(m, "Door2", 37, 1)
keg(m, "Keg2", 42.6, 1)
pillar(m, 43, 1)
door(m, "Door3", 44, 1)
soldier(m, "LinhCamKiem", "Sword1", 45.4, 1, half=0.3, chase=0.6)
m.coin_row(47, 53, 1.6, step=2)
m.point("pickup_scroll", 56, 2.2, name="Scroll1")
# The hidden scroll: a jar in a hollow under the next terrace, its mouth a
#    door facing back down the path.
m.ground(70, 98, 5, 4)
m.ground(70, 100, 1, -4)
m.wall(96, 98, 1, 4)
door(m, "Door4", 70.4, 1)
m.coins([(68.5, 1.6), (69.3, 1.6)])
jar(m, "OddJar", 86, 1, loai="Special", spec="pickup_scroll")
m.coin_row(74, 82, 1.6, step=2)
m.point("pickup_coin_bag", 92, 1.8)
m.platform(63, 69, 3)
m.coins([(62.5, 3.6), (64.5, 4.4), (68.5, 6.4)])
m.ground(98, 112, 5, -4)
m.point("checkpoint", 104, 5)
# 3. A post: a swordsman and a thrower stand by a keg. Stop short of the
#    thrower's reach and hit the keg. A branch above holds the skill scroll,
#    for a double jump from the path.
m.ground(112, 160, 1, -4)
m.coins([(112.5, 4.0), (113.8, 2.4)])
keg(m, "Keg3", 125, 1)
soldier(m, "LinhCamKiem", "Sword2", 126.8, 1, half=0.3, chase=0.6)
thrower(m, "Bomber1", 127.8, 1, reach=8)
m.coin_row(130, 134, 1.6, step=2)
m.platform(137, 141, 7)
m.coins([(133.2, 4.6), (134.6, 6.6), (136.0, 8.2)])
m.point("pickup_scroll", 139.5, 8.2, name="Scroll2")
m.point("pickup_coin_bag", 140.6, 7.8)
m.coin_row(143, 147, 1.6, step=2)
m.point("checkpoint", 150, 1)
# 4. Vents and kegs: a vent to jump, a keg by a door under a root with a jet
#    behind it, then stones over a gorge to a cage.
spouts(m, "Vent1", 166, 1)
arc(m, 162.5, 169.5, 1, peak=2.6)
m.ground(160, 200, 1, -4)
keg(m, "Keg4", 178, 1)
pillar(m, 179, 1)
door(m, "Door5", 180, 1)
jet(m, "Jet1", 186, 1)
m.coin_row(188, 196, 1.6, step=2)
pit(m, 200, 220)
m.ground(206, 209, 1, -4)
m.ground(215, 218, 1, -4)
arc(m, 200, 207, 1, peak=1.8)
arc(m, 209, 216, 1, peak=1.8)
m.ground(220, 322, 1, -4)
cage(m, "Cage1", 224, 1)
arc(m, 218, 226, 1, peak=1.8)
m.point("checkpoint", 232, 1)
m.point("pickup_diamond", 236, 2.4)
# 5. The exam: a thrower at the top of a stair with a keg at his feet (hit
#    it and keep moving till it blows), an archer's hut closed by a door, the
#    gate.
m.ground(244, 262, 4, -4)
m.coins([(242.5, 3.4), (244.5, 5.2)])
keg(m, "Keg5", 255, 4)
thrower(m, "Bomber2", 257, 4, reach=16)
pillar(m, 270, 1)
m.ground(272, 282, 8, 5)
door(m, "Door7", 271, 1)
archer(m, "Archer1", 278, 2, (272, 2), maxDistance=7.5)
m.coin_row(273, 276, 1.6)
m.coin_row(284, 292, 1.6, step=2)
m.point("pickup_coin_bag", 296, 1.8)
m.point("gate", 308, 1, name="ExitGate")
m.wall(320, 322, 1, 15)
props(m, [(-3, 1), (11, 1), (33, 1), (60, 1), (102, 5), (108, 5), (118, 1), (146, 1), (156, 1),
          (172, 1), (228, 1), (240, 1), (266, 1), (288, 1), (302, 1), (314, 1)])
m.start(0, 1.75)
save(m)
