// The lives store on a controllable wall clock.
#include "game/state/lives_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <sstream>

#include "game/state/saved_keys.h"
#include "platform/prefs.h"
#include "platform/ui.h"
#include "services_fixture.h"
#include "support/case_name.h"

namespace kv::test {
namespace {

// The smallest scene the store can run in: the manager and its two texts. The object names matter,
// because the helpers below find the texts by them.
const char* kPanel = R"({"objects": [
  {"name": "Lives", "components": [{"type": "LivesManager"}]},
  {"name": "TEXT_CURRENT_LIVES", "components": [{"type": "Text"}]},
  {"name": "TEXT_TIMER", "components": [{"type": "Text"}]}
]})";

constexpr double kT0 = 1'800'000'000.0;  // a fixed moment in 2027

class Lives : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        // The time is worked out from elapsedUs at each read, so the wall clock stands still until
        // Pass moves it.
        WallClock::SetSource([this] { return kT0 + static_cast<double>(elapsedUs) / 1e6; });
    }
    /// Loads the panel and runs its first frame (Start).
    LivesManager& Open() {
        Load("a", kPanel);
        Ticks(1);
        return *Scene::Find("Lives")->GetComponent<LivesManager>();
    }
    /// Lets `s` seconds pass on both the wall clock and the game clock, so
    /// the once-per-second checks run.
    void Pass(double s) {
        // Adding 0.5 rounds to the nearest frame count, so a quotient just below a whole number
        // loses no frame. Pass(1) runs 50 frames of 20,000 microseconds.
        const int frames = static_cast<int>(s / 0.02 + 0.5);
        for (int i = 0; i < frames; ++i) {
            // The wall clock moves before the tick, so the frame's checks already see the new
            // time.
            elapsedUs += 20000;
            Ticks(1);
        }
    }
    std::string LivesText() {
        return Scene::Find("TEXT_CURRENT_LIVES")->GetComponent<Text>()->text;
    }
    std::string TimerText() { return Scene::Find("TEXT_TIMER")->GetComponent<Text>()->text; }

    // Whole microseconds, like the game clock, so the two never drift apart.
    std::int64_t elapsedUs = 0;
};

TEST_F(Lives, FirstStartInitialisesTheStore) {
    LivesManager& lm = Open();
    EXPECT_TRUE(log.Contains("First Time Init"));
    EXPECT_EQ(lm.currentLives(), 5);
    EXPECT_EQ(LivesText(), "5");
    EXPECT_EQ(TimerText(), "Full");
    EXPECT_EQ(Prefs::GetInt(keys::LmFirstTime), 1);
    EXPECT_EQ(Prefs::GetInt(keys::LmCurrentLives), 5);
    EXPECT_EQ(Prefs::GetString(keys::LmExtraSlots), "0");  // the text, read as 0
    EXPECT_EQ(Prefs::GetString(keys::LmResetTimestamp), "0");
    EXPECT_EQ(Prefs::GetString(keys::LmUnlimitedTimestamp), "0");
    EXPECT_EQ(lm.getMaxNumberOfLives(), 5);
}

// The first loss from full sets the due time, and the three losses a second later leave it alone.
// The stock goes 5, 4, then 1. At 299 s the timer reads "0:01", and by 301 s one life has arrived.
TEST_F(Lives, LosingFromFullStartsFiveMinutesThatLaterLossesDoNotRestart) {
    LivesManager& lm = Open();
    lm.looseOneLife();
    lm.updateUserInterface();
    EXPECT_EQ(TimerText(), "5:00");
    // The store keeps the absolute moment when the next life falls due, not the seconds left.
    EXPECT_EQ(LivesManager::ParseTimestamp(Prefs::GetString(keys::LmResetTimestamp)), kT0 + 300);
    Pass(1);
    EXPECT_EQ(TimerText(), "4:59");
    lm.looseOneLife();
    lm.looseOneLife();
    lm.looseOneLife();
    lm.updateUserInterface();
    EXPECT_EQ(LivesText(), "1");
    EXPECT_EQ(TimerText(), "4:59");
    Pass(298);
    EXPECT_EQ(lm.currentLives(), 1);
    EXPECT_EQ(TimerText(), "0:01");
    Pass(2);  // the check runs once a second: the life arrives within it
    EXPECT_EQ(lm.currentLives(), 2);
    EXPECT_THAT(TimerText(), ::testing::AnyOf("5:00", "4:59"));  // the next one is on its way
    // With 2 of 5 lives, three are missing: the one being timed plus two full waits of 300 s.
    EXPECT_NEAR(lm.getFullRefillSecondsLeft(), lm.getRefillSecondsLeft() + 2 * 300, 1e-6);
    EXPECT_GT(lm.getRefillSecondsLeft(), 298);
}

