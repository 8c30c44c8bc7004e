// Pause, finish, theme rotation, the revive and the scene changes.
#include <gtest/gtest.h>

#include "hub_scene.h"
#include "platform/audio.h"
#include "platform/prefs.h"
#include "platform/time.h"

namespace kv::test {
namespace {

using HubFlow = HubFixture;
// Ticks per second of simulation: a tick is 0.02 s. The waits below stop a few ticks short of a
// limit and then step past it, so they do not depend on the exact tick.
constexpr int kTicksPerSecond = 50;

TEST_F(HubFlow, PauseFreezesTimeAndShowsTheBoard) {
    MainEventsLog& h = Open();
    h.Pause();
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
    EXPECT_TRUE(Shown("PauseCanvas"));
    EXPECT_FALSE(Shown("PlayCanvas"));
    // The settings board replaces the pause board while time stays frozen; Resume closes whichever
    // of them is open.
    h.Setting();
    EXPECT_TRUE(Shown("SettingCanvas"));
    EXPECT_FALSE(Shown("PauseCanvas"));
    h.Resume();
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_TRUE(Shown("PlayCanvas"));
    EXPECT_FALSE(Shown("SettingCanvas"));
}

TEST_F(HubFlow, WithoutAFadeAnimationTheFadeEndsWithTheFrame) {
    MainEventsLog& h = Open();  // BlackScene has no animator here
    // A fade normally ends with its animation. With no animator to wait for, it must end by
    // itself, or the play canvas would stay hidden.
    h.FadeIn();
    EXPECT_FALSE(Shown("PlayCanvas"));
    Ticks(1);
    EXPECT_TRUE(Shown("PlayCanvas"));
    EXPECT_FALSE(Shown("BlackScene"));
}

TEST_F(HubFlow, TheFinishWaitsThreeSecondsOfGameTimeAndPausingHoldsIt) {
    MainEventsLog& h = Open();
    h.Finish(0);
    Ticks(kTicksPerSecond);
    h.Pause();
    // The ticks go on, but with a time scale of 0 they add no game time, so 20 s of pause must not
    // use up the wait.
    Ticks(20 * kTicksPerSecond);
    EXPECT_FALSE(Shown("BlackScene"));
    h.Resume();
    // Game time is now 1 s + 1.9 s = 2.9 s; the next ten ticks take it to 3.1 s, past the limit of
    // 3 s.
    Ticks(2 * kTicksPerSecond - 5);
    EXPECT_FALSE(Shown("BlackScene"));
    Ticks(10);
    EXPECT_TRUE(Shown("BlackScene"));
    EXPECT_FALSE(Shown("FinishCavas"));
    // The finish board follows the black screen about 1 s later: this reaches 4.2 s of game time.
    Ticks(kTicksPerSecond + 5);
    EXPECT_TRUE(Shown("FinishCavas"));
}

TEST_F(HubFlow, APortalFinishWaitsSixSeconds) {
    MainEventsLog& h = Open();
    // The argument is the kind of finish, kept in kieucong. Kind 2 waits 6 s where kind 0 waits 3
    // s, checked here at 5.9 s and 6.1 s.
    h.Finish(2);
    EXPECT_EQ(h.kieucong, 2);
    Ticks(6 * kTicksPerSecond - 5);
    EXPECT_FALSE(Shown("BlackScene"));
    Ticks(10);
    EXPECT_TRUE(Shown("BlackScene"));
}

TEST_F(HubFlow, FinishUnlocksTheNextLevelAndRaisesOnlyABetterScrollCount) {
    // A better result from an earlier run: the scroll count is a best value and must not drop,
    // while the balances are simply overwritten.
    Prefs::SetInt("truc3Scroll", 2);
    MainEventsLog& h = Open();
    h.AnScroll();
    h.coin = 321;
    h.dM = 12;
    h.Finish(1);
    // A level counts as unlocked when the key with its name holds 1. Finish stores this at once,
    // before the wait for the board.
    EXPECT_EQ(Prefs::GetInt("truc4"), 1);
    EXPECT_EQ(Prefs::GetInt("truc3Scroll"), 2);  // one scroll does not beat two
    EXPECT_EQ(Prefs::GetInt("Coin"), 321);
    EXPECT_EQ(Prefs::GetInt("DM"), 12);
}

TEST_F(HubFlow, FinishWithMoreScrollsStoresTheNewBest) {
    Prefs::SetInt("truc3Scroll", 1);
    MainEventsLog& h = Open();
    for (int i = 0; i < 3; ++i) h.AnScroll();
    h.Finish(0);
    EXPECT_EQ(Prefs::GetInt("truc3Scroll"), 3);
}

TEST_F(HubFlow, TheLastLevelOfAWorldUnlocksTheFirstOfTheNext) {
    // World and level number are set to match the scene's level name, so the hub sees the last
    // level of this world whichever it uses.
    GameParam::SetCurentMode(NameMode::truc);
    GameParam::SetCurentLevel(15);
    MainEventsLog& h = Open({{"currentLevel", "truc15"}});
    EXPECT_EQ(h.nextLevel, "rung1");
    h.Finish(0);
    EXPECT_EQ(Prefs::GetInt("rung1"), 1);
}

// The stored theme index, the one that must play and the one that must be stored for the next
// start.
struct ThemeCase {
    int stored;  // -1: absent
    int played;
    int next;
};

class ThemeRotation : public HubFixture, public ::testing::WithParamInterface<ThemeCase> {};

// The index moves on by one per start and wraps after the fourth theme: 3 plays the last and
// stores 0. A missing or out-of-range value, such as 4, 99 or -5, plays theme 0 and stores 1.
TEST_P(ThemeRotation, PlaysTheStoredThemeAndStoresTheNext) {
    // A negative value of -1 means that the key is not written at all, while -5 must reach the hub
    // as a corrupt value and is not covered by this condition.
    if (GetParam().stored >= 0) Prefs::SetInt("Theme", GetParam().stored);
    MainEventsLog& h = Open();
    const char* themes[] = {"theme_truc", "theme_rung", "theme_nui", "theme_boss"};
    EXPECT_EQ(h.themeIndex, GetParam().played);
    EXPECT_EQ(h.AudioSource_themeMusic->clip, themes[GetParam().played]);
    EXPECT_EQ(Prefs::GetInt("Theme"), GetParam().next);
}

INSTANTIATE_TEST_SUITE_P(Stored, ThemeRotation,
                         ::testing::Values(ThemeCase{-1, 0, 1}, ThemeCase{0, 0, 1},
                                           ThemeCase{2, 2, 3}, ThemeCase{3, 3, 0},
                                           ThemeCase{4, 0, 1}, ThemeCase{99, 0, 1},
                                           ThemeCase{-5, 0, 1}),
                         [](const auto& info) {
                             const int s = info.param.stored;
                             // A minus sign is not allowed in a test name, so it is spelled out.
                             return s < 0 ? "stored_minus" + std::to_string(-s)
                                          : "stored_" + std::to_string(s);
                         });

TEST_F(HubFlow, AShortThemeListDoesNotReadPastItsEnd) {
    // Index 3 is valid for the rotation of four but lies past the one clip given here. The
    // rotation still goes on and wraps to 0, whatever the length of the list.
    Prefs::SetInt("Theme", 3);
    MainEventsLog& h = Open({{"themeMusicClip", {"theme_truc"}}});
    EXPECT_EQ(h.AudioSource_themeMusic->clip, "");
    EXPECT_EQ(Prefs::GetInt("Theme"), 0);
}

TEST_F(HubFlow, MusicSwitchFollowsAndStoresItsState) {
    Prefs::SetInt("MusicOn", 0);
    MainEventsLog& h = Open();
    EXPECT_FALSE(h.musicOn);
    EXPECT_EQ(Widget<Text>("MusicText").text, "Off");
    // Each flip updates the flag, the text and the store together, so the choice survives without
    // a resume or a finish.
    h.MusicOnOff();
    EXPECT_TRUE(h.musicOn);
    EXPECT_EQ(Widget<Text>("MusicText").text, "On");
    EXPECT_EQ(Prefs::GetInt("MusicOn"), 1);
    h.MusicOnOff();
    EXPECT_EQ(Prefs::GetInt("MusicOn"), 0);
}

TEST_F(HubFlow, TheVolumeIsStoredOnlyOnResume) {
    Prefs::SetFloat("AudioValue", 0.8f);
    MainEventsLog& h = Open();
    EXPECT_FLOAT_EQ(Audio::masterVolume(), 0.8f);
    EXPECT_FLOAT_EQ(Widget<Slider>("AudioSlider").value(), 0.8f);
    h.Pause();
    // Moves the slider without firing its event, so AudioChange() is called by hand, as the event
    // would do.
    Widget<Slider>("AudioSlider").SetValueWithoutNotify(0.25f);
    h.AudioChange();
    EXPECT_FLOAT_EQ(Audio::masterVolume(), 0.25f);
    // Dragging the slider changes the sound at once, but the store keeps 0.8 until the game
    // resumes.
    EXPECT_FLOAT_EQ(Prefs::GetFloat("AudioValue"), 0.8f);
    h.Resume();
    EXPECT_FLOAT_EQ(Prefs::GetFloat("AudioValue"), 0.25f);
}

TEST_F(HubFlow, OutOfLivesTheFirstTimeOpensTheRebirthBoardWithTheDeathCount) {
    Prefs::SetInt("Chet", 6);
    MainEventsLog& h = Open();
    // One life left, so a single death empties them. That death also raises the stored count from
    // 6 to the 7 shown on the board.
    h.Life = 1;
    h.PlayerDied("Ban");
    h.HetMang();
    EXPECT_EQ(h.AudioSource_Event->clip, "jingle_lives");
    Ticks(30);  // 0.6 s
    EXPECT_FALSE(Shown("HoiSinhCanvas"));
    // The board opens between 0.6 s and 0.8 s after the lives run out; the jingle's clip is set at
    // once.
    Ticks(10);
    EXPECT_TRUE(Shown("HoiSinhCanvas"));
    EXPECT_FALSE(Shown("GameOverCamvas"));
    EXPECT_EQ(Widget<Text>("mangchet").text, "You have died 7 times");
}

TEST_F(HubFlow, ACoinReviveWithExactlyTheCostLeavesZeroAndIsOfferedOnce) {
    MainEventsLog& h = Open();
    // Exactly the price, the edge case: it must be enough and leave 0. The payment is also saved
    // at once, unlike pickups.
    h.coin = 3000;
    h.Life = 0;
    h.HetMang();
    Ticks(40);
    h.live3000();
    EXPECT_EQ(h.coin, 0);
    EXPECT_EQ(Prefs::GetInt("Coin"), 0);
    EXPECT_EQ(Widget<Text>("CoinText").text, "0");
    EXPECT_EQ(h.Life, 2);
    EXPECT_EQ(Widget<Text>("Life_bar").text, "x  2");
    EXPECT_TRUE(h.hoisinhchua);
    EXPECT_FALSE(Shown("HoiSinhCanvas"));
    // Losing every life again goes straight to game over.
    h.HetMang();
    EXPECT_EQ(h.AudioSource_Event->clip, "jingle_game_over");
    // The game-over board comes later than the revive board: not yet at 0.9 s, shown at 1.1 s.
    Ticks(45);
    EXPECT_FALSE(Shown("GameOverCamvas"));
    Ticks(10);
    EXPECT_TRUE(Shown("GameOverCamvas"));
    EXPECT_FALSE(Shown("HoiSinhCanvas"));
}

TEST_F(HubFlow, ACoinReviveWithoutTheMoneyOpensTheNoMoneyBoardAndTakesNothing) {
    MainEventsLog& h = Open();
    // One coin short of the price, so nothing may be taken and the single revive stays available.
    h.coin = 2999;
    h.live3000();
    EXPECT_TRUE(Shown("NoMoneyCanvas"));
    EXPECT_EQ(h.coin, 2999);
    EXPECT_FALSE(h.hoisinhchua);
    h.BackToRebornBoard();
    EXPECT_FALSE(Shown("NoMoneyCanvas"));
}

TEST_F(HubFlow, AWatchedVideoRevives) {
    MainEventsLog& h = Open();
    h.Life = 0;
    // Calls the reward step directly, without a video service. It gives the same two lives as the
    // paid revive but takes no coins.
    h.XemXongVideo();
    EXPECT_TRUE(h.hoisinhchua);
    EXPECT_EQ(h.Life, 2);
}

TEST_F(HubFlow, DecliningTheReviveShowsGameOver) {
    MainEventsLog& h = Open();
    h.HetMang();
    // Waits for the revive board to open first, so the check that it is hidden afterwards means
    // something.
    Ticks(40);
    h.nothanks();
    EXPECT_TRUE(Shown("GameOverCamvas"));
    EXPECT_FALSE(Shown("HoiSinhCanvas"));
}

TEST_F(HubFlow, LeavingFromThePauseBoardSavesNothingAndGoesToTheMenu) {
    Prefs::SetInt("Coin", 10);
    dir.Write("scenes/Select.json", R"({"objects": []})");
    // Both scene files are written before the hub opens, and the index must name the menu scene
    // for it to be loaded.
    dir.Write("scenes/index.json", R"({"scenes": ["a", "Select"]})");
    MainEventsLog& h = Open();
    // The hub now holds 20 coins while the store still has 10; leaving must drop the difference.
    h.AnTien(1, h.gameObject());
    h.Pause();
    h.BackToMain();
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_TRUE(Shown("LoadingPanel"));
    // The scene changes on the next tick, so the loading panel can still be checked before it.
    Ticks(1);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Select");
    EXPECT_EQ(Prefs::GetInt("Coin"), 10);
}

TEST_F(HubFlow, RestartReloadsTheSameScene) {
    dir.Write("scenes/index.json", R"({"scenes": ["a"]})");
    MainEventsLog& h = Open();
    h.AnScroll();
    h.Restart();
    Ticks(2);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "a");
    // The reload destroys the old hub and h must not be used any more. The new one is looked up
    // and must start without the scroll picked up before.
    MainEventsLog* fresh = MainEventsLog::Find();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->newScroll, 0);
}

