// Host-backed clients against the recording bridge: what reaches the host,
// in which order, and how its callbacks come back as events.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/bridge/fake_host_bridge.h"
#include "game/services/ad_controls.h"
#include "game/services/sdk_control.h"
#include "game/services/utils.h"
#include "game/state/constant_sdk.h"
#include "host_call_table.h"
#include "log_lines.h"

namespace kv {
namespace {

using ::testing::ElementsAre;

// The class names under which the tests register their prepared answers; they must match the names
// that the clients call.
const char* const kApp = "org.kavelor.host.SDKNew";
const char* const kAds = "org.kavelor.host.AdsConfig";

// Each test gets a new recording bridge, so the listener numbers in the expected texts start again
// at #1.
class HostClients : public ::testing::Test {
protected:
    void SetUp() override {
        // Back to default settings, so that values set by an earlier test do not leak in.
        Utils::SetSettings(ServiceSettings{});
        SetHostBridge(bridge);
    }
    // The bridge is global. The controls are locals of the test body, so they are already
    // destroyed when it is taken away.
    void TearDown() override { SetHostBridge(nullptr); }

    std::shared_ptr<FakeHostBridge> bridge = std::make_shared<FakeHostBridge>();
    test::LogLines log;
};

TEST_F(HostClients, EveryOperationReachesTheHostInItsArgumentOrder) {
    SDKControl sdk;
    InterstitialAdControl inter;
    RewaredAdControl rewarded;
    BannerAdControl banner;
    // The id that the rewarded rows of the table expect to see in their calls.
    ConstantSdk::IDRewarded = "rv-1";
    // Drops anything recorded while the controls were being built.
    bridge->ClearCalls();
    for (const test::HostCallCase& c : test::kHostCalls) {
        SCOPED_TRACE(c.name);
        c.call(sdk, inter, rewarded, banner);
        // Matches a list of exactly one line, so an extra host call fails the row as surely as a
        // wrong one.
        EXPECT_THAT(bridge->CallLines(), ElementsAre(c.expected));
        bridge->ClearCalls();
    }
    // The id is static and would otherwise stay set for later tests.
    ConstantSdk::IDRewarded.clear();
}

TEST_F(HostClients, InterstitialShowTestStaysOnOurSide) {
    InterstitialAdControl inter;
    bridge->ClearCalls();
    // Unlike the method of the same name on SDKControl, which the table expects to reach the host,
    // this one must make no call at all.
    inter.showTest("x");
    EXPECT_TRUE(bridge->calls().empty());
}

TEST_F(HostClients, InitHandsANewFinishedListenerAndRaisesOnFinish) {
    SDKControl sdk;
    std::vector<std::string> seen;
    auto a = sdk.onFinish.Subscribe([&](SDKControl& s, const SDKInitListenerEventArgs& e) {
        EXPECT_EQ(&s, &sdk);
        seen.push_back("a " + std::to_string(e.paramInt) + " " + e.paramString);
    });
    auto b = sdk.onFinish.Subscribe([&](SDKControl&, const SDKInitListenerEventArgs& e) {
        seen.push_back("b " + std::to_string(e.paramInt) + " " + e.paramString);
    });
    bridge->ClearCalls();
    sdk.initSDK("F", "A", "K");
    ASSERT_EQ(bridge->calls().size(), 2u);  // the listener object, then the call
    EXPECT_EQ(bridge->calls()[0].Describe(), "org.kavelor.host.RequestListener.<proxy>()");
    // The number comes first here and the activity second; startSDK passes them the other way
    // round.
    EXPECT_EQ(bridge->calls()[1].Describe(),
              "org.kavelor.host.SDKNew.init(int:193, object:activity, string:\"F\", "
              "string:\"A\", string:\"K\", object:proxy:org.kavelor.host.RequestListener#1)");
    // The listener is the sixth argument, after the number, the activity and the three strings,
    // hence index 5.
    HostObjectRef listener = bridge->calls()[1].args[5].AsObject();
    // Plays the part of the host. 7 must arrive as paramInt and "ready" as paramString, first in
    // handler a and then in b.
    bridge->Fire(listener, "onFinish", {7, "ready"});
    EXPECT_EQ(seen, (std::vector<std::string>{"a 7 ready", "b 7 ready"}));
}

TEST_F(HostClients, StartPassesActivity193AndAListener) {
    SDKControl sdk;
    bridge->ClearCalls();
    sdk.startSDK();
    // As with init, the listener object is recorded first, so the call itself is at index 1.
    ASSERT_EQ(bridge->calls().size(), 2u);
    EXPECT_EQ(bridge->calls()[1].Describe(),
              "org.kavelor.host.SDKNew.start(object:activity, int:193, "
              "object:proxy:org.kavelor.host.RequestListener#1)");
}

TEST_F(HostClients, ResultsComeBackUnchanged) {
    bridge->Answer(kAds, "isExitAdLoaded", HostValue(true));
    bridge->Answer(kAds, "getMoreApp", HostValue("[]"));
    bridge->Answer(kAds, "getRatingDialog", HostValue("rate us"));
    SDKControl sdk;
    EXPECT_TRUE(sdk.isExitAdsLoad());
    EXPECT_EQ(sdk.getMoreApp(), std::optional<std::string>("[]"));
    EXPECT_EQ(sdk.getRatingDialog(), "rate us");
    // A new answer for the same method replaces the earlier one, so one control sees both cases.
    bridge->Answer(kAds, "getMoreApp", HostValue(nullptr));
    EXPECT_EQ(sdk.getMoreApp(), std::nullopt);  // the host has no list: absent, not empty
}

TEST_F(HostClients, InterstitialCallbacksRaiseTheirEvents) {
    InterstitialAdControl inter;
    std::vector<std::string> seen;
    // Builds one handler per event. The label is captured by value because it is a parameter and
    // ends when this function returns, while seen outlives the subscriptions.
    auto record = [&](const char* what) {
        return [&seen, what](InterstitialAdControl&, const AdListenerEventAgr& e) {
            seen.push_back(std::string(what) + " " + e.param + "|" + e.error + "|" + e.adsType);
        };
    };
    auto s1 = inter.AdLoaded.Subscribe(record("loaded"));
    auto s2 = inter.AdError.Subscribe(record("error"));
    auto s3 = inter.AdDismissed.Subscribe(record("dismissed"));
    bridge->ClearCalls();
    inter.setAdListener();
    EXPECT_EQ(
        bridge->CallLines().back(),
        "org.kavelor.host.AdsConfig.setAdListener(object:proxy:org.kavelor.host.AdsListener#1)");
    // The test takes the listener from the recorded call, just as the host would have received it.
    HostObjectRef listener = bridge->calls().back().args[0].AsObject();
    bridge->Fire(listener, "onLoaded", {"pause"});
    // The one callback of the three with two strings: the first goes to param, the second to
    // error, and adsType stays empty, giving "game_over|no fill|".
    bridge->Fire(listener, "onError", {"game_over", "no fill"});
    bridge->Fire(listener, "onDismissed", {"pause"});
    EXPECT_EQ(seen, (std::vector<std::string>{"loaded pause||", "error game_over|no fill|",
                                              "dismissed pause||"}));
}

TEST_F(HostClients, RewardedCallbacksRaiseTheirEvents) {
    RewaredAdControl rewarded;
    std::vector<std::string> seen;
    auto s1 = rewarded.AdRewardedFinish.Subscribe(
        [&](RewaredAdControl&, const EmptyEventArgs&) { seen.push_back("finish"); });
    auto s2 = rewarded.AdRewardedVideoAdLoaded.Subscribe(
        [&](RewaredAdControl&, const EmptyEventArgs&) { seen.push_back("loaded"); });
    auto s3 = rewarded.AdRewardedVideoCloseWithoutRewarded.Subscribe(
        [&](RewaredAdControl&, const EmptyEventArgs&) { seen.push_back("closed"); });
    // This event carries AdListenerEventAgr, while the other three carry no data.
    auto s4 = rewarded.AdRewardedVideoAdFailedToLoad.Subscribe(
        [&](RewaredAdControl&, const AdListenerEventAgr& e) {
            seen.push_back("failed " + e.param + "|" + e.error);
        });
    bridge->ClearCalls();
    rewarded.setRewardedVideoListener();
    EXPECT_EQ(bridge->CallLines().back(),
              "org.kavelor.host.RewardedActivity.setRewardedVideoListener("
              "object:proxy:org.kavelor.host.RewardedVideoListener#1)");
    HostObjectRef listener = bridge->calls().back().args[0].AsObject();
    bridge->Fire(listener, "onRewarded", {});
    bridge->Fire(listener, "onRewardedVideoAdLoaded", {});
    bridge->Fire(listener, "onVideoCloseWithOutRewarded", {});
    // The only string here is the reason, yet it arrives in param and error stays empty, hence "no
    // video|" with nothing after the bar.
    bridge->Fire(listener, "onRewardedVideoAdFailedToLoad", {"no video"});
    EXPECT_EQ(seen, (std::vector<std::string>{"finish", "loaded", "closed", "failed no video|"}));
}

TEST_F(HostClients, HostFailureSurfacesAtTheCallSite) {
    // An answer can also be a function, run when the call is made; throwing from it stands for a
    // Java exception in the host.
    bridge->Answer(kApp, "init", [](const HostArgs&) -> HostValue {
        throw HostError("java.lang.IllegalStateException: no network");
    });
    SDKControl sdk;
    // The client must let the error through to its caller and not swallow it.
    EXPECT_THROW(sdk.initSDK("a", "b", "c"), HostError);
}

TEST_F(HostClients, CallbackAfterTheControlIsGoneIsDropped) {
    // Declared outside the block so that the test still holds the listener after its control is
    // gone, as a host might.
    HostObjectRef listener;
    {
        InterstitialAdControl inter;
        inter.setAdListener();
        listener = bridge->calls().back().args[0].AsObject();
        EXPECT_EQ(bridge->LiveProxyCount(), 1);
    }
    // Destroying the control ends its proxy even though a reference to the listener is still held.
    EXPECT_EQ(bridge->LiveProxyCount(), 0);
    // A late callback gives a null value and reaches no handler, so it cannot touch the destroyed
    // control.
    EXPECT_TRUE(bridge->Fire(listener, "onLoaded", {"pause"}).IsNull());
}

TEST_F(HostClients, UnknownCallbackIsLoggedNotFatal) {
    InterstitialAdControl inter;
    inter.setAdListener();
    HostObjectRef listener = bridge->calls().back().args[0].AsObject();
    // Empties the log, so that the single line counted below can only come from the unknown
    // callback.
    log.Take();
    bridge->Fire(listener, "onClicked", {"pause"});
    ASSERT_EQ(log.lines.size(), 1u);
    // The line has to name the callback, so that a method the listener does not know can be found
    // from the log.
    EXPECT_NE(log.lines[0].find("onClicked"), std::string::npos);
}

}  // namespace
}  // namespace kv
