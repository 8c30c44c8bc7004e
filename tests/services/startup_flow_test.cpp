// The start-up screen: host silent, host answering, ad loading late or never,
// initialisation failing, the promotion list, pause and resume.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/services/spl_page_control.h"
#include "platform/ui.h"
#include "services_fixture.h"

namespace kv::test {
namespace {

using ::testing::ElementsAre;

// Popup is a root object of its own, beside the one with the component, which refers to it by name
// and to the button as a path, a colon and the component type.
const char* kSplash = R"({"objects": [
  {"name": "Splash", "components": [{"type": "splPageControl",
     "popupNetwork": "Popup", "btnStartGame": "Popup/Start:Button"}]},
  {"name": "Popup", "children": [{"name": "Start", "components": [{"type": "Button"}]}]}
]})";
const char* kNext = R"({"objects": [{"name": "Menu"}]})";
constexpr const char* kAds = "org.kavelor.host.AdsConfig";

class Startup : public ServicesFixture {
protected:
    // The index lists Next after Splash, and Next is the scene the tests expect to follow.
    void SetUp() override {
        ServicesFixture::SetUp();
        dir.Write("scenes/index.json", R"({"scenes": ["Splash", "Next"]})");
        dir.Write("scenes/Next.json", kNext);
    }
    // The hook is set after Load, so loads holds just the scenes entered after Splash. A test that
    // wants a host must call UseHost first, because the tick here already makes the start-up
    // calls.
    void Open() {
        Load("Splash", kSplash);
        world->onSceneLoaded = [this](const std::string& n) { loads.push_back(n); };
        Ticks(1);
    }
    // A hidden popup has to be found too, hence the lookup that includes inactive objects. A
    // missing one counts as not shown.
    bool PopupShown() {
        GameObject* p = Scene::FindIncludingInactive("Popup");
        return p && p->activeSelf();
    }
    void PressStart() { Scene::Find("Start")->GetComponent<Button>()->Click(); }
    /// Answers the host's init as a host does, some time after the call.
    void HostFinishes(int code, const std::string& text) {
        const auto& calls = host->calls();
        // Searches from the newest call backwards, so the latest init is the one answered.
        for (auto it = calls.rbegin(); it != calls.rend(); ++it)
            if (it->member == "init") {
                // The listener is the sixth argument of init, after the request code, the activity
                // and three strings. StartCallsReachTheHostInOrder pins that order, and this index
                // has to change with it.
                host->Fire(it->args[5].AsObject(), "onFinish", {code, text});
                return;
            }
        FAIL() << "the host was never initialised";
    }
    // Fires the listener directly, so its effects on the log and the host calls can be checked
    // without a tick.
    void AdLoaded(const std::string& placement) {
        host->Fire(host->LastProxy("org.kavelor.host.AdsListener"), "onLoaded", {placement});
    }
    void AdFailed(const std::string& placement) {
        host->Fire(host->LastProxy("org.kavelor.host.AdsListener"), "onError",
                   {placement, "no fill"});
    }
    // Keeps repeats, which lets a test tell one load of Next from two.
    std::vector<std::string> loads;
};

TEST_F(Startup, OfflineShowsTheTitleThenMovesOnWithoutThePopup) {
    Open();  // offline: the dummy clients never answer, so nothing is awaited
    EXPECT_FALSE(PopupShown());
    EXPECT_TRUE(log.Contains("Created DummyClient"));
    EXPECT_TRUE(log.Contains("Dummy call initialize Facbook Audience"));
    // Built from the current settings, so the check does not depend on particular identifiers.
    EXPECT_TRUE(log.Contains("Dummy Set Ads Default With All Param- Type= admob ids: " +
                             MaskSecret(Utils::Settings().admobInterstitialId)));
    EXPECT_TRUE(
        log.Contains("Dummy init SDK with flurryId= " + MaskSecret(Utils::Settings().flurryId) +
                     " firebaseAppId=" + MaskSecret(Utils::Settings().firebaseAppId)));
    // 0.7 s is 35 ticks, 36 with the one in Open. The next 0.2 s adds 10, so the scene must change
    // between 0.72 s and 0.92 s.
    Seconds(0.7);
    EXPECT_TRUE(loads.empty());
    Seconds(0.2);
    EXPECT_THAT(loads, ElementsAre("Next"));
    EXPECT_TRUE(log.Contains("No host services: playing offline"));
}

