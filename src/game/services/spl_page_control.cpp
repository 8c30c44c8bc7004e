/*
 * Drives the start-up sequence as a chain of callbacks: Awake starts the services, the finish
 * answer starts the ad load, and the ad's result loads the next scene. Each of the two waits has
 * its own named timer that brings up the popup if no answer comes. The steps live in Flow, which
 * the component shares and the subscriptions reach through weak pointers. Without a host,
 * ContinueOffline walks the same steps itself.
 */
#include "game/services/spl_page_control.h"

#include "game/services/more_app.h"
#include "game/services/my_notification.h"
#include "game/services/sdk_control.h"
#include "game/services/utils.h"
#include "game/services/video_ads_setup.h"
#include "game/state/constant_sdk.h"
#include "platform/host_bridge.h"
#include "platform/log.h"

namespace kv {
namespace {

// These names select the routine in StartTimer and end it in StopRoutine, so the two must differ.
constexpr const char* kTimer1 = "CheckNetWorkError1";
constexpr const char* kTimer2 = "CheckNetWorkError2";
// The scene after the start-up screen in the scene list.
constexpr int kNextSceneIndex = 1;

void LoadNextScene() {
    SceneManager::LoadScene(kNextSceneIndex);
}

struct Reminder {
    const char* tag;
    // In seconds: a day is 86400, so day3 is 3 * 86400 = 259200.
    int delay;
    const char* text;
};

// The schedule is rebuilt at every launch, so reminders count from the last start.
constexpr Reminder kReminders[] = {
    {"day1", 86400, "Thank you for download my game. Do you want to play game now?"},
    {"day2", 172800, "Start game to get reward now !"},
    {"day3", 259200, "Hey! It's time for relax. "},
    {"day4", 345600, "Now you can get back to finish mission."},
    {"day5", 432000, "Go get your daily reward !"},
    {"day6", 518400, "Ready to return for an adventure ?"},
    {"day7", 604800, "Don't forget to relax your mind"},
    {"day10", 864000, "Hey! It's time for relax."},
    {"day15", 1295000, "Thank you for download my game.Do you want to play game now?"},
};

}  // namespace

// Must be owned by a shared_ptr, as the constructor does, because HandleOnFinish calls
// weak_from_this.
struct splPageControl::Flow : std::enable_shared_from_this<Flow> {
    Ref<splPageControl> screen;
    std::unique_ptr<InterstitialAdControl> interAdControl;
    // Declared after the ad control and therefore destroyed before it, so the ad subscriptions end
    // while their events still exist.
    Subscription finished, loaded, failed;

    // The timers run on the screen, so once it is gone there is nothing to stop and this does
    // nothing.
    void StopTimer(const char* name) {
        if (splPageControl* s = screen.get()) s->StopRoutine(name);
    }
    void StartTimer(const char* name) {
        if (splPageControl* s = screen.get())
            s->StartRoutine(name, name == std::string_view(kTimer1) ? s->CheckNetWorkError1()
                                                                    : s->CheckNetWorkError2());
    }

    // Ends the first wait and begins the second. The popup time starts afresh: if the host
    // finishes after 5 s, the second timer is due 7 s later, at about 12 s.
    void HandleOnFinish(SDKControl& sender, const SDKInitListenerEventArgs& args) {
        StopTimer(kTimer1);
        Log("Finish init sdk " + std::to_string(args.paramInt) + "  " + args.paramString);

        interAdControl = std::make_unique<InterstitialAdControl>();
        InterstitialAdControl& ad = *interAdControl;
        ad.setAdListener();
        // A shared pointer here would let Flow's own ad control keep Flow alive through its
        // handlers.
        std::weak_ptr<Flow> weak = weak_from_this();
        loaded = ad.AdLoaded.Subscribe([weak](InterstitialAdControl& c, const AdListenerEventAgr&) {
            if (auto f = weak.lock()) f->OnAdLoaded(c);
        });
        failed = ad.AdError.Subscribe([weak](InterstitialAdControl&, const AdListenerEventAgr&) {
            if (auto f = weak.lock()) f->OnAdError();
        });
        // Called after both subscriptions are in place, so a result that comes at once is heard.
        ad.loadAds("start_app");

        StartTimer(kTimer2);
        Log("cccccccc");

        const std::optional<std::string> text = sender.getMoreApp();
        Log("dataMoreApp" + text.value_or(""));
        // Without a text the present list stays; a bad text replaces it with an empty one.
        if (!text) return;
        std::string error;
        ConstantSdk::listMoreApp = ParseMoreApps(*text, &error);
        if (!error.empty()) LogWarning("dataMoreApp: " + error + "; no promotion entries");
    }

    void OnAdLoaded(InterstitialAdControl& sender) {
        Log("dddddd");
        StopTimer(kTimer2);
        // The ad is requested before the scene change, while the sender is at hand; the flow does
        // not wait for it to close.
        sender.showAds("start_app");
        LoadNextScene();
    }

