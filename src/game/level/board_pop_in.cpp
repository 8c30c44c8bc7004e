/*
 * Restarts a grow animation at each enable, on the panel or, when none is set, on this object.
 */
#include "game/level/board_pop_in.h"

#include "platform/tween.h"

namespace kv {

void BoardPopIn::OnEnable() {
    GameObject* p = panel ? panel.get() : gameObject();
    // A tween left from an earlier enable would fight over the scale.
    Tween::Stop(p);
    p->transform().SetLocalScale({fromScale, fromScale, 1});
    Tween::ScaleTo(p, Vec3{1, 1, 1}, time).SetEase(Ease::EaseOutQuad).SetUpdate(true);
}

void BoardPopIn::Reflect(ClassBuilder& b) {
    b.field("panel", &BoardPopIn::panel)
        .field("fromScale", &BoardPopIn::fromScale)
        .field("time", &BoardPopIn::time);
}

KV_COMPONENT(BoardPopIn);

}  // namespace kv