// Every change of the stock shows at once, without waiting for the
// once-a-second check: a lost life from full reads "4" and "5:00".
TEST_F(Lives, ThePanelShowsEveryChangeAtOnce) {
    LivesManager& lm = Open();
    lm.looseOneLife();
    EXPECT_EQ(LivesText(), "4");
    EXPECT_EQ(TimerText(), "5:00");
    lm.looseOneLife();
    EXPECT_EQ(LivesText(), "3");
    lm.refillOneLife();
    EXPECT_EQ(LivesText(), "4");
    lm.refillAllLives();
    EXPECT_EQ(LivesText(), "5");
    EXPECT_EQ(TimerText(), "Full");
    lm.looseOneLife();
    lm.getUnlimitedLives();
    EXPECT_EQ(LivesText(), "\u221E");
}

TEST_F(Lives, LivesFallDueWhileTheGameIsClosed) {
    // Two lives left and the timer set 12 min 30 s ago: 450 s overdue.
    Prefs::SetInt(keys::LmFirstTime, 1);
    Prefs::SetInt(keys::LmCurrentLives, 2);
    Prefs::SetString(keys::LmResetTimestamp, LivesManager::FormatTimestamp(kT0 - 750 + 300));
    Prefs::SetString(keys::LmUnlimitedTimestamp, "0");
    // Opened after the keys are written, so Start finds a store already in use. The first life
    // fell due 450 s ago and the second 150 s ago, which takes 2 to 4. The third is due 150 s from
    // now, hence "2:30".
    LivesManager& lm = Open();
    EXPECT_EQ(lm.currentLives(), 4);
    EXPECT_EQ(TimerText(), "2:30");
    Pass(149);
    EXPECT_EQ(lm.currentLives(), 4);
    EXPECT_EQ(TimerText(), "0:01");
    Pass(2);
    EXPECT_EQ(lm.currentLives(), 5);
    EXPECT_EQ(TimerText(), "Full");
    EXPECT_EQ(Prefs::GetString(keys::LmResetTimestamp), "0");
}

// The overdue life fills the stock, so there is no next life to time: the timestamp goes back to
// "0" although the due time had passed by only 100 s.
TEST_F(Lives, OneMissingAndOverdueFillsAndClearsTheTimer) {
    Prefs::SetInt(keys::LmFirstTime, 1);
    Prefs::SetInt(keys::LmCurrentLives, 4);
    Prefs::SetString(keys::LmResetTimestamp, LivesManager::FormatTimestamp(kT0 - 100));
    LivesManager& lm = Open();
    EXPECT_EQ(lm.currentLives(), 5);
    EXPECT_EQ(lm.regenerationTimestamp(), "0");
    EXPECT_EQ(TimerText(), "Full");
    Pass(2);  // the check stopped: nothing changes any more
    EXPECT_EQ(lm.currentLives(), 5);
}

