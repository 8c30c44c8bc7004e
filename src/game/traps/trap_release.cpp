/*
 * Springs a trap when an object tagged as the player enters its trigger. Trap1 only sets an
 * Animator trigger there, and its sound and dust wait for the call to PlaySoundTrap1. Trap2
 * switches on a separate part and removes itself, and Trap2Childrent handles that part's contact
 * with a KillZone.
 */
#include "game/traps/trap_release.h"

#include "game/traps/trap_util.h"
#include "platform/physics.h"

namespace kv {

void Trap1::Awake() {
    anim = GetComponent<Animator>();
    if (!anim || !vec3) {
        broken_ = true;
        traps::ReportOnce(reported_, *this, !anim ? "no Animator" : "no dust marker (vec3)");
        if (Animator* a = anim.get()) a->SetEnabled(false);
    }
}

void Trap1::OnTriggerEnter2D(Collider2D& other) {
    if (broken_ || !other.gameObject()->CompareTag(traps::kPlayerTag)) return;
    if (Animator* a = anim.get()) a->SetTrigger("Action");
}

void Trap1::PlaySoundTrap1() {
    if (AudioSource* s = Trap1Sound.get()) s->Play();
    GameObject* mark = vec3.get();
    ParticleSystem* dust = Dust.get();
    // Dust is optional and not checked in Awake; without it the strike still has its sound.
    if (!mark || !dust) return;
    dust->transform().SetPosition(mark->transform().position());
    dust->Play();
}

void Trap1::Reflect(ClassBuilder& b) {
    b.field("anim", &Trap1::anim)
        .field("Trap1Sound", &Trap1::Trap1Sound)
        .field("Dust", &Trap1::Dust)
        .field("vec3", &Trap1::vec3)
        .handler("PlaySoundTrap1", &Trap1::PlaySoundTrap1)
        .handler("PlayDust", &Trap1::PlayDust);
}

void Trap2::OnTriggerEnter2D(Collider2D& other) {
    if (!other.gameObject()->CompareTag(traps::kPlayerTag)) return;
    if (GameObject* part = mainTrap.get()) {
        // A part placed inside the trap's own object would vanish with it.
        for (Transform* t = part->transform().parent(); t; t = t->parent())
            if (t == &transform()) {
                // The walk covers every ancestor, so depth does not matter: with a holder between
                // trap and part, it meets the holder, then the trap, and detaches.
                part->transform().SetParent(nullptr, true);
                break;
            }
        part->SetActive(true);
    }
    Scene::Destroy(gameObject(), 5);
}

void Trap2::Reflect(ClassBuilder& b) {
    b.field("mainTrap", &Trap2::mainTrap);
}

void Trap2Childrent::OnCollisionEnter2D(const Collision2D& c) {
    if (!c.gameObject || !c.gameObject->CompareTag("KillZone")) return;
    // As a trigger the part's own collider no longer blocks, so it sinks on through the zone
    // during its last second.
    if (Collider2D* own = c.otherCollider) own->SetIsTrigger(true);
    if (AudioSource* s = trap2Sound.get()) s->Stop();
    Scene::Destroy(gameObject(), 1);
}

void Trap2Childrent::Reflect(ClassBuilder& b) {
    b.field("trap2Sound", &Trap2Childrent::trap2Sound);
}

KV_COMPONENT(Trap1);
KV_COMPONENT(Trap2);
KV_COMPONENT(Trap2Childrent);

}  // namespace kv
