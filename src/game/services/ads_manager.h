#pragma once
// The single object the game asks for advertisements: interstitials at game
// over and pause through the host's ad bridge, rewarded videos through the
// video-ads service. Lives for the whole run.
#include <functional>
#include <memory>
#include <string>

#include "game/services/ad_controls.h"
#include "platform/ads.h"
#include "platform/reflect.h"

namespace kv {

class AdsManager : public Component {
public:
    static constexpr const char* kClassName = "AdsManager";
    static constexpr const char* kRewardedPlacement = "rewardedVideo";

    /// The stored instance, else the first AdsManager in the loaded scenes
    /// (which is then stored); null when there is none.
    static AdsManager* Instance();

    /// Shows a rewarded video and runs `rewarded` once when it was watched
    /// to the end. An empty action keeps the one already pending.
    void ShowRewardedAd(std::function<void()> rewarded);
    /// The same with no action of its own, for interface bindings: a
    /// finished video pays whatever action is pending.
    void ShowRewardedAdKeepingReward() { ShowRewardedAd({}); }
    void ShowAdsGameOver();
    void ShowAdsPause();
    /// The game-over interstitial routine: show, wait 2 s of real time, load
    /// the next one. ShowAdsGameOver starts it; callers may start it too.
    Routine ShowGameOver();
    /// Completion of a rewarded video.
    void HandleShowResult(ShowResult result);
    void ShowMessage(const std::string& msg);

    bool rewardPending() const { return static_cast<bool>(reward); }
    InterstitialAdControl* gameOverControl() const { return fulladsGameOver.get(); }
    InterstitialAdControl* pauseControl() const { return fulladsPause.get(); }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    static void Reflect(ClassBuilder& b);

private:
    Routine ShowAndReload(InterstitialAdControl* control, std::string placement);

    std::function<void()> reward;
    std::unique_ptr<InterstitialAdControl> fulladsGameOver;
    std::unique_ptr<InterstitialAdControl> fulladsPause;
    bool duplicate_ = false;

    static inline Ref<AdsManager> _instance;
};

}  // namespace kv
