"""Boss1: the dark shrine. A short approach past two guards with the three
scrolls and a checkpoint, the shrine gate, then Orochi's walled arena: the
gate shuts behind the ninja and the serpent wakes (its story the first time)."""
import os, sys
sys.path.insert(0, os.path.join(os.path.dirname(__file__), ".."))
from tmj import Map

OUT = os.environ.get("LEVELS_OUT", os.path.join(os.path.dirname(__file__), "../../../data/levels"))
m = Map("Boss1", origin=(-8, -4), size=(146, 22), world="Boss",
        minCoinTo=60, maxCoinTo=90, minCoinNho=3, maxCoinNho=8, minDM=2, maxDM=5,
        checkCoin=150, checkDm=1, canCheck=True, lvBoss=True,
        themeMusicClip="theme_boss, theme_boss, theme_boss, theme_boss", cameraSize=8.0, cameraY=5.5)
B = -4
KILL = (-3.5, -2.5)   # just below the view's bottom (-2.5)
TOP = 18
GATE_X = 80.5
ARENA_L, ARENA_R = 81, 118


def guard(name, x, half=3, chase=5):
    m.point("LinhCamKiem", x, 0, name=name,
            BoderInL=m.marker(x - half, 0), BoderInR=m.marker(x + half, 0),
            BoderOutL=m.marker(x - chase, 0), BoderOutR=m.marker(x + chase, 0))


# --- the approach ----------------------------------------------------------------
m.wall(-8, -6, B, TOP)
m.ground(-6, 20, 0, B)
m.coin_row(3, 9, 1.6)
guard("Guard1", 14)
m.rect("killzone", 20, 24, *KILL)
m.coins([(21, 2.6), (22, 3.2), (23, 2.6)])
m.ground(24, 44, 0, B)
m.platform(32, 35, 2)
m.point("pickup_scroll", 33.5, 4.2, name="Scroll1")
guard("Guard2", 40.5, half=1.5, chase=3)
m.rect("killzone", 44, 49, *KILL)
m.point("pickup_scroll", 46.5, 4.0, name="Scroll2")
m.ground(49, ARENA_R, 0, B)
m.point("checkpoint", 53, 0, name="ShrineCheckpoint")
m.coin_row(56, 60, 1.6)
m.platform(62, 65, 3)
m.platform(67, 70, 6)
m.point("pickup_scroll", 63.5, 4.3, name="Scroll3")
m.coins([(67.5, 7.2), (68.5, 7.4), (69.5, 7.2)])
m.point("pickup_coin_bag", 74, 1)

# --- the gate and the arena ------------------------------------------------------
m.wall(80, 81, 4, TOP)            # the lintel over the gate: no way over it
m.point("CongBoss", GATE_X, 0, name="CongBoss")
m.rect("CheckPointBoss", 83, 84, 0, 10, name="ArenaEntrance", mauBoss="Orochi/HealthBar")
boss = m.point("OrochiBoss", 106, 0, name="Orochi",
               BoderInL=m.marker(92, 0), BoderInR=m.marker(112, 0),
               BoderOutL=m.marker(ARENA_L + 0.5, 0), BoderOutR=m.marker(ARENA_R - 0.5, 0),
               SummonPoint=m.marker(99, 6.5), storyAnimationUI="BossStory:Animator",
               soul="OrochiSoul:OrochiSoul")
soul = m.point("OrochiSoul", 99, 6.5, name="OrochiSoul", boss=boss, diePos="99, 5.5")
m.rect("TriggerActive", 86, 87, 0, 10, name="ArenaTrigger", activeOBJ="Orochi, CongBoss")
m.point("ChatStory", 99, 8, name="BossStory", orochi=boss)
m.wall(ARENA_R, 138, B, TOP)   # deep enough that the view never sees past it
for i, (x, s) in enumerate([(-3, "lantern"), (10, "pillar"), (27, "lantern"), (36, "torii"),
                            (58, "lantern"), (72, "pillar"), (77, "lantern"), (89, "pillar"),
                            (116, "pillar")]):
    m.point("prop", x, 0, name=f"Prop{i}", sprite=f"Boss_prop_{s}")
m.start(0, 0.75)
m.save(os.path.join(OUT, "Boss1.tmj"))
