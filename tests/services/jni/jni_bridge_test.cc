// The JNI bridge against an embedded JVM running Java stand-ins of the host
// classes: argument orders, boxing, results and every callback.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

#include "../host_call_table.h"
#include "../log_lines.h"
#include "game/services/ad_controls.h"
#include "game/services/host_platform.h"
#include "game/services/my_notification.h"
#include "game/services/notification_data.h"
#include "game/services/sdk_control.h"
#include "game/services/utils.h"
#include "game/state/constant_sdk.h"
#include "jvm.h"

namespace kv {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

constexpr const char* kEcho = "org.kavelor.host.Echo";
constexpr const char* kAds = "org.kavelor.host.AdsConfig";

class JniBridge : public ::testing::Test {
protected:
    void SetUp() override {
        // A failed ASSERT here leaves SetUp early. GoogleTest then skips the test body but still
        // runs TearDown, which has to cope with a half-built fixture.
        ASSERT_NE(test::EmbeddedJvm(), nullptr) << "the JVM did not start";
        JNIEnv* env = test::JvmEnv();
        activity_ = test::NewTestActivity();
        ASSERT_NE(activity_, nullptr);
        bridge = JniHostBridge::Create(test::EmbeddedJvm(), env, activity_);
        Utils::SetSettings(ServiceSettings{});
        SetHostBridge(bridge);
        // Empties the Java-side call log, so calls left by an earlier test or made while setting
        // up cannot show in the first HostCalls() of this one.
        test::TakeHostCalls(*bridge);
    }
    void TearDown() override {
        SetHostBridge(nullptr);
        // The id is a static shared by the tests. RewardedCallbacksRaiseTheirEvents counts on an
        // empty id for its first load, so a value such as "rv-1" must not leak into it.
        ConstantSdk::IDRewarded.clear();
        // A global reference keeps its Java object alive until it is deleted by hand. The pointer
        // is still null if SetUp stopped before the activity was made.
        if (activity_) test::JvmEnv()->DeleteGlobalRef(activity_);
    }
    std::vector<std::string> HostCalls() { return test::TakeHostCalls(*bridge); }

