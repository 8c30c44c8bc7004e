// The hub's calls on the advertising facade: the video revive pays only for
// a watched video, and the pause, game-over and finish boards ask for their
// interstitials.
#include <gtest/gtest.h>

#include "../../services/services_fixture.h"
#include "game/services/ads_manager.h"
#include "hub_scene.h"

namespace kv::test {
namespace {

// Builds on the common hub scene by parsing it and adding an object with the ads facade, so
// changes to that scene carry over to these tests.
std::string HubWithFacade() {
    auto scene = nlohmann::json::parse(HubScene());
    scene["objects"].push_back({{"name", "Ads"}, {"components", {{{"type", "AdsManager"}}}}});
    return scene.dump();
}

class HubAds : public ServicesFixture {
protected:
    // The scripted video service, the host and the current level are all in place before Open()
    // loads the scene, so its components find them from their first tick.
    void SetUp() override {
        ServicesFixture::SetUp();
        videos = std::make_shared<ScriptedVideoAds>();
        SetVideoAdsService(videos);
        UseHost();
        GameParam::SetCurentMode(NameMode::truc);
        GameParam::SetCurentLevel(3);
    }
    // Boards can leave the time scale at 0, and it is global: without the reset the next test
    // could start frozen.
    void TearDown() override {
        Time::SetTimeScale(1);
        ServicesFixture::TearDown();
    }
    // Loads the scene and runs one tick before handing out the hub. The result of Find() is
    // dereferenced unchecked, so the scene must contain one.
    MainEventsLog& Open() {
        Load("a", HubWithFacade());
        Ticks(1);
        return *MainEventsLog::Find();
    }
    // Counts host calls whose text starts with this prefix. The closing quote makes the placement
    // match whole, and the missing bracket leaves further arguments open.
    size_t Shows(const std::string& placement) const {
        return HostCalls("org.kavelor.host.AdsConfig.showAds(string:\"" + placement + "\"").size();
    }
    std::shared_ptr<ScriptedVideoAds> videos;
};

TEST_F(HubAds, AWatchedVideoRevivesOnce) {
    MainEventsLog& h = Open();
    h.Life = 0;
    h.HetMang();
    // Long enough for the revive board to have opened after the last life was lost.
    Seconds(0.8);
    h.liveVideo();
    ASSERT_EQ(videos->shows, 1);
    // The request alone pays nothing; the reward follows from the result the video ends with, here
    // Finished, which gives two lives.
    videos->End(ShowResult::Finished);
    EXPECT_TRUE(h.hoisinhchua);
    EXPECT_EQ(h.Life, 2);
}

TEST_F(HubAds, ASkippedVideoPaysNothing) {
    MainEventsLog& h = Open();
    h.Life = 0;
    h.liveVideo();
    videos->End(ShowResult::Skipped);
    EXPECT_FALSE(h.hoisinhchua);
    EXPECT_EQ(h.Life, 0);
}

TEST_F(HubAds, NoVideoAvailableLeavesTheBoardAndSaysSo) {
    videos->ready = false;
    MainEventsLog& h = Open();
    h.Life = 0;
    h.HetMang();
    Seconds(0.8);
    h.liveVideo();
    // With no video ready the service is not even asked to show one; the player gets a message and
    // keeps the board, so he can still choose another way.
    EXPECT_EQ(videos->shows, 0);
    EXPECT_EQ(toasts, (std::vector<std::string>{"No internet connection"}));
    EXPECT_TRUE(Scene::FindIncludingInactive("HoiSinhCanvas")->activeSelf());
    EXPECT_EQ(h.Life, 0);
}

TEST_F(HubAds, PauseAndTheGameOverBoardsAskForTheirInterstitials) {
    MainEventsLog& h = Open();
    h.Pause();
    EXPECT_EQ(Shows("pause"), 1u);
    h.Resume();
    h.nothanks();
    EXPECT_EQ(Shows("game_over"), 1u);
}

TEST_F(HubAds, TheFinishBoardAsksForTheGameOverInterstitial) {
    MainEventsLog& h = Open();
    h.Finish(0);
    // The request comes with the finish board, about 4 s after the finish: not yet at 3.9 s, done
    // at 4.1 s.
    Seconds(3.9);
    EXPECT_EQ(Shows("game_over"), 0u);
    Seconds(0.2);
    EXPECT_EQ(Shows("game_over"), 1u);
}

TEST_F(HubAds, TheSecondLossOfAllLivesAsksForTheGameOverInterstitial) {
    MainEventsLog& h = Open();
    // Marks the single revive as used, so losing all lives leads to the game-over board, about 1 s
    // later, and not to the revive board.
    h.hoisinhchua = true;
    h.HetMang();
    Seconds(1.1);
    EXPECT_EQ(Shows("game_over"), 1u);
}

}  // namespace
}  // namespace kv::test
