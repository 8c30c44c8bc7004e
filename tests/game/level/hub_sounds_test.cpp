// Voice lines never repeat either of the last two (and never hang on short
// lists); throttles hold on game time.
#include <gtest/gtest.h>

#include <set>

#include "hub_scene.h"
#include "platform/random.h"

namespace kv::test {
namespace {

// Checks the random picker DrawNoRepeat on its own, then the MainEventsLog methods that choose and
// throttle sounds in a world opened by Open(). The world tests call the event methods directly and
// read the outcome from public state: ra, rand, ran1 and ran2 for drawn indices, timeToTalk for
// the throttle, and the clip of an AudioSource for what was chosen. Tests that count a share of
// draws seed Random first, and Ticks moves game time on where a throttle has to run out.
TEST(DrawNoRepeat, AvoidsBothLastTwoWhenTheListAllowsIt) {
    Random::Seed(7);
    for (int i = 0; i < 200; ++i) {
        const int d = DrawNoRepeat(3, 0, 1);
        EXPECT_EQ(d, 2);
        const int e = DrawNoRepeat(5, 1, 3);
        EXPECT_TRUE(e == 0 || e == 2 || e == 4) << e;
    }
}

TEST(DrawNoRepeat, ShortListsStillGiveAClip) {
    Random::Seed(3);
    // An empty list gives -1 instead of an index, so a caller has to test for it before indexing.
    EXPECT_EQ(DrawNoRepeat(0, 0, 0), -1);
    EXPECT_EQ(DrawNoRepeat(1, 0, 0), 0);
    // Two clips: both are "recent", so only the last one is avoided.
    for (int i = 0; i < 50; ++i) EXPECT_EQ(DrawNoRepeat(2, 1, 0), 0);
    // Swapping the arguments shows their order: the second is the latest index, the third the one
    // before it. Here 0 was last, so 1 is allowed again.
    for (int i = 0; i < 50; ++i) EXPECT_EQ(DrawNoRepeat(2, 0, 1), 1);
}

TEST(DrawNoRepeat, EveryAdmissibleIndexComesUp) {
    Random::Seed(11);
    std::set<int> seen;
    for (int i = 0; i < 300; ++i) seen.insert(DrawNoRepeat(6, 2, 4));
    EXPECT_EQ(seen, (std::set<int>{0, 1, 3, 5}));
}

using HubSounds = HubFixture;

TEST_F(HubSounds, JumpVoicesNeverRepeatTheLastTwoAndWaitTwoAndAHalfSeconds) {
    MainEventsLog& h = Open();
    Ticks(1);
    std::vector<int> played;
    for (int i = 0; i < 400 && played.size() < 12; ++i) {
        // A changed timeToTalk marks a jump that spoke. A silent jump leaves it alone, and the
        // loop tries again one tick later.
        const float before = h.timeToTalk;
        h.playerJump();
        if (h.timeToTalk != before) {
            played.push_back(h.ra);
            // Within the throttle nothing else plays.
            h.playerJump();
            EXPECT_EQ(h.ra, played.back());
            EXPECT_FLOAT_EQ(h.timeToTalk, Time::time() + 2.5f);
            // 126 ticks of 0.02 s are 2.52 s, just past the throttle.
            Ticks(126);
        } else {
            Ticks(1);
        }
    }
    // Without enough entries the loop below would compare nothing and pass.
    ASSERT_GE(played.size(), 5u);
    for (size_t i = 2; i < played.size(); ++i) {
        EXPECT_NE(played[i], played[i - 1]);
        EXPECT_NE(played[i], played[i - 2]);
    }
}

// With two clips the last two indices can cover the whole list, so a picker that redraws until it
// finds neither would loop forever.
TEST_F(HubSounds, AVoiceListOfTwoDoesNotHang) {
    MainEventsLog& h = Open({{"AudioClip_DashOk", {"dash_voice_1", "dash_voice_2"}}});
    for (int i = 0; i < 20; ++i) h.playerDashOk(2);
    EXPECT_FALSE(h.AudioSource_DashOk->clip.empty());
    EXPECT_NE(h.ran1, h.ran2);
}

TEST_F(HubSounds, ADashHittingTwoAlwaysTalksButNotWhileDying) {
    MainEventsLog& h = Open();
    for (int i = 0; i < 10; ++i) {
        // Clearing the clip first makes a filled one proof that this very call spoke. No ticks
        // pass, so ten voices in a row also show that no time throttle holds them back.
        h.AudioSource_DashOk->clip.clear();
        h.playerDashOk(2);
        EXPECT_FALSE(h.AudioSource_DashOk->clip.empty());
    }
    h.dieing = true;
    h.AudioSource_DashOk->clip.clear();
    h.playerDashOk(3);
    EXPECT_TRUE(h.AudioSource_DashOk->clip.empty());
}

TEST_F(HubSounds, ADashHittingOneTalksAboutFortyPercentOfTheTime) {
    MainEventsLog& h = Open();
    Random::Seed(5);
    int talks = 0;
    for (int i = 0; i < 1000; ++i) {
        const int before = h.ran1;
        const int beforeLast = h.ran2;
        h.playerDashOk(1);
        // Either remembered index changing counts as one talk. At 40 % about 400 of 1000 calls
        // speak, with a standard deviation near 15, so the bounds of 340 and 460 leave room for
        // chance.
        talks += h.ran1 != before || h.ran2 != beforeLast;
    }
    EXPECT_GT(talks, 340);
    EXPECT_LT(talks, 460);
}

TEST_F(HubSounds, StabSoundsShareOneThreeSecondThrottle) {
    MainEventsLog& h = Open({{"AudioClip_EnemyXienkk", {"enemy_shout_1"}},
                             {"AudioClip_EnemyXienkg", {"enemy_shout_spear_1"}}});
    Ticks(1);
    // At 90 % a few calls are enough for the first sound.
    for (int i = 0; i < 20 && h.AudioSource_EnemyXien->clip.empty(); ++i) h.EnemyXienKK();
    ASSERT_EQ(h.AudioSource_EnemyXien->clip, "enemy_shout_1");
    // Game time has not moved since the first sound. Twenty calls are made so that one silent roll
    // cannot pass for the throttle.
    for (int i = 0; i < 20; ++i) h.EnemyXienKG();
    EXPECT_EQ(h.AudioSource_EnemyXien->clip, "enemy_shout_1");
    // 151 ticks are 3.02 s, just past the three seconds.
    Ticks(151);
    for (int i = 0; i < 20 && h.AudioSource_EnemyXien->clip != "enemy_shout_spear_1"; ++i)
        h.EnemyXienKG();
    EXPECT_EQ(h.AudioSource_EnemyXien->clip, "enemy_shout_spear_1");
}

TEST_F(HubSounds, AboutThreeReturnsInTenSayACheckpointLineThatDoesNotRepeat) {
    MainEventsLog& h = Open();
    Random::Seed(9);
    int voices = 0;
    std::vector<int> lines;
    for (int i = 0; i < 1000; ++i) {
        h.AudioSource_Checkpoint->clip.clear();
        h.ComeBackCP();
        if (!h.AudioSource_Checkpoint->clip.empty()) {
            ++voices;
            lines.push_back(h.rand);
            EXPECT_EQ(h.AudioSource_Checkpoint->clip, h.AudioClip_CheckpointVoice[h.rand]);
            // No ticks run in this loop, yet voices keep coming: ComeBackCP sets the shared talk
            // deadline but does not wait for it.
            EXPECT_FLOAT_EQ(h.timeToTalk, Time::time() + 4.0f);
        }
    }
    EXPECT_GT(voices, 250);
    EXPECT_LT(voices, 350);
    for (size_t i = 2; i < lines.size(); ++i) {
        EXPECT_NE(lines[i], lines[i - 1]);
        EXPECT_NE(lines[i], lines[i - 2]);
    }
}

TEST_F(HubSounds, AShockSoundsWhereTheTrapIs) {
    MainEventsLog& h = Open({{"AudioClip_Set", {"electric_1"}}});
    h.SetGiat(Vec3{12, -3, 0});
    EXPECT_EQ(h.AudioSource_SetGiat->clip, "electric_1");
    EXPECT_FLOAT_EQ(h.AudioSource_SetGiat->transform().position().x, 12);
    EXPECT_FLOAT_EQ(h.AudioSource_SetGiat->transform().position().y, -3);
}

}  // namespace
}  // namespace kv::test
