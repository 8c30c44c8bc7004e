/*
 * Manages a stationary bomb thrower from setup to death. Start finds the ninja and the event hub,
 * checks the settings and begins the throwing; Update then advances it only while the ninja is
 * within the window, hiding the animation otherwise. Each way of being struck ends in iDied once
 * EnemyDead is set, which stops Update and turns later strikes away. The animator component
 * forwards its throw event to the thrower.
 */
#include "game/enemies/linh_nem_bom.h"

#include "game/enemies/soldier_moves.h"
#include "game/level/effect_controller.h"
#include "game/level/main_events_log.h"
#include "game/player/ninja_movement_script.h"
#include "platform/animation.h"
#include "platform/log.h"
#include "platform/physics.h"

namespace kv {

void LinhNemBom::Start() {
    // A repeated call returns here, so the throwing is not started twice.
    if (started_) return;
    started_ = true;
    if (GameObject* p = Scene::FindWithTag("Player")) {
        player = p;
        PlayerScript = p->GetComponent<NinjaMovementScript>();
    }
    if (GameObject* h = Scene::FindWithTag("MainEventLog")) {
        mainEvent = h->GetComponent<MainEventsLog>();
        // The hub's crit value replaces the thrower's own; without a hub the existing value stays.
        if (mainEvent) crit = mainEvent->crit;
    }
    std::string error;
    // Only the first problem found is reported, since the checks form one chain.
    if (!outL || !startPoint)
        error = "a marker (outL or startPoint) is missing";
    else if (hp < 0)
        error = "hp is negative";
    else if (nemDelay < 0)
        error = "nemDelay is negative";
    if (!error.empty()) {
        // Stops Update for good, but the hit handlers do not look at it, so a thrower that failed
        // its checks can still be killed.
        broken_ = true;
        LogError("LinhNemBom '" + gameObject()->name() + "': " + error + "; it stands still");
        return;
    }
    StartThrowing();
}

void LinhNemBom::Update() {
    if (broken_ || EnemyDead) return;
    const GameObject* ninja = player.get();
    if (!ninja) return;
    // The window only hides and shows the animation; the body is untouched.
    if (walker::OutsideWindow(transform().position().x, ninja->transform().position().x)) {
        // The animator is touched only when the window is crossed, not on every frame spent
        // outside it.
        if (active) {
            active = false;
            if (Animator* a = anim.get()) {
                a->SetEnabled(false);
                a->gameObject()->SetActive(false);
            }
        }
        // Leaves before ThrowStep, so the throwing does not advance while the ninja is far away.
        return;
    }
    if (!active) {
        active = true;
        if (Animator* a = anim.get()) {
            // Undoes the hiding in reverse order: the object is activated first, then its animator
            // is enabled.
            a->gameObject()->SetActive(true);
            a->SetEnabled(true);
        }
    }
    ThrowStep();
}

void LinhNemBom::Hit(Vec2) {
    if (EnemyDead) return;
    const walker::HitOutcome outcome = walker::TakeHit(hp, crit, true);
    // Every outcome other than Wounded kills; Critical also shows the critical mark at the body's
    // position.
    if (outcome != walker::HitOutcome::Wounded) {
        // Set before iDied because the body lingers for 15 s, during which further strikes must
        // not reward the ninja again.
        EnemyDead = true;
        iDied();
        if (outcome == walker::HitOutcome::Critical)
            if (MainEventsLog* hub = mainEvent.get()) hub->CritHUD(transform().position());
        return;
    }
    if (Animator* a = anim.get()) a->SetTrigger("Hurt");
}

void LinhNemBom::Hit2(Vec2) {
    if (EnemyDead) return;
    // This hit kills outright, with no look at hp or crit.
    EnemyDead = true;
    iDied();
}

void LinhNemBom::DashOver() {
    if (EnemyDead) return;
    EnemyDead = true;
    // The effect object is looked up at the moment of death; if there is none, the thrower dies
    // without the splash.
    if (GameObject* e = Scene::FindWithTag("Effect"))
        if (auto* fx = e->GetComponent<EffectController>()) fx->ToeMau(transform().position().xy());
    iDied();
}

void LinhNemBom::Exp() {
    DashOver();
}

void LinhNemBom::iDied() {
    if (NinjaMovementScript* ninja = PlayerScript.get())
        ninja->NinjaKilledEnemy(transform().position());
    if (Animator* a = anim.get()) a->SetTrigger("Die");
    // The body stays in the scene after death, so its colliders are switched off to keep it from
    // blocking or being struck.
    for (Collider2D* c : gameObject()->GetComponentsInChildren<Collider2D>(true))
        c->SetEnabled(false);
    if (GameObject* f = maufun.get()) {
        f->SetActive(true);
        // This object goes after 7 s, well before the body at 15 s.
        Scene::Destroy(f, 7.0f);
    }
    Scene::Destroy(gameObject(), 15.0f);
}

void LinhNemBom::Reflect(ClassBuilder& b) {
    using L = LinhNemBom;
    b.field("hp", &L::hp)
        .field("startPoint", &L::startPoint)
        .field("outL", &L::outL)
        .field("anim", &L::anim)
        .field("maufun", &L::maufun)
        .field("nhinTrai", &L::nhinTrai)
        .field("nemDelay", &L::nemDelay)
        .field("quaBomTrai", &L::quaBomTrai)
        .field("quaBomPhai", &L::quaBomPhai)
        .field("gocban", &L::gocban)
        .field("force", &L::force)
        .field("player", &L::player)
        .field("nemTime", &L::nemTime)
        .field("xMax", &L::xMax)
        .field("active", &L::active)
        .field("PlayerScript", &L::PlayerScript)
        .field("mainEvent", &L::mainEvent)
        .field("crit", &L::crit)
        .field("EnemyDead", &L::EnemyDead)
        .handler("Hit", &L::Hit)
        .handler("Hit2", &L::Hit2)
        .handler("DashOver", &L::DashOver)
        .handler("Exp", &L::Exp)
        .handler("Nem", &L::Nem)
        .handler("NemBom", &L::NemBom);
}

KV_COMPONENT(LinhNemBom);

void LinhNemBomAnimator::Nem() {
    // Runs on the animator's component, so the event needs this step to reach the thrower.
    if (LinhNemBom* s = mainScript.get()) s->Nem();
}

void LinhNemBomAnimator::Reflect(ClassBuilder& b) {
    b.field("mainScript", &LinhNemBomAnimator::mainScript).handler("Nem", &LinhNemBomAnimator::Nem);
}

KV_COMPONENT(LinhNemBomAnimator);

}  // namespace kv
