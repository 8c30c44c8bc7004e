/*
 * Shows a five-star popup, records the answer and closes it after a short delay. ButtonStar saves
 * and paints, then hands over to the CloseAfter routine. Both components keep the first instance
 * in a static reference and across scene loads; RateGameCallColtrol creates popups from its
 * templates.
 */
#include "game/menus/rate_game.h"

#include "game/state/saved_keys.h"
#include "platform/app.h"
#include "platform/prefs.h"

namespace kv {
namespace {
// Lights the first lit images: a count of 3 lights indexes 0 to 2. Empty entries are skipped but
// still use up their index.
void Paint(std::vector<Ref<Image>>& stars, int lit, const std::string& on, const std::string& off) {
    for (size_t i = 0; i < stars.size(); ++i)
        if (Image* img = stars[i].get()) img->sprite = static_cast<int>(i) < lit ? on : off;
}
}  // namespace

void RateGame::Awake() {
    if (RateGame* other = instance.get(); other && other != this) return;
    instance = this;
    Scene::DontDestroyOnLoad(gameObject());
}

void RateGame::OnDestroy() {
    // A duplicate being destroyed must not clear the reference to the first instance.
    if (instance.get() == this) instance = nullptr;
}

void RateGame::Start() {
    Paint(star, 0, starGold, starFail);
}

void RateGame::ButtonStar(int index) {
    Prefs::SetInt(keys::rated, 1);
    Prefs::Save();
    Paint(star, index, starGold, starFail);
    // Restarting the wait makes the last tap count: 5 followed by 3 within the second closes
    // without opening the store page.
    StopRoutine("close");
    StartRoutine("close", CloseAfter(index));
}

Routine RateGame::CloseAfter(int index) {
    // Real time lets the popup close while the game is paused.
    co_await WaitRealSeconds(1.0);
    if (index > 4) Application::OpenURL(storeDetailsBase + Application::identifier());
    if (GameObject* m = main.get()) m->SetActive(false);
}

void RateGame::OpenPopUp(bool b) {
    if (GameObject* m = main.get()) m->SetActive(b);
}

void RateGame::Reflect(ClassBuilder& b) {
    b.field("star", &RateGame::star)
        .field("starGold", &RateGame::starGold)
        .field("starFail", &RateGame::starFail)
        .field("main", &RateGame::main)
        .field("storeDetailsBase", &RateGame::storeDetailsBase)
        .handler("ButtonStar", &RateGame::ButtonStar)
        .handler("OpenPopUp", &RateGame::OpenPopUp);
}

void RateGameCallColtrol::Awake() {
    if (RateGameCallColtrol* other = Instance.get(); other && other != this) return;
    Instance = this;
    Scene::DontDestroyOnLoad(gameObject());
}

// Index 1 picks hc and any other value vc; an unset template creates nothing.
void RateGameCallColtrol::CallRate(int index) {
    const TemplateRef& t = index == 1 ? hc : vc;
    if (t.valid()) Scene::Instantiate(t, Vec3{});
}

void RateGameCallColtrol::Reflect(ClassBuilder& b) {
    b.field("hc", &RateGameCallColtrol::hc)
        .field("vc", &RateGameCallColtrol::vc)
        .handler("CallRate", &RateGameCallColtrol::CallRate);
}

KV_COMPONENT(RateGame);
KV_COMPONENT(RateGameCallColtrol);

}  // namespace kv
