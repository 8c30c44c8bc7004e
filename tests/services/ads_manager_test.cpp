// The advertising facade: the pending-reward rule, the interstitial
// routines, the toast, and the desktop house ad.
#include "game/services/ads_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/ads/house_ad.h"
#include "engine/core/input_state.h"
#include "services_fixture.h"

namespace kv::test {
namespace {

using ::testing::ElementsAre;

// The smallest scene that brings up the facade. Tests load it under the names "a" and "b", which
// stages a scene change where the new scene carries a second copy.
const char* kFacade = R"({"objects": [{"name": "Ads", "components": [{"type": "AdsManager"}]}]})";

// The scripted service lets a test decide when a video ends and with which result, by calling
// End().
class Ads : public ServicesFixture {
protected:
    // The scripted service goes in before any test loads a scene, because the facade initialises
    // the video service as it starts.
    void SetUp() override {
        ServicesFixture::SetUp();
        videos = std::make_shared<ScriptedVideoAds>();
        SetVideoAdsService(videos);
    }
    // Host, settings and services must be set before this call, since the facade uses them while
    // it is created. The tick gives it a frame to start in.
    AdsManager& Open() {
        Load("a", kFacade);
        Ticks(1);
        AdsManager* m = AdsManager::Instance();
        EXPECT_NE(m, nullptr);
        return *m;
    }
    std::shared_ptr<ScriptedVideoAds> videos;
};

TEST_F(Ads, StartInitialisesTheVideoServiceWithTheGameId) {
    Open();
    EXPECT_TRUE(videos->initialized);
    EXPECT_EQ(videos->gameId, Utils::Settings().videoGameId);
}

TEST_F(Ads, OnlyAFinishedVideoPaysAndOnlyOnce) {
    AdsManager& ads = Open();
    int first = 0, second = 0;
    ads.ShowRewardedAd([&] { ++first; });
    videos->End(ShowResult::Skipped);
    EXPECT_TRUE(ads.rewardPending());
    ads.ShowRewardedAd([&] { ++second; });  // replaces the pending action
    videos->End(ShowResult::Finished);
    // The second request overwrote the first and did not queue behind it, so one finished video
    // pays one action: first stays 0 and second becomes 1.
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(ads.rewardPending());
    ads.ShowRewardedAd({});  // nothing pending any more: a finished video pays nothing
    videos->End(ShowResult::Finished);
    EXPECT_EQ(second, 1);
}

TEST_F(Ads, SkippedOrFailedLeavesTheRewardPendingForAnEmptyRequest) {
    AdsManager& ads = Open();
    int paid = 0;
    ads.ShowRewardedAd([&] { ++paid; });
    videos->End(ShowResult::Skipped);
    ads.ShowRewardedAd({});
    // Both unpaid endings are run through in turn, and the same action has to survive Skipped and
    // then Failed to be paid by the third video.
    videos->End(ShowResult::Failed);
    EXPECT_EQ(paid, 0);
    ads.ShowRewardedAd({});  // an absent action keeps the pending one
    videos->End(ShowResult::Finished);
    EXPECT_EQ(paid, 1);
}

TEST_F(Ads, NoVideoShowsTheToastAndPaysNothing) {
    AdsManager& ads = Open();
    // Readiness changes after the facade has started, so it must be asked for at the time of the
    // request.
    videos->ready = false;
    int paid = 0;
    ads.ShowRewardedAd([&] { ++paid; });
    EXPECT_THAT(toasts, ElementsAre("No internet connection"));
    EXPECT_EQ(videos->shows, 0);
    EXPECT_EQ(paid, 0);
}

TEST_F(Ads, CreationLoadsBothInterstitials) {
    // The host has to be in place before Open(), because the listeners and loads are sent during
    // creation.
    FakeHostBridge& h = UseHost();
    Open();
    // The order matters: each control sets its listener before it loads, so the result of the load
    // has somewhere to go. The numbers #1 and #2 show that the controls do not share a listener.
    EXPECT_EQ(
        HostCalls("org.kavelor.host.AdsConfig"),
        (std::vector<std::string>{
            "org.kavelor.host.AdsConfig.setAdListener(object:proxy:org.kavelor.host.AdsListener#1)",
            "org.kavelor.host.AdsConfig.loadAds(string:\"game_over\", object:activity)",
            "org.kavelor.host.AdsConfig.setAdListener(object:proxy:org.kavelor.host.AdsListener#2)",
            "org.kavelor.host.AdsConfig.loadAds(string:\"pause\", object:activity)"}));
    (void)h;
}

TEST_F(Ads, EachShowReloadsItsOwnControlTwoRealSecondsLater) {
    FakeHostBridge& h = UseHost();
    AdsManager& ads = Open();
    EXPECT_NE(ads.gameOverControl(), ads.pauseControl());
    // Forgets the calls made at creation, so the exact lists below hold only what the shows cause.
    h.ClearCalls();
    Time::SetTimeScale(0);  // a paused game must not hold the reload back
    // Pause is shown at 0 s and game over at 1 s, so their reloads fall due at 2 s and 3 s.
    ads.ShowAdsPause();
    Seconds(1);
    ads.ShowAdsGameOver();
    EXPECT_EQ(HostCalls("org.kavelor.host.AdsConfig"),
              (std::vector<std::string>{
                  "org.kavelor.host.AdsConfig.showAds(string:\"pause\", object:activity)",
                  "org.kavelor.host.AdsConfig.showAds(string:\"game_over\", object:activity)"}));
    h.ClearCalls();
    // 1 + 0.9 = 1.9 s, just before the first reload.
    Seconds(0.9);
    EXPECT_TRUE(HostCalls("org.kavelor.host.AdsConfig").empty());
    // At 2.1 s only the pause reload is due, which proves that each show keeps its own delay.
    Seconds(0.2);
    EXPECT_THAT(
        HostCalls("org.kavelor.host.AdsConfig"),
        ElementsAre("org.kavelor.host.AdsConfig.loadAds(string:\"pause\", object:activity)"));
    h.ClearCalls();
    // 3.1 s, past the game-over reload.
    Seconds(1);
    EXPECT_THAT(
        HostCalls("org.kavelor.host.AdsConfig"),
        ElementsAre("org.kavelor.host.AdsConfig.loadAds(string:\"game_over\", object:activity)"));
}

TEST_F(Ads, TheFacadeOfTheFirstSceneStaysForTheRun) {
    AdsManager& first = Open();
    Load("b", kFacade);  // another scene that also holds one
    Ticks(1);
    EXPECT_EQ(AdsManager::Instance(), &first);
    // Counting the root objects shows that the second copy is really gone, which the unchanged
    // Instance() alone would not prove.
    int facades = 0;
    for (GameObject* o : Scene::RootObjects()) facades += o->GetComponent<AdsManager>() != nullptr;
    EXPECT_EQ(facades, 1);
}

// Installs no scripted video service, so a rewarded request goes to the house ad card, and the
// tests drive that with time and input.
class HouseAds : public ServicesFixture {
protected:
    // The settings are written before the scene loads. The timings in these tests are measured
    // against the three seconds set here.
    AdsManager& Open(bool enabled) {
        ServiceSettings s;
        s.houseAdsEnabled = enabled;
        s.houseAdSeconds = 3;
        Utils::SetSettings(s);
        Load("a", kFacade);
        Ticks(1);
        return *AdsManager::Instance();
    }
    // Null when no object has that name or it lacks the component, so the same helper checks that
    // a card is there and that it has gone.
    HouseAdCard* Card() {
        GameObject* o = Scene::Find("HouseAd");
        return o ? o->GetComponent<HouseAdCard>() : nullptr;
    }
};

TEST_F(HouseAds, WatchedToTheEndPaysAndGivesTheGameItsTimeBack) {
    AdsManager& ads = Open(true);
    int paid = 0;
    ads.ShowRewardedAd([&] { ++paid; });
    ASSERT_NE(Card(), nullptr);
    // The card stops game time, so its own countdown has to run on real time or it would never
    // end.
    EXPECT_EQ(Time::timeScale(), 0);
    // 2.9 s is short of the 3 s length and pays nothing; the next 0.2 s brings it to 3.1 s and
    // pays.
    Seconds(2.9);
    EXPECT_EQ(paid, 0);
    Seconds(0.2);
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(Time::timeScale(), 1);
    Ticks(1);
    EXPECT_EQ(Card(), nullptr);
}

TEST_F(HouseAds, ClosedEarlyIsSkippedAndPaysNothing) {
    AdsManager& ads = Open(true);
    int paid = 0;
    Time::SetTimeScale(0);  // the revive board had already stopped the game
    ads.ShowRewardedAd([&] { ++paid; });
    Seconds(1);
    InputState::Press("escape");
    Ticks(1);
    // One tick has seen the key. Closing the input frame and releasing it keeps the same press
    // from reaching the card opened below.
    InputState::EndFrame();
    InputState::Release("escape");
    EXPECT_EQ(paid, 0);
    EXPECT_TRUE(ads.rewardPending());
    // The card gives back the time scale it found, here 0, and not a fixed 1.
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_TRUE(log.Contains("House ad Skipped"));
    // Lets the closed card leave first, since a request made while a card is open is turned away.
    Ticks(1);
    ads.ShowRewardedAd({});  // a second video pays the pending action
    Seconds(3.1);
    EXPECT_EQ(paid, 1);
}

TEST_F(HouseAds, SwitchedOffMeansNoInternet) {
    AdsManager& ads = Open(false);
    int paid = 0;
    ads.ShowRewardedAd([&] { ++paid; });
    EXPECT_THAT(toasts, ElementsAre("No internet connection"));
    EXPECT_EQ(Card(), nullptr);
    EXPECT_EQ(paid, 0);
}

TEST_F(HouseAds, OneCardAtATime) {
    AdsManager& ads = Open(true);
    ads.ShowRewardedAd([] {});
    ads.ShowRewardedAd([] {});
    // Exactly one toast: the first request opened the card, and the second was refused while it
    // was up.
    EXPECT_THAT(toasts, ElementsAre("No internet connection"));
    int cards = 0;
    for (GameObject* o : Scene::RootObjects()) cards += o->name() == "HouseAd";
    EXPECT_EQ(cards, 1);
}

TEST_F(HouseAds, TheCloseButtonSkips) {
    AdsManager& ads = Open(true);
    int paid = 0;
    ads.ShowRewardedAd([&] { ++paid; });
    Seconds(1.5);
    ASSERT_NE(Card(), nullptr);
    // 1.5 of 3 seconds have passed, and the 1.5 s left are shown as 2, not cut down to 1.
    EXPECT_EQ(Scene::Find("Countdown")->GetComponent<Text>()->text,
              "Reward in 2 s  -  close now and it is lost");
    Scene::Find("Close")->GetComponent<Button>()->Click();
    // No tick comes between the click and this check, so the button must end the ad at once.
    EXPECT_TRUE(log.Contains("House ad Skipped"));
    EXPECT_EQ(paid, 0);
}

TEST_F(Ads, DefaultToastIsALineOverTheGameForTwoSeconds) {
    Open();
    // Takes away the handler that fills toasts in the other tests, so the built-in toast runs.
    SetToastHandler({});
    ShowToast("No internet connection");
    EXPECT_TRUE(log.Contains("Toast: No internet connection"));
    ASSERT_NE(Scene::Find("Message"), nullptr);
    EXPECT_EQ(Scene::Find("Message")->GetComponent<Text>()->text, "No internet connection");
    Time::SetTimeScale(0);  // even over a paused game
    // Still up at 1.9 s and gone at 2.1 s, on either side of the two-second life.
    Seconds(1.9);
    EXPECT_NE(Scene::Find("Toast"), nullptr);
    Seconds(0.2);
    EXPECT_EQ(Scene::Find("Toast"), nullptr);
}

// Uses no fixture, so it clears both the handler and the host itself to reach the last fallback.
TEST(ToastDefault, WithoutHostOrHandlerItIsLogged) {
    LogLines log;
    SetToastHandler({});
    SetHostBridge(nullptr);
    ShowToast("No internet connection");
    EXPECT_TRUE(log.Contains("Toast: No internet connection"));
}

TEST(ToastHost, GoesToTheActivityAsAShortToast) {
    auto h = std::make_shared<FakeHostBridge>();
    auto toast = std::make_shared<FakeHostObject>("toast");
    // The answer given here must come back as the last argument of makeText, seen below as int:0.
    h->Answer("android.widget.Toast", "LENGTH_SHORT", HostValue(0));
    // show() has to be called on the very object that makeText returns, which is why its line
    // starts with "toast".
    h->Answer("android.widget.Toast", "makeText", HostValue(HostObjectRef(toast)));
    SetHostBridge(h);
    SetToastHandler({});
    ShowToast("No internet connection");
    // The bridge is global, so it is removed before the test ends; h still holds the recorded
    // calls.
    SetHostBridge(nullptr);
    EXPECT_THAT(h->CallLines(), ElementsAre("android.widget.Toast.LENGTH_SHORT()",
                                            "android.widget.Toast.makeText(object:activity, "
                                            "string:\"No internet connection\", int:0)",
                                            "toast.show()"));
}

}  // namespace
}  // namespace kv::test
