"""rung3: bees and flyers. Bees hunt slowly: outrun them or shoot them; a flyer is beaten by landing on it."""
from rung_kit import new_map, props, pit, archer, save

m = new_map("rung3", 358, minCoinTo=80, maxCoinTo=105, minCoinNho=3, maxCoinNho=10, minDM=2,
            maxDM=5, checkCoin=220, checkDm=1)


def bee(name, x, y, **p):
    m.point("OngDan", x, y, name=name, **p)


def flyer(name, x, y, cls="Enemy_FlyA", **p):
    m.point(cls, x, y, name=name, **{f"{cls}.{k}": v for k, v in p.items()})


# 1. Safe: a bee on a high branch wakes as you pass beneath and follows;
#    it is slow, and you leave it behind.
m.ground(-6, 70, 1, -4)
m.coin_row(3, 9, 1.6)
m.platform(28, 31, 8)
bee("Bee1", 29.5, 8.8)
m.coin_row(18, 40, 1.6, step=2)
# Then a bee waiting on the path itself: a shuriken takes it down.
bee("Bee2", 56, 2.2, AwakeDistance=8.0)
m.point("pickup_coin_bag", 57, 2.0)
# 2. The first flyer hovers slowly over a stump you jump anyway: come down
#    on it. The first scroll waits past it.
m.ground(70, 72, 2, -4)
flyer("Fly1", 71, 4.4, speed=1.0)
m.coins([(66, 3.6), (68, 5.2), (70.5, 6.2)])
m.ground(72, 96, 1, -4)
m.point("pickup_scroll", 80, 2.2, name="Scroll1")
m.point("checkpoint", 88, 1)
# 3. Up the terraces past a row of bees at head height: stop, throw, go on.
m.ground(96, 112, 4, -4)
bee("Bee3", 108, 5.0, AwakeDistance=7.0)
m.coin_row(99, 105, 4.6, step=2)
m.ground(112, 134, 6, -4)
bee("Bee4", 122, 7.0, AwakeDistance=7.0)
bee("Bee5", 126, 7.0, AwakeDistance=7.0)
m.coin_row(115, 131, 6.6, step=2)
# 4. The gorge: a violet flyer (only a stomp beats it) hunts over it. Land
#    on it from the lip, then on to the far side; the skill scroll hangs
#    high over the gorge's middle.
pit(m, 134, 147)
flyer("Fly2", 141, 7.0, cls="Enemy_FlyingA", speed=1.5)
m.coins([(136, 9.4), (138.5, 10.4)])
m.point("pickup_scroll", 143.5, 11.4, name="Scroll2")
m.ground(147, 172, 6, -4)
m.point("checkpoint", 154, 6)
# 5. Down to the root floor: two flyers, one after the other, the second
#    over a stump; the hidden scroll in a hollow under the far terrace,
#    a coin at its mouth.
m.ground(172, 230, 1, -4)
flyer("Fly3", 186, 2.6, speed=1.5)
m.coin_row(176, 182, 1.6, step=2)
flyer("Fly4", 204, 2.6, cls="Enemy_FlyingA", speed=1.5)
m.coin_row(208, 214, 1.6, step=2)
m.ground(218, 230, 5, 4)
m.point("pickup_coin", 219, 2.2)
m.point("pickup_scroll", 228, 2.2, name="Scroll3")
m.ground(230, 256, 5, -4)
# 6. The exam: an archer on the terrace's end behind a bee on his line, a
#    flyer over the last gap.
m.coins([(216.5, 4.0), (218.5, 6.2)])
m.coin_row(222, 228, 5.6, step=2)
archer(m, "Archer1", 250, 6, (241, 6))
bee("Bee6", 245, 6.4, AwakeDistance=9.0)
pit(m, 256, 268)
flyer("Fly5", 262, 7.0, speed=1.5)
m.coins([(258, 8.2), (262, 9.6), (266, 8.2)])
m.ground(268, 350, 5, -4)
m.coin_row(272, 278, 5.6, step=2)
# A last run: a bee wakes on a branch behind you while a flyer waits
#    ahead; stomp the flyer without stopping and the bee never catches up.
m.platform(284, 287, 9)
bee("Bee7", 285.5, 9.8, AwakeDistance=6.0)
flyer("Fly6", 306, 7.2, speed=1.2)
m.coins([(300, 7.4), (303, 8.6)])
m.coin_row(312, 322, 5.6, step=2)
m.point("gate", 338, 5, name="ExitGate")
m.wall(348, 350, 5, 15)
props(m, [(-3, 1), (12, 1), (34, 1), (46, 1), (64, 1), (76, 1), (92, 1), (100, 4), (118, 6),
          (158, 6), (166, 6), (178, 1), (194, 1), (212, 1), (236, 5), (274, 5), (290, 5),
          (326, 5), (344, 5)])
m.start(0, 1.75)
save(m)
