"""rung8: the forest's first exam. Everything the deep forest has taught so far, two at a time: a gunman's trench and a pillar, a bee before a sprayer, a flyer over a gap under an archer, sprayers on stones before a gunman, pillars on terraces with bees, then all of them on the root floor."""
from rung4_kit import new_map, props, pit, arc, archer, sniper, pillar, sprayer, bee, flyer, dragon, save

m = new_map("rung8", 368, minCoinTo=97, maxCoinTo=125, minCoinNho=4, maxCoinNho=11, minDM=2,
            maxDM=6, checkCoin=270, checkDm=1)


def trench_sniper(name, x, top, length, **p):
    """A gunman down in a one-deep trench (x-1..x+1) whose line skims the path to his left."""
    m.ground(x - 1, x + 1, top - 1, -4)
    return sniper(m, name, x, top, (x - length, top + 0.35),
                  StartPoint=m.marker(x - 0.2, top + 0.35, name=name + "Muzzle"), **p)


def roof(x0, x1, y):
    """A root overhang whose underside is at y: no jumping over what is under it."""
    m.ground(x0, x1, y + 1, y)


def violet(name, x, y, **p):
    return flyer(m, name, x, y, cls="Enemy_FlyingA", **p)


# The hidden scroll: behind the start, up on a branch over the left wall's
#    foot (one coin on the way up as the hint).
m.ground(-6, 80, 1, -4)
m.platform(-5, -1, 5)
m.point("pickup_coin", -0.5, 3.6)
m.point("pickup_scroll", -3.5, 5.8, name="Scroll3")
m.point("pickup_coin_bag", -4.5, 5.6)
m.coin_row(3, 8, 1.6)
# 1. A gunman's trench, then a pillar: two jumps in a rhythm.
m.ground(12, 13, 2, -4)
trench_sniper("Sniper1", 16, 1, 2.8)
m.coins([(12.5, 3.2), (14.5, 4.6), (16.5, 4.8)])
pillar(m, "Pillar1", 26, 1)
arc(m, 22.5, 29.5, 1, peak=2.6)
# 2. A bee on the path before a sprayer under a root: shoot it first, or it
#    follows you into your wait.
bee(m, "Bee1", 38, 2.2, AwakeDistance=8.0)
roof(40, 56, 4)
sprayer(m, "Sprayer1", 48, 1)
m.coin_row(42, 54, 1.6, step=3)
m.point("pickup_scroll", 62, 2.2, name="Scroll1")
m.point("checkpoint", 70, 1)
# 3. A gap with a violet flyer over it; an archer on a branch watches the
#    landing (run on through his line).
pit(m, 80, 94)
violet("Fly1", 86, 3.8, speed=1.0)
m.coins([(82, 5.4), (85, 7.0), (90, 8.2), (92.5, 6.6)])
m.ground(94, 178, 1, -4)
m.platform(106, 109, 9)
archer(m, "Archer1", 107.5, 10, (97, 1.4))
m.coin_row(98, 104, 1.6, step=2)
# 4. The dragon comes before the hardest stretch: take its gourd.
dragon(m, "Dragon1", 112, 1, 2.0, ahead=18, speed=3.0)
m.point("checkpoint", 124, 1)
# Sprayers on stepping stones in two rhythms, a gunman on the far bank.
#    The skill scroll floats over the last gap, a double jump off the last stone.
pit(m, 134, 178)
m.ground(138, 146, 2, -4)
sprayer(m, "Sprayer2", 144, 2, on=1.5, late=0.4)
m.ground(150, 158, 3, -4)
sprayer(m, "Sprayer3", 156, 3, on=1.5, late=0.4, pause_first=True)
m.ground(162, 170, 2, -4)
sprayer(m, "Sprayer4", 168, 2, on=1.5, late=0.4)
arc(m, 132.5, 139.5, 1, peak=2.6)
arc(m, 145.5, 152, 2, peak=2.6)
arc(m, 157.5, 164, 3, peak=2.2)
m.coins([(172, 8.4), (174, 9.4)])
m.point("pickup_scroll", 175.5, 10.0, name="Scroll2")
m.ground(178, 200, 2, -4)
sniper(m, "Sniper2", 196, 3, (186, 3))
m.point("pickup_diamond", 180, 2.8)
m.coin_row(182, 194, 2.6, step=2)
# 5. Terraces with a pillar on each and a bee between.
m.ground(200, 220, 4, -4)
m.coins([(198, 4.2), (200, 5.8)])
pillar(m, "Pillar2", 206, 4)
arc(m, 202.5, 209.5, 4, peak=2.6)
bee(m, "Bee2", 216, 5.0, AwakeDistance=7.0)
m.ground(220, 240, 6, -4)
m.coins([(218, 6.2), (220, 7.8)])
pillar(m, "Pillar3", 230, 6)
arc(m, 226.5, 233.5, 6, peak=2.6)
m.point("checkpoint", 236, 6)
# 6. The root floor: a trench, two sprayers taking turns under a root, a
#    flyer over the last gap, an archer over a pillar, then the gate.
m.ground(240, 292, 2, -4)
m.coins([(240.5, 6.4), (242, 4.4)])
m.ground(248, 249, 3, -4)
trench_sniper("Sniper3", 252, 2, 2.8)
m.coins([(248.5, 4.2), (250.5, 5.6), (252.5, 5.8)])
roof(262, 286, 5)
sprayer(m, "Sprayer5", 268, 2)
sprayer(m, "Sprayer6", 278, 2, pause_first=True)
m.coin_row(264, 284, 2.6, step=4)
pit(m, 292, 306)
flyer(m, "Fly2", 298, 4.8, speed=1.0)
m.coins([(294, 6.4), (297, 8.0), (302, 9.2), (304.5, 7.6)])
m.ground(306, 360, 2, -4)
m.platform(316, 319, 9)
archer(m, "Archer2", 317.5, 10, (310, 2.4))
pillar(m, "Pillar4", 322, 2)
arc(m, 318.5, 325.5, 2, peak=2.6)
m.coin_row(308, 314, 2.6, step=2)
m.coin_row(328, 334, 2.6, step=2)
m.point("pickup_coin_bag", 336, 3.0)
m.point("gate", 344, 2, name="ExitGate")
m.wall(358, 360, 2, 15)
props(m, [(-3, 1), (8, 1), (32, 1), (60, 1), (74, 1), (100, 1), (118, 1), (128, 1), (184, 2),
          (212, 4), (224, 6), (244, 2), (258, 2), (312, 2), (340, 2), (352, 2)])
m.start(0, 1.75)
save(m)
