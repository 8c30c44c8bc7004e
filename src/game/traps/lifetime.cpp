/*
 * Several ways to end or show an object: a delayed Destroy issued in Start, a routine that polls a
 * particle effect, a clock advanced each frame, and a list gathered in Awake and replayed in
 * OnEnable.
 */
#include "game/traps/lifetime.h"

#include "platform/particles.h"
#include "platform/time.h"

namespace kv {

void AutoDestruc::Start() {
    Scene::Destroy(gameObject(), 1);
}

void Destroy::Start() {
    // A lifetime that is NaN, infinite, zero or negative becomes a delay of 0.
    Scene::Destroy(gameObject(), std::isfinite(lifetime) && lifetime > 0 ? lifetime : 0);
}

void Destroy::Reflect(ClassBuilder& b) {
    b.field("lifetime", &Destroy::lifetime);
}

void AutoDestruct::OnEnable() {
    StartRoutine("CheckIfAlive", CheckIfAlive());
}

Routine AutoDestruct::CheckIfAlive() {
    if (!GetComponent<ParticleSystem>()) co_return;
    for (;;) {
        co_await WaitSeconds(0.5);
        // Looked up again after each wait, since the component may have gone meanwhile; a missing
        // one counts as died out.
        ParticleSystem* ps = GetComponent<ParticleSystem>();
        if (ps && ps->IsAlive(true)) continue;
        if (Deactive)
            gameObject()->SetActive(false);
        else
            Scene::Destroy(gameObject());
        co_return;
    }
}

void AutoDestruct::Reflect(ClassBuilder& b) {
    b.field("Deactive", &AutoDestruct::Deactive);
}

void DestroySelf::Update() {
    time += Time::deltaTime();
    if (time > timeout) {
        // Cleared before hiding, so the object gets a full timeout when it is shown again.
        time = 0;
        gameObject()->SetActive(false);
    }
}

void DestroySelf::Reflect(ClassBuilder& b) {
    b.field("timeout", &DestroySelf::timeout)
        .field("time", &DestroySelf::time)
        .handler("SetTimeOut", &DestroySelf::SetTimeOut)
        .handler("ResetTime", &DestroySelf::ResetTime);
}

namespace {
void Collect(Transform& t, std::vector<ObjectRef>& out) {
    out.emplace_back(t.gameObject());
    for (int i = 0; i < t.childCount(); ++i) Collect(*t.GetChild(i), out);
}
}  // namespace

void ActiveSelf::Awake() {
    // Entries loaded from the data are dropped; the list is the hierarchy as it stands at Awake,
    // the object itself first.
    childs.clear();
    Collect(transform(), childs);
}

void ActiveSelf::OnEnable() {
    for (const ObjectRef& o : childs)
        if (GameObject* g = o.get()) g->SetActive(true);
}

void ActiveSelf::Reflect(ClassBuilder& b) {
    b.field("childs", &ActiveSelf::childs);
}

KV_COMPONENT(AutoDestruc);
KV_COMPONENT(Destroy);
KV_COMPONENT(AutoDestruct);
KV_COMPONENT(DestroySelf);
KV_COMPONENT(ActiveSelf);

}  // namespace kv
