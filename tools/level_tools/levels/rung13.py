"""rung13: grenade throwers. Their bombs float slowly and burst where you stood: keep moving, take cover under roots, and cut them down."""
from rung9_kit import new_map, props, pit, arc, soldier, archer, cage, jet, door, pillar, thrower, save

m = new_map("rung13", 330, minCoinTo=120, maxCoinTo=150, minCoinNho=5, maxCoinNho=13, minDM=2,
            maxDM=7, checkCoin=360, checkDm=1)

# 1. Safe: a long root over the path, a thrower past its end. His grenades
#    burst on the root above you: watch them from under it, then throw back
#    from the root's mouth.
m.ground(-6, 60, 1, -4)
m.coin_row(3, 9, 1.6)
m.ground(22, 38, 7, 4)
m.coin_row(24, 34, 1.6, step=2)
thrower(m, "Bomber1", 47, 1, reach=17)
m.coin_row(42, 44, 1.6)
m.coin_row(50, 56, 1.6, step=2)
# 2. Up the terraces under fire: a thrower on the top one. Stop and a
#    grenade finds you; run and it bursts behind. The dash cuts him down.
m.ground(60, 76, 4, -4)
m.coins([(58.5, 3.4), (60.5, 5.2)])
m.coin_row(63, 73, 4.6, step=2)
m.ground(76, 94, 7, -4)
m.ground(94, 104, 7, 5)
m.coins([(74.5, 6.4), (76.5, 8.2)])
m.coin_row(79, 87, 7.6, step=2)
thrower(m, "Bomber2", 96, 7, reach=20)
m.point("pickup_scroll", 100, 8.2, name="Scroll1")
# Off the top terrace the path drops; behind you as you land, a door in the
#    terrace's foot hides a hollow: the hidden scroll.
m.ground(94, 122, 1, -4)
door(m, "Door1", 103.6, 1)
m.point("pickup_coin", 105.0, 2.2)
m.point("pickup_scroll", 96, 1.8, name="Scroll3")
m.point("pickup_coin_bag", 98.5, 1.8)
m.coin_row(100, 102, 1.6)
m.point("checkpoint", 114, 1)
m.coin_row(108, 112, 1.6, step=2)
# 3. Stones over a gorge, a thrower on a stump on the far side: land and go,
#    never wait. The skill scroll hangs high over the middle stone.
pit(m, 122, 156)
m.ground(129, 132, 1, -4)
m.ground(138, 141, 1, -4)
m.ground(147, 150, 1, -4)
arc(m, 122, 130, 1, peak=1.8)
arc(m, 132, 139, 1, peak=1.8)
arc(m, 141, 148, 1, peak=1.8)
arc(m, 150, 157, 1, peak=1.8)
m.coins([(135.8, 7.8), (136.8, 8.6)])
m.point("pickup_scroll", 138.0, 9.1, name="Scroll2")
m.ground(156, 186, 1, -4)
thrower(m, "Bomber3", 160, 1, reach=36)
m.coin_row(163, 171, 1.6, step=2)
m.point("checkpoint", 176, 1)
m.point("pickup_diamond", 180, 2.4)
# 4. The exam: a jet, then a thrower at the top of a stair behind a cage,
#    a roof to shelter under, a last thrower and a swordsman before the gate.
m.ground(186, 322, 1, -4)
jet(m, "Jet1", 194, 1)
m.coin_row(197, 203, 1.6, step=2)
m.ground(208, 216, 4, -4)
m.coins([(206.5, 3.4), (208.5, 5.2)])
cage(m, "Cage1", 214, 4)
arc(m, 211.5, 216.5, 4)
m.ground(216, 232, 7, -4)
m.coins([(218, 8.4)])
thrower(m, "Bomber4", 228, 7, reach=22)
m.coin_row(234, 240, 1.6, step=2)
m.ground(246, 262, 8, 4)
m.coin_row(248, 260, 1.6, step=2)
thrower(m, "Bomber5", 270, 1, reach=18)
soldier(m, "LinhCamKiem", "Sword1", 282, 1, half=3, chase=5)
m.coin_row(286, 294, 1.6, step=2)
m.point("pickup_coin_bag", 298, 1.8)
m.point("gate", 308, 1, name="ExitGate")
m.wall(320, 322, 1, 15)
props(m, [(-3, 1), (12, 1), (40, 1), (57, 1), (66, 4), (82, 7), (110, 1), (118, 1), (162, 1),
          (182, 1), (190, 1), (220, 7), (242, 1), (264, 1), (302, 1), (314, 1)])
m.start(0, 1.75)
save(m)