// Five basic lives plus at most two bought slots give the cap of 7, after which
// canGetExtraLifeSlot refuses another.
TEST_F(Lives, TwoExtraSlotsMakeSevenAndNoMore) {
    LivesManager& lm = Open();
    lm.looseOneLife();
    ASSERT_TRUE(lm.canGetExtraLifeSlot());
    lm.getExtraLifeSlot();
    EXPECT_EQ(lm.getMaxNumberOfLives(), 6);
    EXPECT_EQ(lm.currentLives(), 6);  // buying a slot refills everything
    lm.getExtraLifeSlot();
    EXPECT_EQ(lm.getMaxNumberOfLives(), 7);
    EXPECT_EQ(LivesText(), "7");
    EXPECT_FALSE(lm.canGetExtraLifeSlot());
    EXPECT_EQ(Prefs::GetInt(keys::LmExtraSlots), 2);
}

// The period lasts 15 s, so one second in the timer reads "0:14", and after 16 s it is over.
// Starting it fills the stock from 3 to 5, and while it lasts lives can be neither lost nor
// refilled.
TEST_F(Lives, UnlimitedPeriodShowsInfinityAndEnds) {
    LivesManager& lm = Open();
    lm.looseOneLife();
    lm.looseOneLife();
    ASSERT_TRUE(lm.canGetUnlimitedLives());
    lm.getUnlimitedLives();
    EXPECT_EQ(lm.currentLives(), 5);
    EXPECT_TRUE(lm.isUnlimitedLives());
    EXPECT_TRUE(lm.canPlay());
    EXPECT_FALSE(lm.canLooseLife());
    EXPECT_FALSE(lm.canRefillLives());
    EXPECT_FALSE(lm.canGetUnlimitedLives());
    Pass(1);
    EXPECT_EQ(LivesText(), "\u221E");
    EXPECT_EQ(TimerText(), "0:14");
    Pass(15);
    EXPECT_FALSE(lm.isUnlimitedLives());
    EXPECT_EQ(lm.unlimitedTimestamp(), "0");
    EXPECT_EQ(LivesText(), "5");
    EXPECT_EQ(TimerText(), "Full");
}

TEST_F(Lives, RefillOperations) {
    LivesManager& lm = Open();
    for (int i = 0; i < 5; ++i) lm.looseOneLife();
    EXPECT_EQ(lm.currentLives(), 0);
    EXPECT_FALSE(lm.canPlay());
    EXPECT_FALSE(lm.canLooseLife());
    lm.looseOneLife();  // nothing below zero
    EXPECT_EQ(lm.currentLives(), 0);
    // Zero and negative amounts are ignored, so a refill cannot take lives away.
    lm.refillXLives(0);
    lm.refillXLives(-3);
    EXPECT_EQ(lm.currentLives(), 0);
    lm.refillXLives(2);
    EXPECT_EQ(lm.currentLives(), 2);
    lm.refillAllLives();
    EXPECT_EQ(lm.currentLives(), 5);
    // The stock is already full, so one more refill leaves it at 5.
    lm.refillOneLife();
    EXPECT_EQ(lm.currentLives(), 5);
    EXPECT_DOUBLE_EQ(lm.getFullRefillSecondsLeft(), 0);
}

TEST_F(Lives, ResetErasesTheWholeStore) {
    LivesManager& lm = Open();
    // These keys have nothing to do with lives. They are set to show that reset clears all the
    // preferences and not just its own.
    Prefs::SetInt(keys::Coin, 900);
    Prefs::SetInt("truc7", 1);
    Prefs::SetFloat(keys::AudioValue, 0.5f);
    lm.looseOneLife();
    lm.getExtraLifeSlot();
    // Forgets the "First Time Init" line that Open wrote, so finding it after reset proves that
    // the initialisation ran again.
    log.Take();
    lm.reset();
    EXPECT_FALSE(Prefs::HasKey(keys::Coin));
    EXPECT_FALSE(Prefs::HasKey("truc7"));
    EXPECT_FALSE(Prefs::HasKey(keys::AudioValue));
    EXPECT_TRUE(log.Contains("First Time Init"));
    EXPECT_EQ(lm.currentLives(), 5);
    EXPECT_EQ(lm.getMaxNumberOfLives(), 5);
    EXPECT_EQ(TimerText(), "Full");
}

