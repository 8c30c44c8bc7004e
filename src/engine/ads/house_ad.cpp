#include "engine/ads/house_ad.h"

#include <algorithm>

#include "engine/scene/world.h"
#include "platform/host_bridge.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/time.h"

namespace kv {

void HouseAdService::Initialize(std::string_view gameId) {
    if (initialized_) return;
    initialized_ = true;
    Log(std::string("Video ads: house ads ") + (enabled_ ? "on" : "off") + ", game " +
        MaskSecret(gameId));
}

bool HouseAdService::IsReady(std::string_view) {
    return initialized_ && enabled_ && !card_ && World::Current() != nullptr;
}

HouseAdCard* HouseAdService::Showing() const {
    return card_.get();
}

void HouseAdService::Show(std::string_view placement, std::function<void(ShowResult)> onResult) {
    if (!IsReady(placement)) {
        if (onResult) onResult(ShowResult::Failed);
        return;
    }
    GameObject* obj = Scene::CreateObject("HouseAd");
    Scene::DontDestroyOnLoad(obj);
    auto* card = obj->AddComponent<HouseAdCard>();
    card->placement = std::string(placement);
    card->seconds = static_cast<float>(seconds_);
    card_ = Ref<HouseAdCard>(card);
    card->Begin(std::move(onResult));
}

void HouseAdCard::Begin(std::function<void(ShowResult)> onResult) {
    onResult_ = std::move(onResult);
    ended_ = false;
    elapsed = 0;
    // A video takes the whole screen: the game stands still behind it.
    savedTimeScale_ = Time::timeScale();
    Time::SetTimeScale(0);
    Log("House ad shown for " + placement);
}

void HouseAdCard::Update() {
    if (ended_) return;
    if (Input::GetKeyDown("escape")) {
        Close();
        return;
    }
    elapsed = std::min(seconds, elapsed + Time::unscaledDeltaTime());
    if (elapsed >= seconds) End(ShowResult::Finished, true);
}

void HouseAdCard::Close() {
    if (!ended_) End(elapsed >= seconds ? ShowResult::Finished : ShowResult::Skipped, true);
}

void HouseAdCard::End(ShowResult result, bool destroyCard) {
    ended_ = true;
    Time::SetTimeScale(savedTimeScale_);
    if (destroyCard) Scene::Destroy(gameObject());
    Log(std::string("House ad ") + ShowResultName(result));
    if (auto cb = std::exchange(onResult_, {})) cb(result);
}

void HouseAdCard::OnDestroy() {
    // Torn down from outside (the run ends): the video did not play out.
    if (!ended_) End(ShowResult::Failed, false);
}

void HouseAdCard::Reflect(ClassBuilder& b) {
    b.field("placement", &HouseAdCard::placement)
        .field("seconds", &HouseAdCard::seconds)
        .field("elapsed", &HouseAdCard::elapsed)
        .handler("Close", &HouseAdCard::Close);
}

KV_COMPONENT(HouseAdCard);

}  // namespace kv
