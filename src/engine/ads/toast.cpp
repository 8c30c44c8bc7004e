/*
 * Builds a text pill on its own overlay and lets a component on the root time it and destroy the
 * whole tree.
 */
#include "engine/ads/toast.h"

#include "engine/ads/ad_widgets.h"
#include "engine/scene/world.h"
#include "platform/time.h"

namespace kv {

bool ToastCard::Show(std::string_view message) {
    if (!World::Current()) return false;
    // The old toast is found by its root's name, so the overlay created below has to keep that
    // same name.
    if (GameObject* old = Scene::Find("Toast")) Scene::Destroy(old);
    // Sorted above the house ad's 1000, so a toast shows over the card.
    GameObject* root = adui::NewOverlay("Toast", 1100);
    Scene::DontDestroyOnLoad(root);
    root->AddComponentByName(kClassName);
    GameObject* pill = adui::NewWidget(root, "Pill", {0.5f, 0}, {0.5f, 0}, {640, 64}, {0, 110});
    // Presses pass through the pill to whatever lies beneath it.
    if (Image* i = adui::AddImage(pill, {0.1f, 0.1f, 0.12f, 0.85f})) i->raycastTarget = false;
    adui::AddText(adui::NewWidget(pill, "Message", {0, 0}, {1, 1}, {-24, 0}), std::string(message),
                  28, {1, 1, 1, 1});
    return true;
}

void ToastCard::Update() {
    // Real time: a toast over a paused game still goes away.
    elapsed += Time::unscaledDeltaTime();
    if (elapsed >= kSeconds) Scene::Destroy(gameObject());
}

void ToastCard::Reflect(ClassBuilder& b) {
    b.field("elapsed", &ToastCard::elapsed);
}

KV_COMPONENT(ToastCard);

}  // namespace kv