TEST_F(Lives, AnUnparsableTimestampReadsAsZero) {
    Prefs::SetInt(keys::LmFirstTime, 1);
    Prefs::SetInt(keys::LmCurrentLives, 5);
    Prefs::SetString(keys::LmResetTimestamp, "soon");
    // Too large for a double; it must read as 0 and not as infinity, which would make the
    // unlimited period endless.
    Prefs::SetString(keys::LmUnlimitedTimestamp, "1e999");
    LivesManager& lm = Open();
    EXPECT_FALSE(lm.isUnlimitedLives());
    // The seconds left are the due time minus now, so a due time of 0 gives -kT0. The panel still
    // shows "Full" because all five lives are there.
    EXPECT_DOUBLE_EQ(lm.getRefillSecondsLeft(), -kT0);
    EXPECT_EQ(TimerText(), "Full");
    // Trailing characters void the whole text; the 12.5 in front of them is not kept.
    EXPECT_EQ(LivesManager::ParseTimestamp("12.5x"), 0);
    EXPECT_EQ(LivesManager::ParseTimestamp(""), 0);
    EXPECT_EQ(LivesManager::ParseTimestamp("1800000300.25"), 1800000300.25);
}

TEST_F(Lives, ThePanelTemplateShowsTheStock) {
    std::ifstream in(std::string(KV_SOURCE_DATA_DIR) + "/templates/LivesPanel.json");
    std::stringstream text;
    text << in.rdbuf();
    // Copies the game's own template into the test's data directory, so the scene below loads the
    // real panel. The text objects in it must have the names that LivesText and TimerText look
    // for.
    dir.Write("templates/LivesPanel.json", text.str());
    Load("a", R"({"objects": [{"name": "Menu", "components": [{"type": "Canvas"}],
                  "children": [{"template": "LivesPanel"}]}]})");
    Ticks(1);
    auto* lm = Scene::Find("LivesPanel")->GetComponent<LivesManager>();
    ASSERT_NE(lm, nullptr);
    lm->looseOneLife();
    lm->updateUserInterface();
    EXPECT_EQ(LivesText(), "4");
    EXPECT_EQ(TimerText(), "5:00");
}

// The comparison is exact, so the text must keep enough digits to give back the very same double,
// fractions included.
TEST(LivesTimestamp, RoundTripsExactly) {
    for (double t : {0.0, kT0 + 300, 1800000123.456789, 1e9 + 0.1}) {
        EXPECT_EQ(LivesManager::ParseTimestamp(LivesManager::FormatTimestamp(t)), t);
    }
}

struct FormatCase {
    double seconds;
    const char* text;
};

class LivesFormat : public ::testing::TestWithParam<FormatCase> {};

TEST_P(LivesFormat, Text) {
    EXPECT_EQ(LivesManager::secondsToTimeFormatter(GetParam().seconds), GetParam().text);
}

// Below an hour the text is minutes and seconds, rounded to the nearest second. From 3600 s on it
// is whole hours rounded up, so 3601 s already reads "2 hrs".
INSTANTIATE_TEST_SUITE_P(
    Table, LivesFormat,
    ::testing::Values(FormatCase{299, "4:59"}, FormatCase{65, "1:05"}, FormatCase{300, "5:00"},
                      FormatCase{0, "0:00"}, FormatCase{59.4, "0:59"},
                      // 59.6 s rounds to a whole minute, shown as such rather than "0:60".
                      FormatCase{59.6, "1:00"}, FormatCase{119.7, "2:00"},
                      FormatCase{3599, "59:59"}, FormatCase{3600, "1 hrs"},
                      FormatCase{3601, "2 hrs"}, FormatCase{7200, "2 hrs"}),
    [](const auto& info) {
        // Tenths of a second go into the name, so 59.4 and 59.6 become 594 and 596. GoogleTest
        // needs a distinct name for each case.
        return CaseName(std::to_string(static_cast<int>(info.param.seconds * 10)) + "ds_" +
                        info.param.text);
    });

}  // namespace
}  // namespace kv::test
