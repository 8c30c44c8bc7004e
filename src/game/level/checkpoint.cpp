/*
 * Two one-shot triggers that react to the player's touch. Each sets its action flag first, then
 * either reports its position to the player object and plays an animation, or shows two arena
 * objects.
 */
#include "game/level/checkpoint.h"

#include "game/level/trigger_util.h"
#include "platform/animation.h"

namespace kv {

void Checkpoint::Start() {
    // An animator assigned in the scene wins; the search is only a fallback.
    if (!anim) anim = Ref<Animator>(gameObject()->GetComponentInChildren<Animator>());
}

void Checkpoint::OnTriggerEnter2D(Collider2D& other) {
    if (action || !trigger::IsPlayer(other)) return;
    action = true;
    // The controller is reached by name: the player object is the one that
    // touched us, whichever controller class it carries.
    other.gameObject()->SendMessage("EnterCheckPoint", transform().position());
    // Ends further touches at the collider itself, on top of the action flag.
    trigger::DisableColliders(gameObject());
    if (anim) anim->SetTrigger("Hit");
}

void Checkpoint::Reflect(ClassBuilder& b) {
    b.field("anim", &Checkpoint::anim).field("action", &Checkpoint::action);
}

void CheckPointBoss::OnTriggerEnter2D(Collider2D& other) {
    if (action || !trigger::IsPlayer(other)) return;
    // The colliders stay enabled here, so this flag alone stops a repeat.
    action = true;
    trigger::Show(bossPlatform, true);
    trigger::Show(mauBoss, true);
}

void CheckPointBoss::Reflect(ClassBuilder& b) {
    b.field("bossPlatform", &CheckPointBoss::bossPlatform)
        .field("mauBoss", &CheckPointBoss::mauBoss)
        .field("action", &CheckPointBoss::action);
}

KV_COMPONENT(Checkpoint);
KV_COMPONENT(CheckPointBoss);

}  // namespace kv
