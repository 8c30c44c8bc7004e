/*
 * Plays a timed card in place of a video. Show builds an overlay that survives scene loads, puts a
 * card on it and hands the callback to Begin, which freezes game time. From there the card runs
 * itself: the clock running out, a close request or outside destruction each lead to End, which
 * restores the time scale and passes the result on. The service keeps just a Ref to the card, and
 * that Ref also decides whether another may be shown.
 */
#include "engine/ads/house_ad.h"

#include <algorithm>
#include <cmath>

#include "engine/ads/ad_widgets.h"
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
    // One card at a time: a second request is refused while the first is still referenced, and
    // Show answers it with Failed at once.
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
    GameObject* obj = adui::NewOverlay("HouseAd", 1000);
    Scene::DontDestroyOnLoad(obj);
    auto* card = obj->AddComponent<HouseAdCard>();
    // Filled in before Begin, which logs the placement; Update later counts against seconds.
    card->placement = std::string(placement);
    card->seconds = static_cast<float>(seconds_);
    card_ = Ref<HouseAdCard>(card);
    card->Begin(std::move(onResult));
}

void HouseAdCard::Begin(std::function<void(ShowResult)> onResult) {
    onResult_ = std::move(onResult);
    // The flag starts out true, so a card that never began ignores Update and reports nothing when
    // destroyed.
    ended_ = false;
    elapsed = 0;
    // A video takes the whole screen: the game stands still behind it.
    savedTimeScale_ = Time::timeScale();
    Time::SetTimeScale(0);
    BuildCard();
    Log("House ad shown for " + placement);
}

void HouseAdCard::BuildCard() {
    using adui::NewWidget;
    GameObject* root = gameObject();
    const Color ink{0.96f, 0.93f, 0.84f, 1};
    // The backdrop catches every press, so nothing behind the card reacts.
    adui::AddImage(NewWidget(root, "Backdrop", {0, 0}, {1, 1}, {0, 0}),
                   {0.06f, 0.05f, 0.09f, 0.97f});
    adui::AddImage(NewWidget(root, "Band", {0, 0.5f}, {1, 0.5f}, {0, 260}, {0, 40}),
                   {0.55f, 0.12f, 0.10f, 1});
    adui::AddText(NewWidget(root, "Title", {0.5f, 0.5f}, {0.5f, 0.5f}, {1000, 140}, {0, 70}),
                  "KAVELOR", 96, ink, "display");
    adui::AddText(NewWidget(root, "Tagline", {0.5f, 0.5f}, {0.5f, 0.5f}, {1000, 60}, {0, -20}),
                  "Fifteen levels a world. One ninja. No second chances.", 30, ink);
    // Left empty here; Update writes the text from its first run on.
    countdown_ = Ref<Text>(adui::AddText(
        NewWidget(root, "Countdown", {0.5f, 0}, {0.5f, 0}, {800, 60}, {0, 90}), "", 28, ink));
    GameObject* close = NewWidget(root, "Close", {1, 1}, {1, 1}, {84, 84}, {-70, -70});
    adui::AddImage(close, {0.2f, 0.2f, 0.24f, 0.9f});
    adui::AddText(NewWidget(close, "Label", {0, 0}, {1, 1}, {0, 0}), "X", 40, ink, "display");
    if (auto* button = static_cast<Button*>(close->AddComponentByName("Button"))) {
        // The listener holds a Ref rather than a bare pointer, so a click that comes after the
        // card is gone does nothing.
        Ref<HouseAdCard> self(this);
        button->AddListener(ButtonEvent::Click, [self] {
            if (HouseAdCard* c = self.get()) c->Close();
        });
    }
}

void HouseAdCard::Update() {
    if (ended_) return;
    if (Input::GetKeyDown("escape") || Input::GetActionDown(Action::Back)) {
        Close();
        return;
    }
    // Capped at seconds, so SecondsLeft does not go negative here: with 5 s to run, 4.98 plus a
    // 0.05 frame gives 5, not 5.03.
    elapsed = std::min(seconds, elapsed + Time::unscaledDeltaTime());
    if (Text* t = countdown_.get()) {
        // Rounded up, so 3.8 s left reads as 4 and "Reward earned" appears only once the full time
        // has passed.
        const int left = static_cast<int>(std::ceil(seconds - elapsed));
        t->text = left > 0 ? "Reward in " + std::to_string(left) + " s  -  close now and it is lost"
                           : "Reward earned";
    }
    if (elapsed >= seconds) End(ShowResult::Finished, true);
}

void HouseAdCard::Close() {
    if (!ended_) End(elapsed >= seconds ? ShowResult::Finished : ShowResult::Skipped, true);
}

void HouseAdCard::End(ShowResult result, bool destroyCard) {
    // Set before the object is destroyed, because OnDestroy also calls End for a card that has not
    // ended and would report a second result. OnDestroy passes false for destroyCard, as the
    // object is already going away.
    ended_ = true;
    Time::SetTimeScale(savedTimeScale_);
    if (destroyCard) Scene::Destroy(gameObject());
    Log(std::string("House ad ") + ShowResultName(result));
    // The callback goes last, with the time scale already restored, and is taken out of the member
    // first so it cannot run twice.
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