TEST_F(Startup, HostSilentShowsThePopupAfterSevenSecondsAndStartLeaves) {
    UseHost();  // a host that takes the calls and never answers
    Open();
    EXPECT_FALSE(PopupShown());
    EXPECT_EQ(HostCalls("org.kavelor.host.SDKNew.init(").size(), 1u);
    // 345 ticks and the one in Open make 6.92 s, just short of the 7 s limit; the 10 ticks after
    // the check bring it to 7.12 s.
    Seconds(6.9);
    EXPECT_FALSE(PopupShown());
    Seconds(0.2);
    EXPECT_TRUE(PopupShown());
    // The popup only offers the way out: no scene loads until the button is pressed.
    EXPECT_TRUE(loads.empty());
    PressStart();
    Ticks(1);
    EXPECT_THAT(loads, ElementsAre("Next"));
    EXPECT_FALSE(log.Contains("No host services"));
}

TEST_F(Startup, HostAnsweringShowsTheAdAndMovesOn) {
    UseHost();
    Open();
    Seconds(2);
    // Answering at 2 s puts the two waits apart: the one for init ends here and the one for the ad
    // begins.
    HostFinishes(0, "ok");
    EXPECT_TRUE(log.Contains("Finish init sdk 0  ok"));
    EXPECT_TRUE(log.Contains("cccccccc"));
    EXPECT_THAT(
        HostCalls(std::string(kAds) + ".loadAds"),
        ElementsAre("org.kavelor.host.AdsConfig.loadAds(string:\"start_app\", object:activity)"));
    Seconds(6);  // the first timer was stopped: 8 s after start, still no popup
    EXPECT_FALSE(PopupShown());
    // The ad has been awaited for 6 s, still within its own 7 s.
    AdLoaded("start_app");
    EXPECT_TRUE(log.Contains("dddddd"));
    EXPECT_THAT(
        HostCalls(std::string(kAds) + ".showAds"),
        ElementsAre("org.kavelor.host.AdsConfig.showAds(string:\"start_app\", object:activity)"));
    // The ad is shown inside the callback, but the scene change needs a tick to take effect.
    Ticks(1);
    EXPECT_THAT(loads, ElementsAre("Next"));
    EXPECT_FALSE(PopupShown());
}

TEST_F(Startup, StartCallsReachTheHostInOrder) {
    UseHost();
    Open();
    const ServiceSettings& s = Utils::Settings();
    // The prefix picks out one host class, so the order is checked among its own calls and not
    // against the AdsConfig call below.
    EXPECT_THAT(
        HostCalls("org.kavelor.host.SDKNew"),
        ElementsAre("org.kavelor.host.SDKNew.initializeF(object:activity)",
                    "org.kavelor.host.SDKNew.init(int:193, object:activity, string:\"" +
                        s.flurryId + "\", string:\"" + s.firebaseAppId + "\", string:\"" +
                        s.firebaseKey + "\", object:proxy:org.kavelor.host.RequestListener#1)"));
    EXPECT_THAT(
        HostCalls(std::string(kAds) + ".setDefaultAds"),
        ElementsAre("org.kavelor.host.AdsConfig.setDefaultAds(object:activity, string:\"admob\", "
                    "string:\"" +
                    s.admobInterstitialId + "\", int:1, int:1, int:0, int:0, int:0, int:0)"));
}

TEST_F(Startup, AdErrorMovesOnAtOnce) {
    UseHost();
    Open();
    // A result code other than 0 and an empty text still leave a listener in place that takes the
    // ad error.
    HostFinishes(1, "");
    AdFailed("start_app");
    EXPECT_TRUE(log.Contains("eeeeeeee"));
    Ticks(1);
    EXPECT_THAT(loads, ElementsAre("Next"));
    EXPECT_TRUE(HostCalls(std::string(kAds) + ".showAds").empty());
}

TEST_F(Startup, AdTooLateShowsThePopupYetALateAdStillShowsAndMovesOn) {
    UseHost();
    Open();
    HostFinishes(0, "ok");
    // The answer came right after Open, so this is the wait for the ad, with the same 7 s limit as
    // the wait for init.
    Seconds(6.9);
    EXPECT_FALSE(PopupShown());
    Seconds(0.2);
    EXPECT_TRUE(PopupShown());
    PressStart();
    Ticks(1);
    EXPECT_THAT(loads, ElementsAre("Next"));
    AdLoaded("start_app");  // the start-up screen is gone by now
    EXPECT_THAT(
        HostCalls(std::string(kAds) + ".showAds"),
        ElementsAre("org.kavelor.host.AdsConfig.showAds(string:\"start_app\", object:activity)"));
    Ticks(1);
    // The start button and the late ad each ask for the next scene, so Next is loaded twice.
    EXPECT_THAT(loads, ElementsAre("Next", "Next"));
}

