/*
 * Catches the ninja, keeps the trap on his x while he is held, then breaks open and removes
 * itself. In both traps the trigger handler turns the colliders off, stores the ninja and, unless
 * he breaks free, sends him TrapHold; actived then lets Update follow him until Break sets br and
 * clears it. The bear trap times its own opening with Release, while the cage opens through the
 * Break and TrapBreak handlers. The cage piece and the guard are separate components that call
 * effects, and the guard also calls NinjaBiXien on the ninja.
 */
#include "game/traps/trap_holds.h"

#include "game/level/effect_controller.h"
#include "game/player/ninja_movement_script.h"
#include "game/traps/trap_util.h"
#include "platform/physics.h"

namespace kv {
namespace {

constexpr float kRemoveAfterBreak = 3;
constexpr float kCageBreakDelay = 0.5f;
constexpr float kGuardJeerDelay = 0.3f;

void Snap() {
    if (EffectController* fx = EffectController::Find()) fx->DamBayGau();
}

void SetColliders(GameObject* o, bool on) {
    for (Collider2D* c : o->GetComponents<Collider2D>()) c->SetEnabled(on);
}

/// The catch is broken open at once for a shielded ninja or one mid-dash
/// with the dash at its top level.
bool BreaksFree(const NinjaMovementScript& n) {
    return n.BVed || (n.MaxSkillDash && n.dashing);
}

/// Keeps the trap's x on the ninja (y and z stay).
void MoveToX(Component& trap, float x) {
    const Vec3 p = trap.transform().position();
    // A NaN or infinite x is dropped, so the trap keeps its last place.
    if (std::isfinite(x)) trap.transform().SetPosition({x, p.y, p.z});
}

}  // namespace

// --- Bear trap ---

void TrapBayGau::Start() {
    anim = GetComponent<Animator>();
    actived = false;
    // Written as !(timeHold >= 0) so that NaN is refused too; timeHold < 0 would let it through.
    if (!anim || !(timeHold >= 0)) {
        broken_ = true;
        traps::ReportOnce(reported_, *this, !anim ? "no Animator" : "timeHold must be >= 0");
        SetColliders(gameObject(), false);
    }
}

void TrapBayGau::OnTriggerEnter2D(Collider2D& other) {
    GameObject* o = other.gameObject();
    if (broken_ || !o->CompareTag(traps::kPlayerTag)) return;
    SetColliders(gameObject(), false);  // it catches once
    player = o;
    ninjaScript = o->GetComponent<NinjaMovementScript>();
    if (Animator* a = anim.get()) a->SetTrigger("Hit");
    Snap();
    NinjaMovementScript* n = ninjaScript.get();
    if (!n) {
        Break();
        Scene::Destroy(gameObject(), kRemoveAfterBreak);
        return;
    }
    // He is not held: no TrapHold is sent, no routine starts, and the trap moves to his x just
    // once.
    if (BreaksFree(*n)) {
        Break();
        MoveToX(*this, o->transform().position().x);
        actived = false;
        Scene::Destroy(gameObject(), kRemoveAfterBreak);
        return;
    }
    o->SendMessage("TrapHold", timeHold, SendOptions::DontRequireReceiver);
    // Release waits the same timeHold the ninja was sent. It also does the removal, so it runs on
    // even if he dies early: with timeHold 2 and death at 0.5 s, Update breaks the trap at 0.5 s,
    // Release finds br set at 2 s, and the object goes at 5 s.
    StartRoutine(Release());
    actived = true;
}

Routine TrapBayGau::Release() {
    co_await WaitSeconds(timeHold);
    Break();
    Scene::Destroy(gameObject(), kRemoveAfterBreak);
}

void TrapBayGau::Update() {
    if (!actived) return;
    NinjaMovementScript* n = ninjaScript.get();
    GameObject* p = player.get();
    // Losing the ninja only ends the following; Release still opens and removes the trap.
    if (!n || !p) {
        actived = false;
        return;
    }
    if (n->isDieing)
        Break();
    else
        MoveToX(*this, p->transform().position().x);
}

void TrapBayGau::Break() {
    // Death, the end of the hold and the Break handler can all get here; the first one wins, so
    // the trigger and the snap are not repeated.
    if (br) return;
    if (Animator* a = anim.get()) a->SetTrigger("Break");
    Snap();
    br = true;
    actived = false;
}

void TrapBayGau::Reflect(ClassBuilder& b) {
    b.field("timeHold", &TrapBayGau::timeHold)
        .field("anim", &TrapBayGau::anim)
        .field("actived", &TrapBayGau::actived)
        .field("player", &TrapBayGau::player)
        .field("ninjaScript", &TrapBayGau::ninjaScript)
        .field("br", &TrapBayGau::br)
        .handler("Break", &TrapBayGau::Break);
}

// --- Cage trap ---

void TrapLong::Start() {
    anim = GetComponent<Animator>();
    actived = false;
    used = false;
    if (!anim || !CaiLong || !(timeHold >= 0)) {
        broken_ = true;
        traps::ReportOnce(reported_, *this,
                          !anim      ? "no Animator"
                          : !CaiLong ? "no cage (CaiLong)"
                                     : "timeHold must be >= 0");
        SetColliders(gameObject(), false);
    }
}

void TrapLong::OnTriggerEnter2D(Collider2D& other) {
    GameObject* o = other.gameObject();
    if (broken_ || used || !o->CompareTag(traps::kPlayerTag)) return;
    used = true;
    SetColliders(gameObject(), false);
    player = o;
    if (EffectController* fx = EffectController::Find()) fx->DamBayGau();
    ninjaScript = o->GetComponent<NinjaMovementScript>();
    if (Animator* a = anim.get()) a->SetTrigger("Hit");
    NinjaMovementScript* n = ninjaScript.get();
    if (!n) return;
    if (BreaksFree(*n)) {
        Break();
        MoveToX(*this, o->transform().position().x);
        Scene::Destroy(gameObject(), kRemoveAfterBreak);
        return;
    }
    o->SendMessage("TrapHold", timeHold, SendOptions::DontRequireReceiver);
    // No timer starts here, unlike in the bear trap: the hold ends when Break or TrapBreak is
    // called, or when Update sees him die.
    actived = true;
    if (GameObject* cage = CaiLong.get()) cage->SetActive(true);
}

void TrapLong::Update() {
    if (!actived) return;
    NinjaMovementScript* n = ninjaScript.get();
    GameObject* p = player.get();
    if (!n || !p) {
        actived = false;
        return;
    }
    if (n->isDieing) {
        if (!br) {
            Break();
            // Break has just cleared actived, so this is scheduled once. TrapBreak comes 0.5 s
            // later, its own Break call returns on br, and the removal follows 3 s after that, 3.5
            // s after the death was seen.
            Invoke("TrapBreak", kCageBreakDelay);
        }
    } else {
        MoveToX(*this, p->transform().position().x);
    }
}

void TrapLong::Break() {
    if (br) return;
    if (Animator* a = anim.get()) a->SetTrigger("Break");
    if (EffectController* fx = EffectController::Find()) fx->DamBayGau();
    br = true;
    actived = false;
}

void TrapLong::TrapBreak() {
    Break();
    Scene::Destroy(gameObject(), kRemoveAfterBreak);
}

void TrapLong::Reflect(ClassBuilder& b) {
    b.field("timeHold", &TrapLong::timeHold)
        .field("CaiLong", &TrapLong::CaiLong)
        .field("anim", &TrapLong::anim)
        .field("actived", &TrapLong::actived)
        .field("player", &TrapLong::player)
        .field("ninjaScript", &TrapLong::ninjaScript)
        .field("used", &TrapLong::used)
        .field("br", &TrapLong::br)
        .handler("Break", &TrapLong::Break)
        .handler("TrapBreak", &TrapLong::TrapBreak);
}

void TrapLongCaiLong::OnCollisionEnter2D(const Collision2D&) {
    // Only the first contact calls LongRoi, whatever was hit; later bounces are ignored.
    if (sended) return;
    if (EffectController* fx = EffectController::Find()) fx->LongRoi();
    sended = true;
}

void TrapLongCaiLong::Reflect(ClassBuilder& b) {
    b.field("sended", &TrapLongCaiLong::sended);
}

// --- Cage guard ---

void TrapLongLinh::OnEnable() {
    // OnEnable runs again each time the guard is switched on; shown_ keeps the jeer to the first
    // time.
    if (shown_) return;
    shown_ = true;
    if (GameObject* p = traps::FindPlayer()) playerScript = p->GetComponent<NinjaMovementScript>();
    Invoke("Jeer", kGuardJeerDelay);
}

void TrapLongLinh::Jeer() {
    if (EffectController* fx = EffectController::Find()) fx->DamBayLong();
}

void TrapLongLinh::Xien() {
    GameObject* tip = dauGiao.get();
    // Without the tip there is no stab at all: the report is made once and the ninja is left
    // alone.
    if (!tip) {
        traps::ReportOnce(reported_, *this, "no spear tip marker (dauGiao)");
        return;
    }
    if (EffectController* fx = EffectController::Find())
        fx->ToeMau(tip->transform().position().xy());
    // The lookup in OnEnable may have found no ninja, or the handle may have emptied since, so it
    // is tried again before the hit.
    if (!playerScript)
        if (GameObject* p = traps::FindPlayer())
            playerScript = p->GetComponent<NinjaMovementScript>();
    if (NinjaMovementScript* n = playerScript.get()) n->NinjaBiXien();
}

void TrapLongLinh::Reflect(ClassBuilder& b) {
    b.field("dauGiao", &TrapLongLinh::dauGiao)
        .field("playerScript", &TrapLongLinh::playerScript)
        .handler("Jeer", &TrapLongLinh::Jeer)
        .handler("Xien", &TrapLongLinh::Xien);
}

KV_COMPONENT(TrapBayGau);
KV_COMPONENT(TrapLong);
KV_COMPONENT(TrapLongCaiLong);
KV_COMPONENT(TrapLongLinh);

}  // namespace kv