TEST_F(HubFlow, NextLevelLoadsItAndMovesTheCurrentLevel) {
    dir.Write("scenes/truc4.json", R"({"objects": []})");
    dir.Write("scenes/index.json", R"({"scenes": ["a", "truc4"]})");
    MainEventsLog& h = Open();
    h.NextLevel();
    Ticks(1);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "truc4");
    // The global level moves along with the scene, since the hub of the next level starts from it.
    EXPECT_EQ(GameParam::curentLevel, 4);
    EXPECT_EQ(GameParam::nameCurentMode, NameMode::truc);
}

TEST_F(HubFlow, NextLevelPastTheLastLevelGoesToTheMenu) {
    dir.Write("scenes/Select.json", R"({"objects": []})");
    dir.Write("scenes/index.json", R"({"scenes": ["a", "Select"]})");
    GameParam::SetCurentMode(NameMode::Boss);
    GameParam::SetCurentLevel(1);
    MainEventsLog& h = Open({{"currentLevel", "Boss1"}});
    // The next name is formed even where no such level follows; only NextLevel() finds out and
    // falls back to the menu.
    EXPECT_EQ(h.nextLevel, "Boss2");
    h.NextLevel();
    Ticks(1);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Select");
}

}  // namespace
}  // namespace kv::test
