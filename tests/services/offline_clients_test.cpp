// The offline clients: one exact log line per call, no host, fixed answers.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "game/services/ad_controls.h"
#include "game/services/sdk_control.h"
#include "game/state/constant_sdk.h"
#include "log_lines.h"
#include "platform/host_bridge.h"

namespace kv {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class OfflineClients : public ::testing::Test {
protected:
    // Runs before the test body, so every control a test builds finds no bridge and takes its
    // dummy client.
    void SetUp() override { SetHostBridge(nullptr); }
    // The tests rely on Take() returning the lines gathered since the last Take() and leaving the
    // log empty.
    test::LogLines log;
};

// ElementsAre checks order as well as content, so the four lines must follow the order in which
// the controls are declared here.
TEST_F(OfflineClients, EachControlLogsItsCreation) {
    SDKControl sdk;
    InterstitialAdControl inter;
    RewaredAdControl rewarded;
    BannerAdControl banner;
    EXPECT_THAT(log.Take(),
                ElementsAre("Created DummyClient", "Created DummyAdClient",
                            "Created DummyRewardedClient", "Created DummyBannerAdClient"));
}

// One row of the call table. Every call receives all four controls, so a single signature fits
// every row and each lambda names just the one it uses.
struct OfflineCall {
    const char* name;
    std::function<void(SDKControl&, InterstitialAdControl&, RewaredAdControl&, BannerAdControl&)>
        call;
    // Compared as a whole line, trailing spaces included: the line for loadTimeAds ends in a
    // space, while the one for showTimeAds does not.
    const char* line;
};

// The identifiers below are test values; their masked form is what reaches the log.
const OfflineCall kCalls[] = {
    {"startSDK", [](auto& s, auto&, auto&, auto&) { s.startSDK(); }, "Dummy start SDK"},
    {"initSDK",
     [](auto& s, auto&, auto&, auto&) {
         // Both identifiers are 20 characters long, so each is logged as 16 stars and its last
         // four characters. The third argument must not show up at all, since the expected line is
         // the complete one.
         s.initSDK("ABCDEFGHIJ0123456789", "1:234:android:abcdef", "KEY-SECRET");
     },
     "Dummy init SDK with flurryId= ****************6789 firebaseAppId=****************cdef"},
    {"initializeFirebaseTracking",
     [](auto& s, auto&, auto&, auto&) { s.initializeFirebaseTracking("a", "b", "c", "d", "e"); },
     "Dummy call tracking Firebase"},
    {"initializeFacbookAds", [](auto& s, auto&, auto&, auto&) { s.initializeFacbookAds(); },
     "Dummy call initialize Facbook Audience"},
    {"OnPause", [](auto& s, auto&, auto&, auto&) { s.OnPause(); }, "Dummy call onPause"},
    {"OnResume", [](auto& s, auto&, auto&, auto&) { s.OnResume(); }, "Dummy call onResume"},
    {"LogEventFirebase", [](auto& s, auto&, auto&, auto&) { s.LogEventFirebase("lv", "5"); },
     "Dummy call Log Event Firebase : lv  5"},
    {"exitApp", [](auto& s, auto&, auto&, auto&) { s.exitApp(); }, "Dummy exit App"},
    {"showTest", [](auto& s, auto&, auto&, auto&) { s.showTest("x"); }, "Dummy show Test :  x"},
    {"showExitAds", [](auto& s, auto&, auto&, auto&) { s.showExitAds(); }, "Dummy Show exit ads"},
    {"loadExitAds", [](auto& s, auto&, auto&, auto&) { s.loadExitAds(); }, "Dummy Load exit ads"},
    {"isExitAdsLoad", [](auto& s, auto&, auto&, auto&) { EXPECT_FALSE(s.isExitAdsLoad()); },
     "Dummy Load exit ads false !"},
    {"getMoreApp",
     [](auto& s, auto&, auto&, auto&) { EXPECT_EQ(s.getMoreApp().value_or("?"), ""); },
     "Dummy Load data more app !"},
    {"getRatingDialog", [](auto& s, auto&, auto&, auto&) { EXPECT_EQ(s.getRatingDialog(), ""); },
     "Get Data to popup Rate !"},
    {"setDefaultAds",
     [](auto& s, auto&, auto&, auto&) {
         // The 17 characters of the ad id become 13 stars and "2345"; the slash is masked like any
         // other character. The six numbers are not part of the line.
         s.setDefaultAds("p", "admob", "ca-app-pub-1/2345", 1, 1, 0, 0, 0, 0);
     },
     "Dummy Set Ads Default With Param: p type: admob ids: *************2345"},
    {"setDefaultAdsAllParam",
     [](auto& s, auto&, auto&, auto&) {
         s.setDefaultAdsAllParam("admob", "ca-app-pub-1/2345", 1, 1, 0, 0, 0, 0);
     },
     "Dummy Set Ads Default With All Param- Type= admob ids: *************2345"},
    {"setAdListener", [](auto&, auto& i, auto&, auto&) { i.setAdListener(); },
     "Dummy set ads listener"},
    {"loadAds(param)", [](auto&, auto& i, auto&, auto&) { i.loadAds("pause"); },
     "Dummy load ad with activity, param = pause"},
    {"loadTimeAds", [](auto&, auto& i, auto&, auto&) { i.loadTimeAds(); },
     "Dummy load ad with activity, param = Time_ads "},
    {"loadAndShowAds", [](auto&, auto& i, auto&, auto&) { i.loadAndShowAds("game_over"); },
     "Dummy load & show ad with activity, param = game_over"},
    {"showAds(param)", [](auto&, auto& i, auto&, auto&) { i.showAds("start_app"); },
     "Dummy show ad with activity, param = start_app"},
    {"showTimeAds", [](auto&, auto& i, auto&, auto&) { i.showTimeAds(); },
     "Dummy show ad with activity, param = Time_ads"},
    {"LoadAndShowTimeAds", [](auto&, auto& i, auto&, auto&) { i.LoadAndShowTimeAds(); },
     "Dummy show ad with activity, param = Time_ads"},
    {"showTest(interstitial)", [](auto&, auto& i, auto&, auto&) { i.showTest("hello"); },
     "Dummy hello"},
    {"setRewardedVideoListener", [](auto&, auto&, auto& r, auto&) { r.setRewardedVideoListener(); },
     "Dummy set rewarded ads listener"},
    {"loadRewarded", [](auto&, auto&, auto& r, auto&) { r.loadRewarded(); },
     "Dummy load ad with activity, admob_video_ads_id = ***********0099"},
    {"loadAndShowRewarded", [](auto&, auto&, auto& r, auto&) { r.loadAndShowRewarded(); },
     "Dummy load & show rewared ad with activity, admob_video_ads_id = ***********0099"},
    {"showRewarded", [](auto&, auto&, auto& r, auto&) { r.showRewarded(); },
     "Dummy show rewared ad with activity"},
    {"showBanner", [](auto&, auto&, auto&, auto& b) { b.showBanner(2); },
     "Show Banner Ads with activity, position = 2"},
    {"hideBanner", [](auto&, auto&, auto&, auto& b) { b.hideBanner(); }, "Dummy Hide Banner"},
};

// Runs the table against one set of controls, so a row also shows that the calls before it left
// nothing behind that changes its line.
TEST_F(OfflineClients, EveryCallLeavesItsLine) {
    SDKControl sdk;
    InterstitialAdControl inter;
    RewaredAdControl rewarded;
    BannerAdControl banner;
    // loadRewarded and loadAndShowRewarded take no argument and log this static value instead, so
    // it must be set before the loop. Its 15 characters give 11 stars and "0099".
    ConstantSdk::IDRewarded = "video-unit-0099";
    // Drops the four creation lines, which would otherwise be counted against the first row.
    log.Take();
    for (const OfflineCall& c : kCalls) {
        // Names the row in any failure, including those of the EXPECT checks inside the lambdas.
        SCOPED_TRACE(c.name);
        c.call(sdk, inter, rewarded, banner);
        // Emptying the log on each pass keeps a stray line from spilling into the next row. A call
        // that logs nothing, or logs twice, fails here.
        EXPECT_THAT(log.Take(), ElementsAre(c.line));
    }
    // The value is static and would outlive this test. A failed EXPECT does not leave the loop, so
    // this line is still reached.
    ConstantSdk::IDRewarded.clear();
}

// This call logs nothing, so it cannot be a row of kCalls, where exactly one line is required.
TEST_F(OfflineClients, RewardedInfoIsEmptyAndSilent) {
    RewaredAdControl rewarded;
    log.Take();
    EXPECT_EQ(rewarded.getRewardedAdsInfo(), "");
    EXPECT_THAT(log.Take(), IsEmpty());
}

TEST_F(OfflineClients, NeverCallBack) {
    SDKControl sdk;
    int finished = 0;
    // Subscribed before initSDK, so that an answer given from inside that call would be counted
    // too.
    auto sub =
        sdk.onFinish.Subscribe([&](SDKControl&, const SDKInitListenerEventArgs&) { ++finished; });
    sdk.initSDK("a", "b", "c");
    sdk.startSDK();
    EXPECT_EQ(finished, 0);
}

// The mask keeps the length of the value. The border lies between 8 characters, which are all
// starred, and 9, which give five stars and the last four.
TEST(MaskSecret, KeepsOnlyTheLastFourOfLongValues) {
    EXPECT_EQ(MaskSecret("ABCDEFGHIJ0123456789"), "****************6789");
    EXPECT_EQ(MaskSecret("12345678"), "********");
    EXPECT_EQ(MaskSecret("123456789"), "*****6789");
    EXPECT_EQ(MaskSecret(""), "");
}

}  // namespace
}  // namespace kv