    // Members are destroyed in reverse order, so the fixture lets go of the bridge while the log
    // is still being captured.
    test::LogLines log;
    std::shared_ptr<JniHostBridge> bridge;

private:
    jobject activity_ = nullptr;
};

TEST_F(JniBridge, EveryOperationReachesTheHostInItsArgumentOrder) {
    SDKControl sdk;
    InterstitialAdControl inter;
    RewaredAdControl rewarded;
    BannerAdControl banner;
    ConstantSdk::IDRewarded = "rv-1";
    // Drops anything recorded while the controls were constructed, so the first case sees just its
    // own call.
    HostCalls();
    for (const test::HostCallCase& c : test::kHostCalls) {
        SCOPED_TRACE(c.name);
        c.call(sdk, inter, rewarded, banner);
        // A one-element ElementsAre demands exactly one host call for the operation. Taking the
        // calls also empties the log for the next case.
        EXPECT_THAT(HostCalls(), ElementsAre(c.expected));
    }
}

// Two subscribers watch one init. Both must get the single answer, in the order they subscribed,
// and the first also checks that the sender is the very control that made the call.
TEST_F(JniBridge, InitPassesANewListenerWhoseCallbackRaisesOnFinish) {
    SDKControl sdk;
    std::vector<std::string> seen;
    auto a = sdk.onFinish.Subscribe([&](SDKControl& s, const SDKInitListenerEventArgs& e) {
        EXPECT_EQ(&s, &sdk);
        seen.push_back("a " + std::to_string(e.paramInt) + " " + e.paramString);
    });
    auto b = sdk.onFinish.Subscribe([&](SDKControl&, const SDKInitListenerEventArgs& e) {
        seen.push_back("b " + std::to_string(e.paramInt) + " " + e.paramString);
    });
    sdk.initSDK("FLURRY", "APPID", "KEY");
    EXPECT_THAT(HostCalls(), ElementsAre("org.kavelor.host.SDKNew.init(int:193, object:activity, "
                                         "string:\"FLURRY\", string:\"APPID\", string:\"KEY\", "
                                         "object:proxy:org.kavelor.host.RequestListener)"));
    EXPECT_EQ(seen, (std::vector<std::string>{"a 193 init FLURRY", "b 193 init FLURRY"}));
}

// The handler notes which thread it runs on. The results are read without a lock or a wait, so the
// answer has to be complete before the checks below.
TEST_F(JniBridge, StartIsAnsweredFromAHostThread) {
    SDKControl sdk;
    std::thread::id answeredOn;
    SDKInitListenerEventArgs got;
    auto sub = sdk.onFinish.Subscribe([&](SDKControl&, const SDKInitListenerEventArgs& e) {
        answeredOn = std::this_thread::get_id();
        got = e;
    });
    sdk.startSDK();
    EXPECT_THAT(HostCalls(), ElementsAre("org.kavelor.host.SDKNew.start(object:activity, int:193, "
                                         "object:proxy:org.kavelor.host.RequestListener)"));
    // These two checks prove that the answer came. The thread comparison alone would also hold for
    // a default-constructed id, which equals no running thread.
    EXPECT_EQ(got.paramInt, 193);
    EXPECT_EQ(got.paramString, "started");
    EXPECT_NE(answeredOn, std::this_thread::get_id());
}

TEST_F(JniBridge, HostExceptionSurfacesAtTheCallSite) {
    SDKControl sdk;
    try {
        sdk.initSDK("", "APPID", "KEY");
        // FAIL records the failure and returns, so a call that throws nothing cannot pass
        // unnoticed.
        FAIL() << "no HostError";
    } catch (const HostError& e) {
        EXPECT_THAT(e.what(), HasSubstr("java.lang.IllegalArgumentException: empty analytics key"));
    }
}

TEST_F(JniBridge, InterstitialCallbacksRaiseTheirEvents) {
    InterstitialAdControl inter;
    std::vector<std::string> seen;
    // Builds a handler that writes "what param|error|adsType", so an empty field shows as nothing
    // between the bars, as in "loaded start_app||". The inner lambda copies the pointer `what`,
    // because that parameter is gone once record returns.
    auto record = [&](const char* what) {
        return [&seen, what](InterstitialAdControl& c, const AdListenerEventAgr& e) {
            seen.push_back(std::string(what) + " " + e.param + "|" + e.error + "|" + e.adsType);
            (void)c;
        };
    };
    auto s1 = inter.AdLoaded.Subscribe(record("loaded"));
    auto s2 = inter.AdError.Subscribe(record("error"));
    auto s3 = inter.AdDismissed.Subscribe(record("dismissed"));
    inter.setAdListener();
    inter.loadAds("start_app");
    inter.loadAds("fail_pause");
    inter.showAds("game_over");
    EXPECT_THAT(
        HostCalls(),
        ElementsAre("org.kavelor.host.AdsConfig.setAdListener("
                    "object:proxy:org.kavelor.host.AdsListener)",
                    "org.kavelor.host.AdsConfig.loadAds(string:\"start_app\", object:activity)",
                    "org.kavelor.host.AdsConfig.loadAds(string:\"fail_pause\", object:activity)",
                    "org.kavelor.host.AdsConfig.showAds(string:\"game_over\", object:activity)"));
    EXPECT_EQ(seen, (std::vector<std::string>{"loaded start_app||", "error fail_pause|no fill|",
                                              "dismissed game_over||"}));
}

// Walks through a failed load, a good load and two ways of showing, with one handler for each
// event. In the failure, param carries the reason "no id" while error and adsType stay empty.
TEST_F(JniBridge, RewardedCallbacksRaiseTheirEvents) {
    RewaredAdControl rewarded;
    std::vector<std::string> seen;
    auto s1 = rewarded.AdRewardedFinish.Subscribe(
        [&](RewaredAdControl&, const EmptyEventArgs&) { seen.push_back("finish"); });
    auto s2 = rewarded.AdRewardedVideoAdLoaded.Subscribe(
        [&](RewaredAdControl&, const EmptyEventArgs&) { seen.push_back("loaded"); });
    auto s3 = rewarded.AdRewardedVideoCloseWithoutRewarded.Subscribe(
        [&](RewaredAdControl&, const EmptyEventArgs&) { seen.push_back("closed"); });
    auto s4 = rewarded.AdRewardedVideoAdFailedToLoad.Subscribe(
        [&](RewaredAdControl&, const AdListenerEventAgr& e) {
            seen.push_back("failed " + e.param + "|" + e.error + "|" + e.adsType);
        });
    rewarded.setRewardedVideoListener();
    rewarded.loadRewarded();  // empty id: the host fails the load
    ConstantSdk::IDRewarded = "rv-7";
    rewarded.loadRewarded();
    rewarded.showRewarded();
    rewarded.loadAndShowRewarded();
    EXPECT_EQ(rewarded.getRewardedAdsInfo(), "coins:2000");
    EXPECT_EQ(seen, (std::vector<std::string>{"failed no id||", "loaded", "finish", "closed"}));
    // Checks just the first call: the listener has to be registered before any load, or its
    // callbacks would have nowhere to go.
    EXPECT_EQ(HostCalls().front(),
              "org.kavelor.host.RewardedActivity.setRewardedVideoListener("
              "object:proxy:org.kavelor.host.RewardedVideoListener)");
}

TEST_F(JniBridge, ResultsComeBackUnchanged) {
    SDKControl sdk;
    // Sets the flag to a known value first, because loadExitAds leaves it true and the JVM is
    // shared.
    bridge->CallStatic(kAds, "setExitLoaded", {false});
    EXPECT_FALSE(sdk.isExitAdsLoad());
    sdk.loadExitAds();
    EXPECT_TRUE(sdk.isExitAdsLoad());
    EXPECT_EQ(sdk.getMoreApp(), std::nullopt);  // Java null: absent
    bridge->CallStatic(kAds, "setMoreApp", {"[{\"name\":\"Ninja 2\"}]"});
    EXPECT_EQ(sdk.getMoreApp(), std::optional<std::string>("[{\"name\":\"Ninja 2\"}]"));
    // An empty Java string must stay distinct from null: null gives nullopt, while "" gives an
    // optional that holds an empty string.
    bridge->CallStatic(kAds, "setMoreApp", {""});
    EXPECT_EQ(sdk.getMoreApp(), std::optional<std::string>(""));
    EXPECT_EQ(sdk.getRatingDialog(), "Rate Kavelor");
}

// Echo.kind answers with the overload that ran, so the same number 5 must give "int 5" from a
// 32-bit box and "long 5" from a 64-bit one. The activity and the context are both objects, yet
// must get the different answers "activity" and "Object".
TEST_F(JniBridge, OverloadsAreChosenByTheKindOfEachBox) {
    HostObjectRef context = bridge->CallStatic(kEcho, "context", {}).AsObject();
    ASSERT_NE(context, nullptr);
    const struct {
        HostValue arg;
        const char* expected;
    } cases[] = {
        {HostValue(std::int32_t{5}), "int 5"},
        {HostValue(std::int64_t{5}), "long 5"},
        {HostValue(1.5f), "float 1.5"},
        {HostValue(2.5), "double 2.5"},
        {HostValue(true), "boolean true"},
        {HostValue("hi"), "String hi"},
        {HostValue(bridge->Activity()), "activity"},
        {HostValue(context), "Object"},
        {HostValue(nullptr), "null"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arg.Describe());
        EXPECT_EQ(bridge->CallStatic(kEcho, "kind", {c.arg}).AsString(), c.expected);
    }
    // An int box holding 7 comes back as "long 7", so an argument may also be matched through
    // Java's widening from int to long.
    EXPECT_EQ(bridge->CallStatic(kEcho, "widen", {7}).AsString(), "long 7");
}

TEST_F(JniBridge, ResultsKeepTheirKind) {
    EXPECT_EQ(bridge->CallStatic(kEcho, "plusOne", {41}), HostValue(std::int32_t{42}));
    // 2^40 does not fit in 32 bits, so a cut to int on the way in or out would spoil the expected
    // 2^41.
    EXPECT_EQ(bridge->CallStatic(kEcho, "twice", {std::int64_t{1} << 40}),
              HostValue(std::int64_t{1} << 41));
    EXPECT_EQ(bridge->CallStatic(kEcho, "half", {3.0f}), HostValue(1.5f));
    EXPECT_EQ(bridge->CallStatic(kEcho, "third", {3.0}), HostValue(1.0));
    EXPECT_EQ(bridge->CallStatic(kEcho, "not", {true}), HostValue(false));
    // The second symbol lies outside the 16-bit range, so Java holds it as a surrogate pair and
    // JNI's modified UTF-8 writes it differently from standard UTF-8. Equality shows that the
    // bridge converts between the two.
    EXPECT_EQ(bridge->CallStatic(kEcho, "mark", {"ninja"}), HostValue("ninja \u2713 \U0001F977"));
    EXPECT_TRUE(bridge->CallStatic(kEcho, "nothing", {}).IsNull());
    EXPECT_TRUE(bridge->CallStatic(kEcho, "voidCall", {}).IsNull());
    HostObjectRef context = bridge->CallStatic(kEcho, "context", {}).AsObject();
    ASSERT_NE(context, nullptr);
    EXPECT_EQ(context->Describe(), "org.kavelor.host.TestContext");
    // Sends the object back to Java, where it must still be recognised as a context.
    EXPECT_EQ(bridge->CallStatic(kEcho, "isContext", {context}), HostValue(true));
}

// The failures come from different stages: a Java throw, an argument that fits no overload, an
// unknown method, an unknown class and an unknown interface. JNI permits few calls while an
// exception is pending, so the ordinary call at the end, 1 giving 2, shows that none was left
// behind.
TEST_F(JniBridge, FailuresAreHostErrors) {
    EXPECT_THROW(bridge->CallStatic(kEcho, "boom", {}), HostError);
    try {
        bridge->CallStatic(kEcho, "boom", {});
    } catch (const HostError& e) {
        EXPECT_THAT(e.what(), HasSubstr("java.lang.IllegalStateException: boom"));
    }
    EXPECT_THROW(bridge->CallStatic(kEcho, "plusOne", {"not a number"}), HostError);
    EXPECT_THROW(bridge->CallStatic(kEcho, "noSuchMethod", {}), HostError);
    EXPECT_THROW(bridge->CallStatic("org.kavelor.host.NoSuchClass", "x", {}), HostError);
    EXPECT_THROW(bridge->CreateProxy("org.kavelor.host.NoSuchListener", {}), HostError);
    // The bridge stays usable after each failure.
    EXPECT_EQ(bridge->CallStatic(kEcho, "plusOne", {1}), HostValue(std::int32_t{2}));
}

TEST_F(JniBridge, AListenerReleasedByTheGameIsDroppedWhenTheHostCallsIt) {
    {
        // The control dies at the end of this block, while Java keeps the proxy it was given.
        InterstitialAdControl inter;
        inter.setAdListener();
    }
    log.Take();
    // The host still holds the listener and calls it on the next load.
    bridge->CallStatic(kAds, "loadAds", {"pause", bridge->Activity()});
    // Stops the test if the count is wrong, since lines[0] is read next.
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_THAT(log.lines[0], HasSubstr("onLoaded called on a listener the game has released"));
}

// The handler fails the test if it is reached, so toString and equals must be answered without
// calling it.
TEST_F(JniBridge, ProxiesAnswerObjectMethodsThemselves) {
    HostObjectRef proxy =
        bridge->CreateProxy("org.kavelor.host.AdsListener", [](std::string_view, const HostArgs&) {
            ADD_FAILURE() << "Object methods reached us";
            return HostValue();
        });
    EXPECT_THAT(bridge->CallMethod(proxy, "toString", {}).AsString(), HasSubstr("NativeProxy@"));
    EXPECT_EQ(bridge->CallMethod(proxy, "equals", {proxy}), HostValue(true));
}

TEST_F(JniBridge, ProxyCallbacksReceiveBoxedArgumentsAndReturnResults) {
    HostArgs got;
    HostObjectRef proxy = bridge->CreateProxy("org.kavelor.host.AdsListener",
                                              [&](std::string_view method, const HostArgs& args) {
                                                  EXPECT_EQ(method, "onError");
                                                  // Keeps a copy for the check after the call. That
                                                  // check also catches a handler that never ran,
                                                  // because got would then still be empty.
                                                  got = args;
                                                  return HostValue();
                                              });
    bridge->CallMethod(proxy, "onError", {"pause", "timeout \u2713"});
    EXPECT_EQ(got, (HostArgs{"pause", "timeout \u2713"}));
}

TEST_F(JniBridge, PackageNameContextAndLaunchExtra) {
    EXPECT_EQ(HostPlatform::PackageName(), "org.kavelor.test");
    HostObjectRef context = HostPlatform::ApplicationContext();
    ASSERT_NE(context, nullptr);
    EXPECT_EQ(context->Describe(), "org.kavelor.host.TestContext");
    HostObjectRef intent = bridge->CallMethod(bridge->Activity(), "getIntent", {}).AsObject();
    bridge->CallMethod(intent, "putExtra", {"call_back", "day3"});
    // Taking the extra also removes it from the intent, so the second take gives an empty string.
    EXPECT_EQ(HostPlatform::TakeLaunchExtra("call_back"), "day3");
    EXPECT_EQ(HostPlatform::TakeLaunchExtra("call_back"), "");
}

TEST_F(JniBridge, RemindersReachTheNotificationClass) {
    // Stores an empty record, so ids left by another test are not cancelled here and do not upset
    // the expected calls.
    NotificationData{}.SaveInstance();
    MyNotification::CancelAllDisplayNotification();
    MyNotification::SendPush("Kavelor", "Hey! It's time for relax. ", 259200, true, "day3");
    MyNotification::SendPush("Kavelor", "plain", 5, false, "t");
    // Copied before the cancel below, which empties the stored list; the expected texts need the
    // ids.
    const std::vector<std::int32_t> ids = NotificationData::GetInstance().notificationID;
    ASSERT_EQ(ids.size(), 2u);
    MyNotification::CancelAllScheduleNotification();
    const std::string push = "com.example.abc.pushnoty2.PushUtil";
    // The fourth argument of SendPush picks the Java method: true gives startSpecial, false gives
    // start. Clearing and scheduling pass the application context, while cancelling passes the
    // activity.
    EXPECT_THAT(
        HostCalls(),
        ElementsAre(push + ".clearAllNotification(object:context)",
                    push + ".startSpecial(object:context, int:" + std::to_string(ids[0]) +
                        ", string:\"Kavelor\", string:\"Hey! It's time for relax. \", int:1, "
                        "int:259200, string:\"day3\")",
                    push + ".start(object:context, int:" + std::to_string(ids[1]) +
                        ", string:\"Kavelor\", string:\"plain\", int:1, int:5, string:\"t\")",
                    push + ".CancelScheduledNotification(object:activity, int:" +
                        std::to_string(ids[0]) + ")",
                    push + ".CancelScheduledNotification(object:activity, int:" +
                        std::to_string(ids[1]) + ")"));
    EXPECT_TRUE(NotificationData::GetInstance().notificationID.empty());
}

}  // namespace
}  // namespace kv
