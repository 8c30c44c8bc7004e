/*
 * Closes a popup, either at once through Hint or after a quarter-second shrink through
 * HintAnimated. The shrink leaves content at scale 0, so Reset has to run before the popup is
 * shown again.
 */
#include "game/menus/popup_animation.h"

#include "platform/tween.h"

namespace kv {

void PopupAnimation::Reset() {
    if (GameObject* c = content.get()) c->transform().SetLocalScale({1, 1, 1});
}

void PopupAnimation::HintAnimated() {
    GameObject* c = content.get();
    if (!c) {
        Hint();
        return;
    }
    // The popup may be destroyed during the shrink, so the callback checks a Ref.
    Ref<PopupAnimation> self(this);
    // Real time: popups close over a paused game as well.
    Tween::ScaleTo(c, 0.0f, 0.25f).SetUpdate(true).OnComplete([self] {
        if (PopupAnimation* p = self.get()) p->Hint();
    });
}

void PopupAnimation::Hint() {
    gameObject()->SetActive(false);
}

void PopupAnimation::Reflect(ClassBuilder& b) {
    b.field("content", &PopupAnimation::content)
        .handler("Reset", &PopupAnimation::Reset)
        .handler("HintAnimated", &PopupAnimation::HintAnimated)
        .handler("Hint", &PopupAnimation::Hint);
}

KV_COMPONENT(PopupAnimation);

}  // namespace kv
