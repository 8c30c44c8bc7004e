"""rung7: flyers as stepping stones. Gaps too wide for a double jump, crossed by landing on the flyers that hunt over them (a stomp gives the air jump back); then up the roots and over the widest gorge on two."""
from rung4_kit import new_map, props, pit, arc, archer, sniper, pillar, sprayer, bee, flyer, save

m = new_map("rung7", 372, minCoinTo=95, maxCoinTo=122, minCoinNho=4, maxCoinNho=11, minDM=2,
            maxDM=6, checkCoin=260, checkDm=1)


def violet(name, x, y, **p):
    """A stomp-only flyer (shurikens pass through it)."""
    return flyer(m, name, x, y, cls="Enemy_FlyingA", **p)


# 1. Safe: a flyer over open ground, stomped (known from earlier); then the
#    first wide gap with a violet flyer over its middle: land on it, jump again.
m.ground(-6, 30, 1, -4)
m.coin_row(3, 8, 1.6)
flyer(m, "Fly1", 20, 3.2, speed=1.2)
m.coins([(14, 3.4), (17, 4.6)])
pit(m, 30, 44)
violet("Fly2", 36, 3.8, speed=1.0)
m.coins([(32, 5.4), (35, 7.0), (40, 8.2), (42.5, 6.6)])
m.ground(44, 70, 1, -4)
m.point("pickup_scroll", 56, 2.2, name="Scroll1")
m.coin_row(46, 54, 1.6, step=2)
m.point("checkpoint", 64, 1)
# 2. Up the roots, a bee waiting on the third ledge: stop and throw.
m.ground(70, 78, 3, -4)
m.ground(78, 86, 5, -4)
bee(m, "Bee1", 96, 7.2, AwakeDistance=6.0)
m.ground(86, 126, 6, -4)
m.coins([(68, 3.4), (76, 5.4), (84.5, 6.6)])
m.coin_row(104, 120, 6.6, step=2)
m.point("checkpoint", 112, 6)
# 3. The widest gorge, from the top: a flyer comes out over it to meet you;
#    land on it and jump on. The skill scroll hangs over the far half, on the
#    line of that second jump only if the stomp came early.
pit(m, 126, 146)
flyer(m, "Fly3", 133, 6.8, speed=1.0, AwakeDistance=9.0)
m.coins([(128, 8.6), (131, 9.2)])
m.point("pickup_scroll", 139, 11.2, name="Scroll2")
m.ground(146, 164, 4, -4)
m.ground(164, 180, 3, -4)
m.coins([(150, 5.0), (165, 5.0)])
m.coin_row(152, 162, 4.6, step=2)
m.coin_row(168, 176, 3.6, step=2)
m.point("checkpoint", 172, 3)
# 4. A gorge with a violet flyer and a gunman on the far bank: stomp, jump,
#    then cut him down. The hidden scroll: a ledge under the far lip, out of
#    sight from above; coins drop toward it. Climb out with a double jump.
pit(m, 180, 196)
violet("Fly5", 187, 5.8, speed=1.0)
m.coins([(183, 6.0), (186, 7.6)])
m.ground(192, 196, -1, -4)
m.coins([(190.5, 1.2), (191.5, 0.2)])
m.point("pickup_scroll", 194.6, 0.2, name="Scroll3")
m.ground(196, 226, 3, -4)
sniper(m, "Sniper1", 218, 4, (206, 4))
m.point("pickup_diamond", 202, 3.8)
m.coin_row(198, 204, 3.6, step=2)
# 5. The exam: a pillar, sprayers under a root, a flyer over a last gap
#    and an archer over the run to the gate.
m.ground(226, 364, 3, -4)
m.point("checkpoint", 228, 3)
pillar(m, "Pillar1", 236, 3)
arc(m, 232.5, 239.5, 3, peak=2.6)
m.ground(248, 272, 7, 6)
sprayer(m, "Sprayer1", 256, 3)
sprayer(m, "Sprayer2", 264, 3, pause_first=True)
m.coin_row(250, 270, 3.6, step=4)
pit(m, 282, 296)
violet("Fly6", 290, 5.8, speed=1.0)
m.coins([(284, 6.2), (287, 7.8), (292, 8.8), (294.5, 7.2)])
m.ground(296, 364, 3, -4)
pillar(m, "Pillar2", 316, 3)
arc(m, 312.5, 319.5, 3, peak=2.6)
m.coin_row(300, 308, 3.6, step=2)
m.platform(326, 329, 9)
archer(m, "Archer1", 327.5, 10, (320, 3.4))
m.coin_row(326, 336, 3.6, step=2)
m.point("pickup_coin_bag", 340, 4.0)
m.point("gate", 348, 3, name="ExitGate")
m.wall(362, 364, 3, 15)
props(m, [(-3, 1), (8, 1), (24, 1), (50, 1), (62, 1), (74, 3), (92, 7), (108, 9), (118, 9),
          (158, 6), (168, 3), (210, 3), (222, 3), (244, 3), (306, 3), (344, 3), (356, 3)])
m.start(0, 1.75)
save(m)
