/*
 * Pairs client operations with the exact text of the single host call each must cause. A test
 * builds the four controls, hands them to each row in turn, and compares what the bridge recorded
 * with the text of that row. The rows keep no state of their own, but the rewarded ones read an id
 * that the test must set before it starts. The record has to be cleared between rows, or a call
 * left from one row would be counted against the next.
 */
#pragma once
// Every forwarding operation of the facade and the controls with the host
// call it must produce, written as the recording bridge and the Java
// stand-ins both write calls. Shared by the recording-bridge tests and the
// embedded-JVM tests, so both bridges are held to the same table.
#include <functional>

#include "game/services/ad_controls.h"
#include "game/services/sdk_control.h"

namespace kv::test {

// Each row takes all four controls although it uses just one, so operations of different classes
// fit in one array and one loop.
struct HostCallCase {
    // Labels the row in failure output. "(param)" marks the form that takes a placement name,
    // where a form without one also exists.
    const char* name;
    // The generic lambdas in the table get their parameter types from this signature. It returns
    // void, so results such as that of isExitAdsLoad are dropped here and have to be checked
    // elsewhere.
    std::function<void(SDKControl&, InterstitialAdControl&, RewaredAdControl&, BannerAdControl&)>
        call;
    // Written as class, method and arguments, each argument with its type in front, as in int:1 or
    // string:"pause". The comparison is on the whole text, so a changed type, order or count fails
    // the row.
    const char* expected;  // the recorded host call
};

// Rows such as setDefaultAds pass different numbers, 1 to 6, so that two swapped arguments would
// show. The place of the activity is not uniform: loadAds takes it last, setDefaultAds first. Host
// names may also differ from client names; LoadAndShowTimeAds, for one, must arrive as a plain
// showAds. The rows with "rv-1" hold only if ConstantSdk::IDRewarded has that value when they run.
// An operation that also creates a listener records two calls, so it does not fit this one-line
// form.
inline const HostCallCase kHostCalls[] = {
    {"initializeFirebaseTracking",
     [](auto& s, auto&, auto&, auto&) { s.initializeFirebaseTracking("1", "2", "3", "4", "5"); },
     "org.kavelor.host.FirebaseTracking.initializeAppX(object:activity, string:\"1\", "
     "string:\"2\", string:\"3\", string:\"4\", string:\"5\")"},
    {"initializeFacbookAds", [](auto& s, auto&, auto&, auto&) { s.initializeFacbookAds(); },
     "org.kavelor.host.SDKNew.initializeF(object:activity)"},
    {"OnPause", [](auto& s, auto&, auto&, auto&) { s.OnPause(); },
     "org.kavelor.host.SDKNew.onPause()"},
    {"OnResume", [](auto& s, auto&, auto&, auto&) { s.OnResume(); },
     "org.kavelor.host.SDKNew.onResume()"},
    {"LogEventFirebase", [](auto& s, auto&, auto&, auto&) { s.LogEventFirebase("a", "b"); },
     "org.kavelor.host.FirebaseTracking.logEvent(object:activity, string:\"a\", string:\"b\")"},
    {"exitApp", [](auto& s, auto&, auto&, auto&) { s.exitApp(); },
     "org.kavelor.host.AdsConfig.onBackPress(object:activity)"},
    {"showTest", [](auto& s, auto&, auto&, auto&) { s.showTest("t"); },
     "org.kavelor.host.AdsConfig.showTest(object:activity, string:\"t\")"},
    {"showExitAds", [](auto& s, auto&, auto&, auto&) { s.showExitAds(); },
     "org.kavelor.host.AdsConfig.showExitAds(object:activity)"},
    {"loadExitAds", [](auto& s, auto&, auto&, auto&) { s.loadExitAds(); },
     "org.kavelor.host.AdsConfig.loadExitAds(object:activity)"},
    {"isExitAdsLoad", [](auto& s, auto&, auto&, auto&) { s.isExitAdsLoad(); },
     "org.kavelor.host.AdsConfig.isExitAdLoaded()"},
    {"getMoreApp", [](auto& s, auto&, auto&, auto&) { s.getMoreApp(); },
     "org.kavelor.host.AdsConfig.getMoreApp(object:activity)"},
    {"getRatingDialog", [](auto& s, auto&, auto&, auto&) { s.getRatingDialog(); },
     "org.kavelor.host.AdsConfig.getRatingDialog(object:activity)"},
    {"setDefaultAds",
     [](auto& s, auto&, auto&, auto&) { s.setDefaultAds("p", "admob", "id", 1, 2, 3, 4, 5, 6); },
     "org.kavelor.host.AdsConfig.setDefaultAds(object:activity, string:\"p\", string:\"admob\", "
     "string:\"id\", int:1, int:2, int:3, int:4, int:5, int:6)"},
    {"setDefaultAdsAllParam",
     [](auto& s, auto&, auto&, auto&) { s.setDefaultAdsAllParam("admob", "id", 1, 1, 0, 0, 0, 0); },
     "org.kavelor.host.AdsConfig.setDefaultAds(object:activity, string:\"admob\", string:\"id\", "
     "int:1, int:1, int:0, int:0, int:0, int:0)"},
    {"loadAds(param)", [](auto&, auto& i, auto&, auto&) { i.loadAds("game_over"); },
     "org.kavelor.host.AdsConfig.loadAds(string:\"game_over\", object:activity)"},
    {"loadTimeAds", [](auto&, auto& i, auto&, auto&) { i.loadTimeAds(); },
     "org.kavelor.host.AdsConfig.loadAds(object:activity)"},
    {"showAds(param)", [](auto&, auto& i, auto&, auto&) { i.showAds("pause"); },
     "org.kavelor.host.AdsConfig.showAds(string:\"pause\", object:activity)"},
    {"showTimeAds", [](auto&, auto& i, auto&, auto&) { i.showTimeAds(); },
     "org.kavelor.host.AdsConfig.showAds(object:activity)"},
    {"LoadAndShowTimeAds", [](auto&, auto& i, auto&, auto&) { i.LoadAndShowTimeAds(); },
     "org.kavelor.host.AdsConfig.showAds(object:activity)"},
    {"loadAndShowAds", [](auto&, auto& i, auto&, auto&) { i.loadAndShowAds("start_app"); },
     "org.kavelor.host.AdsConfig.loadAndShowAds(string:\"start_app\", object:activity)"},
    {"loadRewarded", [](auto&, auto&, auto& r, auto&) { r.loadRewarded(); },
     "org.kavelor.host.RewardedActivity.loadRewarded(object:activity, string:\"rv-1\")"},
    {"loadAndShowRewarded", [](auto&, auto&, auto& r, auto&) { r.loadAndShowRewarded(); },
     "org.kavelor.host.RewardedActivity.loadAndShowRewarded(object:activity, string:\"rv-1\")"},
    {"showRewarded", [](auto&, auto&, auto& r, auto&) { r.showRewarded(); },
     "org.kavelor.host.RewardedActivity.showRewarded(object:activity)"},
    {"getRewardedAdsInfo", [](auto&, auto&, auto& r, auto&) { r.getRewardedAdsInfo(); },
     "org.kavelor.host.RewardedActivity.getRewardedAdsInfo(object:activity)"},
    {"showBanner", [](auto&, auto&, auto&, auto& b) { b.showBanner(1); },
     "org.kavelor.host.AdsConfig.showBanner(object:activity, int:1)"},
    {"hideBanner", [](auto&, auto&, auto&, auto& b) { b.hideBanner(); },
     "org.kavelor.host.AdsConfig.hideBanner(object:activity)"},
};

}  // namespace kv::test
