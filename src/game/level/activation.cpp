/*
 * Three small components that change other objects on a touch or a timer. The trigger wakes its
 * list once, the delayed show hides its object until a wait after each enable has passed, and the
 * timed removal is scheduled as soon as the object awakes.
 */
#include "game/level/activation.h"

#include "game/level/trigger_util.h"

namespace kv {

void TriggerActive::OnTriggerEnter2D(Collider2D& other) {
    if (fired_ || !trigger::IsPlayer(other)) return;
    // Set before the messages go out, so another touch cannot send them twice.
    fired_ = true;
    for (const auto& o : activeOBJ)
        if (GameObject* g = o.get()) g->SendMessage("Active", {}, SendOptions::DontRequireReceiver);
    trigger::DisableColliders(gameObject());
}

void TriggerActive::Reflect(ClassBuilder& b) {
    b.field("activeOBJ", &TriggerActive::activeOBJ);
}

void LazyLoad::Awake() {
    trigger::Show(GO, false);
}

void LazyLoad::OnEnable() {
    Invoke("LazyEnable", TimeDelay);
}

void LazyLoad::OnDisable() {
    // Drops a show still pending; otherwise GO could appear after this component was disabled.
    CancelInvoke("LazyEnable");
    trigger::Show(GO, false);
}

void LazyLoad::LazyEnable() {
    trigger::Show(GO, true);
}

// Invoke and CancelInvoke find LazyEnable by this string, so the spellings must match.
void LazyLoad::Reflect(ClassBuilder& b) {
    b.field("GO", &LazyLoad::GO)
        .field("TimeDelay", &LazyLoad::TimeDelay)
        .handler("LazyEnable", &LazyLoad::LazyEnable);
}

void DeadTime::Awake() {
    GameObject* target = gameObject();
    // Climbs until no parent is left, so the whole hierarchy goes.
    if (destroyRoot)
        while (Transform* p = target->transform().parent()) target = p->gameObject();
    Scene::Destroy(target, deadTime);
}

void DeadTime::Reflect(ClassBuilder& b) {
    b.field("deadTime", &DeadTime::deadTime).field("destroyRoot", &DeadTime::destroyRoot);
}

KV_COMPONENT(TriggerActive);
KV_COMPONENT(LazyLoad);
KV_COMPONENT(DeadTime);

}  // namespace kv