TEST_F(Startup, InitialisationFailureLogsAndMovesOnAtOnce) {
    FakeHostBridge& h = UseHost();
    // Must be set before Open, since init is called during its tick. The text of the exception
    // ends up behind "Crash : " in the log.
    h.Answer("org.kavelor.host.SDKNew", "init",
             [](const HostArgs&) -> HostValue { throw HostError("no services"); });
    Open();
    EXPECT_TRUE(log.Contains("Crash : no services"));
    // No further tick is needed: the failure and the scene change both happen within the one in
    // Open.
    EXPECT_THAT(loads, ElementsAre("Next"));
    Seconds(8);
    EXPECT_FALSE(PopupShown());  // the first timer was stopped
}

struct PromotionCase {
    const char* name;
    // A host value and not a string, because null and "" differ: null leaves no list at all, while
    // "" gives an empty list and a logged problem.
    HostValue text;
    bool present;
    std::vector<std::string> names;  // name|url|package of each entry
    bool logsProblem;
};

// gtest finds this by argument-dependent lookup, so a failing row prints its name instead of its
// raw bytes.
void PrintTo(const PromotionCase& c, std::ostream* os) {
    *os << c.name;
}

class Promotion : public Startup, public ::testing::WithParamInterface<PromotionCase> {};

TEST_P(Promotion, ListFromTheHost) {
    const PromotionCase& c = GetParam();
    FakeHostBridge& h = UseHost();
    h.Answer(kAds, "getMoreApp", c.text);
    Open();
    // Removes the start-up lines, so the checks below see just what the answer to init logs.
    log.Take();
    HostFinishes(0, "ok");
    // An ASSERT, because the loop below dereferences the optional when the row says it is present.
    ASSERT_EQ(ConstantSdk::listMoreApp.has_value(), c.present);
    // Seven fields joined by bars. The first entry of TwoEntries gives "Ninja 2|u1|p.n2|i1|7||":
    // its info is missing, and its status stays empty although the text has one.
    std::vector<std::string> got;
    if (c.present)
        for (const MoreAppObject& m : *ConstantSdk::listMoreApp)
            got.push_back(m.name + "|" + m.url + "|" + m.package_name + "|" + m.icon + "|" + m.id +
                          "|" + m.info + "|" + m.status);
    // A bad element spoils the whole list: an object followed by 3 gives no entries, not one.
    EXPECT_EQ(got, c.names);
    // The colon and space mark the problem line; the raw text is logged right after "dataMoreApp",
    // without them.
    EXPECT_EQ(log.HasLineStarting("dataMoreApp: "), c.logsProblem);
    EXPECT_TRUE(log.Contains("dataMoreApp" + c.text.AsString()));
}

INSTANTIATE_TEST_SUITE_P(
    Table, Promotion,
    ::testing::Values(
        PromotionCase{"Absent", HostValue(nullptr), false, {}, false},
        PromotionCase{"EmptyArray", HostValue("[]"), true, {}, false},
        PromotionCase{"TwoEntries",
                      HostValue(R"([{"icon":"i1","name":"Ninja 2","id":"7","package_name":"p.n2",)"
                                R"("url":"u1","status":"ignored","extra":5},{"name":"Solo"}])"),
                      true,
                      {"Ninja 2|u1|p.n2|i1|7||", "Solo||||||"},
                      false},
        PromotionCase{"NotJson", HostValue("<html>"), true, {}, true},
        PromotionCase{"EmptyText", HostValue(""), true, {}, true},
        PromotionCase{"NotAnArray", HostValue(R"({"name":"x"})"), true, {}, true},
        PromotionCase{"ElementNotAnObject", HostValue(R"([{"name":"a"}, 3])"), true, {}, true},
        PromotionCase{"MemberNotAString", HostValue(R"([{"name":"a","id":7}])"), true, {}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Startup, PauseResumeAndQuitReachTheFacade) {
    UseHost();
    Open();
    // Forgets the initializeF and init calls of the start-up, which share the prefix checked
    // below.
    host->ClearCalls();
    world->ApplicationPause(true);
    world->ApplicationPause(false);
    // Quitting reaches the host as another onPause, which accounts for the third call.
    world->ApplicationQuit();
    EXPECT_TRUE(log.Contains("ONPaused"));
    EXPECT_TRUE(log.Contains("OnResume"));
    EXPECT_THAT(
        HostCalls("org.kavelor.host.SDKNew"),
        ElementsAre("org.kavelor.host.SDKNew.onPause()", "org.kavelor.host.SDKNew.onResume()",
                    "org.kavelor.host.SDKNew.onPause()"));
}

}  // namespace
}  // namespace kv::test
