#include "game/services/ads_manager.h"

#include "game/services/video_ads_setup.h"
#include "platform/app.h"

namespace kv {

AdsManager* AdsManager::Instance() {
    if (!_instance) _instance = Ref<AdsManager>(Scene::FindObjectOfType<AdsManager>());
    return _instance.get();
}

void AdsManager::Awake() {
    // One facade for the run: a later scene that also holds one keeps the
    // first, whose interstitials are already loaded.
    if (Instance() != this) {
        duplicate_ = true;
        Scene::Destroy(gameObject());
        return;
    }
    Scene::DontDestroyOnLoad(gameObject());
    Application::SetTargetFrameRate(60);
    fulladsGameOver = std::make_unique<InterstitialAdControl>();
    fulladsGameOver->setAdListener();
    fulladsGameOver->loadAds("game_over");
    fulladsPause = std::make_unique<InterstitialAdControl>();
    fulladsPause->setAdListener();
    fulladsPause->loadAds("pause");
}

void AdsManager::Start() {
    if (duplicate_) return;
    InitializeVideoAds();
}

void AdsManager::Update() {
    if (!duplicate_) GetVideoAdsService().Poll();
}

void AdsManager::OnDestroy() {
    if (_instance.get() == this) _instance.Reset();
}

void AdsManager::ShowRewardedAd(std::function<void()> rewarded) {
    if (rewarded) reward = std::move(rewarded);
    VideoAdsService& videos = GetVideoAdsService();
    if (!videos.IsReady(kRewardedPlacement)) {
        ShowMessage("No internet connection");
        return;
    }
    // The service may answer after this object is gone (end of the run).
    Ref<AdsManager> self(this);
    videos.Show(kRewardedPlacement, [self](ShowResult r) {
        if (AdsManager* m = self.get()) m->HandleShowResult(r);
    });
}

void AdsManager::HandleShowResult(ShowResult result) {
    if (result != ShowResult::Finished || !reward) return;
    // Taken before it runs, so a reward that asks for another video keeps
    // the new pending action.
    std::function<void()> pay = std::exchange(reward, {});
    pay();
}

Routine AdsManager::ShowAndReload(InterstitialAdControl* control, std::string placement) {
    control->showAds(placement);
    // Real time, so that a paused game does not hold back the next ad.
    co_await WaitRealSeconds(2);
    control->loadAds(placement);
}

Routine AdsManager::ShowGameOver() {
    return ShowAndReload(fulladsGameOver.get(), "game_over");
}

void AdsManager::ShowAdsGameOver() {
    if (fulladsGameOver) StartRoutine(ShowGameOver());
}

void AdsManager::ShowAdsPause() {
    if (fulladsPause) StartRoutine(ShowAndReload(fulladsPause.get(), "pause"));
}

void AdsManager::ShowMessage(const std::string& msg) {
    ShowToast(msg);
}

void AdsManager::Reflect(ClassBuilder& b) {
    b.handler("ShowRewardedAd", &AdsManager::ShowRewardedAdKeepingReward)
        .handler("ShowAdsGameOver", &AdsManager::ShowAdsGameOver)
        .handler("ShowAdsPause", &AdsManager::ShowAdsPause)
        .handler("ShowMessage", &AdsManager::ShowMessage);
}

KV_COMPONENT(AdsManager);

}  // namespace kv
