#pragma once
// The start-up screen: starts the host services, reschedules the reminders,
// fetches the promotion list, shows the start-up interstitial and moves on
// to the scene after it. When the host stays silent for 7 s a popup offers a
// start button instead. Without a host (desktop) the title card shows for a
// moment and the next scene follows.
#include <memory>
#include <string>

#include "game/services/ad_controls.h"
#include "game/services/event.h"
#include "game/services/event_args.h"
#include "platform/reflect.h"
#include "platform/ui.h"

namespace kv {

class SDKControl;

class splPageControl : public Component {
public:
    static constexpr const char* kClassName = "splPageControl";
    static constexpr float kHostWaitSeconds = 7;
    static constexpr float kOfflineTitleSeconds = 0.8f;

    /// The network-problem popup, hidden at start, and its start button.
    ObjectRef popupNetwork;
    Ref<Button> btnStartGame;
    /// Title of every reminder; the service settings give the default.
    std::string GameTitle;

    splPageControl();
    ~splPageControl() override;

    void InitPush();
    void TaskOnClickPopUp();
    void HandleOnFinish(SDKControl& sender, const SDKInitListenerEventArgs& args);
    void onAdLoaded(InterstitialAdControl& sender, const AdListenerEventAgr& arg);
    void onAdError(InterstitialAdControl& sender, const AdListenerEventAgr& arg);
    Routine CheckNetWorkError1();
    Routine CheckNetWorkError2();

    /// The start-up ad control, made once the host finished initialising.
    InterstitialAdControl* interAdControl() const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    static void Reflect(ClassBuilder& b);

    /// What the host's answers act on. The host may answer after this
    /// screen is gone (the player pressed start); a late ad result still
    /// shows the ad and moves on, so that state outlives the component.
    struct Flow;

private:
    Routine ShowPopupAfterWait();
    Routine ContinueOffline();

    std::shared_ptr<Flow> flow_;
};

}  // namespace kv
