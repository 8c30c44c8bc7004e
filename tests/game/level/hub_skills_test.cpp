// The skill bars drain on game time, the check charge fills while held, the
// disguise swaps the panels, and a death clears it all.
#include <gtest/gtest.h>

#include "hub_scene.h"
#include "platform/time.h"
#include "platform/ui.h"

namespace kv::test {
namespace {

using HubSkills = HubFixture;

// 50 ticks of 0.02 s make one second of game time.
constexpr int kTicksPerSecond = 50;

// Pairs a bar's image with the hub method that starts it, so one test body can cover all four
// bars.
struct BarCase {
    const char* image;
    // A pointer to member works because the four start methods share one signature, taking the
    // duration in seconds.
    void (MainEventsLog::*start)(float);
};

// HubFixture already derives from the gtest test class, so WithParamInterface is added for the
// parameter alone; TestWithParam would bring in a second test base.
class EachBar : public HubFixture, public ::testing::WithParamInterface<BarCase> {};

TEST_P(EachBar, IsFullAtTheStartHalfWayAtHalfAndEmptyAtTheEnd) {
    MainEventsLog& h = Open();
    Image& img = Widget<Image>(GetParam().image);
    (h.*GetParam().start)(16);
    Ticks(1);
    // One tick takes 0.02 / 16 = 0.00125 off the bar, well within the tolerance.
    EXPECT_NEAR(img.fillAmount(), 1.0f, 0.01f);
    // The tick already run is subtracted, which puts this check at tick 400, exactly 8 s into the
    // 16.
    Ticks(8 * kTicksPerSecond - 1);
    EXPECT_NEAR(img.fillAmount(), 0.5f, 0.01f);
    Ticks(8 * kTicksPerSecond);
    EXPECT_FLOAT_EQ(img.fillAmount(), 0.0f);
    // Once empty the bar is idle and leaves the image alone.
    img.SetFillAmount(0.3f);
    Ticks(5);
    EXPECT_FLOAT_EQ(img.fillAmount(), 0.3f);
}

// The image name becomes part of the test name, so it must be unique and hold just letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(
    Bars, EachBar,
    ::testing::Values(BarCase{"DashCoolDown", &MainEventsLog::DashCoolDownFill},
                      BarCase{"FiCoolDown", &MainEventsLog::FiCoolDownFill},
                      BarCase{"TransCoolDown", &MainEventsLog::TransCoolDownFill},
                      BarCase{"Trans2CoolDown", &MainEventsLog::Trans2CoolDownFill}),
    [](const auto& info) { return std::string(info.param.image); });

TEST_F(HubSkills, PausingInTheMiddleOfACooldownDoesNotShortenIt) {
    MainEventsLog& h = Open();
    Image& img = Widget<Image>("DashCoolDown");
    h.DashCoolDownFill(16);
    // 4 s of 16 leave the bar at 0.75. The 10 s pause must not change that, and 4 s more bring it
    // to 0.5; had the pause counted, 18 s would have emptied the bar.
    Ticks(4 * kTicksPerSecond);
    const float before = img.fillAmount();
    h.Pause();
    Ticks(10 * kTicksPerSecond);
    EXPECT_FLOAT_EQ(img.fillAmount(), before);
    h.Resume();
    Ticks(4 * kTicksPerSecond);
    EXPECT_NEAR(img.fillAmount(), 0.5f, 0.01f);
}

// The first tick must end the bar with a plain 0, since a division by the zero duration could
// leave a value that is not a number.
TEST_F(HubSkills, AZeroDurationBarEndsAtOnceInsteadOfDividingByZero) {
    MainEventsLog& h = Open();
    h.FiCoolDownFill(0);
    Ticks(1);
    EXPECT_FALSE(h.isFiFill);
    EXPECT_FLOAT_EQ(Widget<Image>("FiCoolDown").fillAmount(), 0.0f);
}

TEST_F(HubSkills, CheckChargeFillsInItsTimeAndStaysFullWhileHeld) {
    MainEventsLog& h = Open();
    // The balances are written straight to the fields and exceed the price of 100 and 2, hence the
    // explicit CheckEnough before the press.
    h.coin = 1000;
    h.dM = 10;
    h.CheckEnough();
    h.FiGPress(3);
    EXPECT_TRUE(Shown("fiGSlide1"));
    EXPECT_TRUE(Shown("fiGSlide2"));
    EXPECT_TRUE(Shown("fiGSlideBorder"));
    Ticks(75);  // 1.5 s
    EXPECT_NEAR(Widget<Image>("fiGSlide1").fillAmount(), 0.5f, 0.01f);
    EXPECT_NEAR(Widget<Image>("fiGSlide2").fillAmount(), 0.5f, 0.01f);
    // In all 6.5 s have now passed on a 3 s charge, so this shows that the fill stops at 1 and
    // does not run past it.
    Ticks(5 * kTicksPerSecond);
    EXPECT_FLOAT_EQ(Widget<Image>("fiGSlide1").fillAmount(), 1.0f);
    h.FiGRelease();
    EXPECT_FALSE(h.fiGing);
    EXPECT_FLOAT_EQ(h.FiGAdd, 0);
    EXPECT_FALSE(Shown("fiGSlide1"));
    EXPECT_FALSE(Shown("fiGSlideBorder"));
}

TEST_F(HubSkills, NoChargeWithoutTheMoneyForACheckpoint) {
    MainEventsLog& h = Open();  // empty balances, price 100 / 2
    h.FiGPress(3);
    EXPECT_FALSE(h.fiGing);
    EXPECT_FALSE(Shown("fiGSlide1"));
    // The cover over the check button stays full, the opposite of an available charge.
    EXPECT_FLOAT_EQ(Widget<Image>("CheckCoolDown").fillAmount(), 1.0f);
}

TEST_F(HubSkills, DisguiseSwapsTheSkillPanelForItsTimeBar) {
    MainEventsLog& h = Open();
    h.BienHinh(true);
    EXPECT_FALSE(Shown("PlaySkillsCanvas"));
    EXPECT_TRUE(Shown("Trans2CoolDown"));
    // Ending the disguise must undo both changes, so the two objects are checked in each
    // direction.
    h.BienHinh(false);
    EXPECT_TRUE(Shown("PlaySkillsCanvas"));
    EXPECT_FALSE(Shown("Trans2CoolDown"));
}

TEST_F(HubSkills, ADeathStopsAndEmptiesEveryBarAndEndsTheCharge) {
    MainEventsLog& h = Open();
    h.coin = 1000;
    h.dM = 10;
    h.CheckEnough();
    h.DashCoolDownFill(16);
    h.FiCoolDownFill(2);
    h.BienHinh(true);
    h.Trans2CoolDownFill(4);
    h.FiGPress(3);
    // 0.2 s is shorter than any of the durations started above, so the bars and the charge are all
    // still running when the death arrives.
    Ticks(10);
    h.PlayerDied("Xien");
    EXPECT_FALSE(h.isDashFill || h.isFiFill || h.isTransFill || h.isTrans2Fill);
    EXPECT_FALSE(h.fiGing);
    for (const char* n : {"DashCoolDown", "FiCoolDown", "TransCoolDown", "Trans2CoolDown"})
        EXPECT_FLOAT_EQ(Widget<Image>(n).fillAmount(), 0.0f) << n;
    EXPECT_TRUE(Shown("PlaySkillsCanvas"));
    EXPECT_FALSE(Shown("Trans2CoolDown"));
    EXPECT_FALSE(Shown("fiGSlideBorder"));
    Ticks(10);
    // More ticks after the death show that the bar stays empty and no leftover cooldown refills
    // it.
    EXPECT_FLOAT_EQ(Widget<Image>("DashCoolDown").fillAmount(), 0.0f);
}

TEST_F(HubSkills, ACoverWithASecondsTextCountsTheWholeSecondsLeft) {
    MainEventsLog& h = Open();
    GameObject* label = Scene::CreateObject("Seconds");
    // The label becomes a child of the cover image; passing false keeps its local placement
    // instead of its world position.
    label->transform().SetParent(&Scene::Find("DashCoolDown")->transform(), false);
    Text* text = label->AddComponent<Text>();
    h.DashCoolDownFill(16);
    Ticks(1);
    // After one tick 15.98 s are left and the text reads 16, so the count rounds up. At tick 401
    // 7.98 s are left, which reads 8.
    EXPECT_EQ(text->text, "16");
    Ticks(8 * kTicksPerSecond);
    EXPECT_EQ(text->text, "8");
    Ticks(8 * kTicksPerSecond);
    EXPECT_EQ(text->text, "");
    // A second cooldown is started so that the death finds a text to clear.
    h.DashCoolDownFill(16);
    Ticks(1);
    h.PlayerDied("Xien");
    EXPECT_EQ(text->text, "");
}

using BoardPopInTest = WorldFixture;

TEST_F(BoardPopInTest, ABoardShownOverAPausedGameStillGrowsToFullSize) {
    Load("a", R"({"objects": [{"name": "Board", "active": false,
        "components": [{"type": "BoardPopIn", "panel": "Board/Panel"}],
        "children": [{"name": "Panel"}]}]})");
    Ticks(1);
    // The game is stopped before the board is shown, so any growth from here on cannot come from
    // scaled game time.
    Time::SetTimeScale(0);
    GameObject* board = Scene::FindIncludingInactive("Board");
    board->SetActive(true);
    Transform* panel = board->transform().Find("Panel");
    // No tick has run since SetActive, so the starting scale of 0.8 must be set by the activation
    // itself, or the board would flash at full size.
    EXPECT_FLOAT_EQ(panel->localScale().x, 0.8f);
    Ticks(3);
    EXPECT_GT(panel->localScale().x, 0.8f);
    EXPECT_LT(panel->localScale().x, 1.0f);
    Ticks(20);
    EXPECT_FLOAT_EQ(panel->localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(panel->localScale().y, 1.0f);
    // This fixture is the plain WorldFixture, so HubFixture's TearDown does not run and the scale
    // is restored by hand.
    Time::SetTimeScale(1);
}

}  // namespace
}  // namespace kv::test