    // A failed ad does not hold the player back: the next scene loads just as after a shown one.
    void OnAdError() {
        Log("eeeeeeee");
        StopTimer(kTimer2);
        LoadNextScene();
    }
};

namespace {
// The flow of a start-up screen that has gone, kept for the host's late
// answers (at most one start-up screen per run).
std::shared_ptr<splPageControl::Flow> g_lateFlow;
}  // namespace

splPageControl::splPageControl()
    : GameTitle(Utils::Settings().gameTitle), flow_(std::make_shared<Flow>()) {}

splPageControl::~splPageControl() = default;

// Null until HandleOnFinish has run; Flow keeps ownership.
InterstitialAdControl* splPageControl::interAdControl() const {
    return flow_->interAdControl.get();
}

void splPageControl::Awake() {
    // Set first, since Flow starts and stops its timers through this reference.
    flow_->screen = Ref<splPageControl>(this);
    if (popupNetwork) popupNetwork->SetActive(false);
    // Started before any service call, so a host that never answers still leads to the popup.
    StartRoutine(kTimer1, CheckNetWorkError1());
    const ServiceSettings& settings = Utils::Settings();
    // Has to precede the making of SDKControl, whose client is chosen by whether a bridge exists
    // at that moment.
    InstallDesktopHostIfConfigured();
    try {
        ConstantSdk::sdkControl = std::make_shared<SDKControl>();
        SDKControl& sdk = *ConstantSdk::sdkControl;
        sdk.initializeFacbookAds();
        // In order: first and next are 1; freAds, freBottomAds, back and color are 0.
        sdk.setDefaultAdsAllParam("admob", settings.admobInterstitialId, 1, 1, 0, 0, 0, 0);
        // Subscribed before the call, so that a host answering at once is heard.
        std::weak_ptr<Flow> weak = flow_;
        flow_->finished =
            sdk.onFinish.Subscribe([weak](SDKControl& sender, const SDKInitListenerEventArgs& a) {
                if (auto f = weak.lock()) f->HandleOnFinish(sender, a);
            });
        sdk.initSDK(settings.flurryId, settings.firebaseAppId, settings.firebaseKey);
        // Offline clients never answer: there is nothing to wait for, so the
        // title card shows briefly and the flow goes on as if the host had
        // answered at once with no start-up ad.
        if (!GetHostBridge()) StartRoutine("ContinueOffline", ContinueOffline());
    } catch (const std::exception& e) {
        Log(std::string("Crash : ") + e.what());
        // The scene changes right away, so the popup timer is no longer needed; a failing service
        // layer does not block the game.
        StopRoutine(kTimer1);
        LoadNextScene();
    }
}

void splPageControl::OnDestroy() {
    // The subscriptions hold only weak pointers, so without this reference Flow would go with the
    // component and late answers would be dropped.
    g_lateFlow = flow_;
}

void splPageControl::Start() {
    InitializeVideoAds();
    InitPush();
}

// Cancelling must come first: SendPush adds to the same stored record, so a later cancel would
// remove the new reminders too. After a run the record holds nine ids, one per table entry.
void splPageControl::InitPush() {
    MyNotification::CancelAllDisplayNotification();
    MyNotification::CancelAllScheduleNotification();
    for (const Reminder& r : kReminders)
        MyNotification::SendPush(GameTitle, r.text, r.delay, true, r.tag);
}

void splPageControl::HandleOnFinish(SDKControl& sender, const SDKInitListenerEventArgs& args) {
    flow_->HandleOnFinish(sender, args);
}

// Same step as the subscription made in HandleOnFinish, which calls Flow directly and not through
// here.
void splPageControl::onAdLoaded(InterstitialAdControl& sender, const AdListenerEventAgr&) {
    flow_->OnAdLoaded(sender);
}

void splPageControl::onAdError(InterstitialAdControl&, const AdListenerEventAgr&) {
    flow_->OnAdError();
}

void splPageControl::TaskOnClickPopUp() {
    LoadNextScene();
}

// Stopping the routine during the wait leaves the popup hidden and the button without this
// listener.
Routine splPageControl::ShowPopupAfterWait() {
    co_await WaitSeconds(kHostWaitSeconds);
    if (popupNetwork) popupNetwork->SetActive(true);
    if (Button* b = btnStartGame.get()) {
        // Captured in place of a plain this, so a click after the screen has gone does nothing.
        Ref<splPageControl> self(this);
        b->AddListener(ButtonEvent::Click, [self] {
            if (splPageControl* s = self.get()) s->TaskOnClickPopUp();
        });
    }
}

// Stands in for both host answers. The wait of 0.8 s is well below the 7 s of the popup timer, so
// the popup does not show.
Routine splPageControl::ContinueOffline() {
    co_await WaitSeconds(kOfflineTitleSeconds);
    // HandleOnFinish stops this timer too, but it is skipped when there is no facade.
    StopRoutine(kTimer1);
    Log("No host services: playing offline");
    if (SDKControl* sdk = ConstantSdk::sdkControl.get())
        flow_->HandleOnFinish(*sdk, SDKInitListenerEventArgs{0, "offline"});
    // Stops the second timer, which HandleOnFinish has just started, and loads the next scene.
    flow_->OnAdError();
}

// Both checks run the same wait; separate names let each be stopped on its own.
Routine splPageControl::CheckNetWorkError1() {
    return ShowPopupAfterWait();
}
Routine splPageControl::CheckNetWorkError2() {
    return ShowPopupAfterWait();
}

void splPageControl::OnApplicationPause(bool paused) {
    // Null if making the facade failed in Awake, hence the checks below.
    SDKControl* sdk = ConstantSdk::sdkControl.get();
    if (paused) {
        Log("ONPaused");
        if (sdk) sdk->OnPause();
    } else {
        Log("OnResume");
        if (sdk) sdk->OnResume();
    }
}

// Quitting is passed to the services as a pause.
void splPageControl::OnApplicationQuit() {
    if (ConstantSdk::sdkControl) ConstantSdk::sdkControl->OnPause();
}

void splPageControl::Reflect(ClassBuilder& b) {
    b.field("popupNetwork", &splPageControl::popupNetwork)
        .field("btnStartGame", &splPageControl::btnStartGame)
        .field("GameTitle", &splPageControl::GameTitle)
        .handler("InitPush", &splPageControl::InitPush)
        .handler("TaskOnClickPopUp", &splPageControl::TaskOnClickPopUp);
}

KV_COMPONENT(splPageControl);

}  // namespace kv
