// What hurts Orochi: shurikens ("Hit", one point) and the dash ("DashOver",
// five points, at most once a second); its health bar and its death, which
// ends the game with the closing story.
#include "game/boss/orochi_boss.h"
#include "game/boss/orochi_soul.h"
#include "game/level/effect_controller.h"
#include "game/level/main_events_log.h"
#include "platform/animation.h"
#include "platform/audio.h"
#include "platform/camera.h"
#include "platform/haptics.h"
#include "platform/physics.h"
#include "platform/random.h"
#include "platform/sprite.h"
#include "platform/time.h"
#include "platform/tween.h"
#include "platform/ui.h"

namespace kv {

namespace {
constexpr int kDashDamage = 5;
constexpr float kDashGate = 1.0f;  // one dash hit per second
constexpr float kBarTween = 0.3f;
constexpr float kEndDelay = 5.0f;
constexpr const char* kEndScene = "cotend";
constexpr Color kFlash{1, 0.45f, 0.4f, 1};  // a struck serpent flushes red
constexpr float kFlashTime = 0.12f;
}  // namespace

// The last blow, whichever kind it was.
void OrochiBoss::Die() {
    EnemyDead = true;
    hp = 0;
    HPUpdate();
    Hurt(true);
    iDied();
}

void OrochiBoss::Hit(Vec2) {
    if (EnemyDead) return;
    if (hp >= 2) {
        hp -= 1;
        HPUpdate();
        ReversePatrol();
        Hurt(false);
        return;
    }
    Die();
}

void OrochiBoss::DashOver() {
    if (EnemyDead || Time::time() <= timeToBeDash) return;
    timeToBeDash = Time::time() + kDashGate;
    Bleed();
    if (hp > kDashDamage) {
        hp -= kDashDamage;
        HPUpdate();
        Hurt(false);
        return;
    }
    Die();
}

void OrochiBoss::Bleed() {
    if (GameObject* e = Scene::FindWithTag("Effect"))
        if (auto* fx = e->GetComponent<EffectController>()) fx->ToeMau(Eye());
}

void OrochiBoss::ReversePatrol() {
    if (target == boderInL)
        target = boderInR;
    else if (target == boderInR)
        target = boderInL;
}

void OrochiBoss::Hurt(bool lethal) {
    // The player feels the blow land: a short pad rumble, a harder one for the last.
    Haptics::Rumble(lethal ? 0.8f : 0.35f, lethal ? 0.45f : 0.12f);
    ShakeCamera(lethal ? 0.3f : 0.08f, lethal ? 0.6f : 0.15f);
    if (AudioSource* a = (lethal ? deathAudio : hurtAudio).get()) {
        if (!lethal && !hurtClip.empty())
            a->clip = hurtClip[Random::Range(0, static_cast<int>(hurtClip.size()))];
        a->Play();
    }
    if (GameObject* v = MySpriteOBJ.get())
        for (SpriteRenderer* s : v->GetComponentsInChildren<SpriteRenderer>())
            if (s->color == Color{1, 1, 1, 1}) s->color = kFlash;
    Invoke("EndFlash", kFlashTime);
}

void OrochiBoss::EndFlash() {
    if (GameObject* v = MySpriteOBJ.get())
        for (SpriteRenderer* s : v->GetComponentsInChildren<SpriteRenderer>())
            if (s->color == kFlash) s->color = Color{1, 1, 1, 1};
}

void OrochiBoss::Roar() {
    if (AudioSource* a = roarAudio.get()) a->Play();
}

void OrochiBoss::HPUpdate() {
    Tween::ValueTo(gameObject(), {{"from", static_cast<float>(hpcu)},
                                  {"to", static_cast<float>(hp)},
                                  {"time", kBarTween},
                                  {"onUpdate", "HPValueUpdateImage"}});
    hpcu = hp;
}

void OrochiBoss::HPValueUpdateImage(float v) {
    if (Image* fill = hpOrochiFill.get()) fill->SetFillAmount(maxHP > 0 ? v / maxHP : 0);
}

void OrochiBoss::iDied() {
    EnemyDead = true;
    attacking = false;
    Trigger("Die");
    if (OrochiSoul* s = soul.get()) s->Destroyed();
    if (Rigidbody2D* rb = Body()) {
        rb->SetGravityScale(0);
        rb->SetVelocity({0, 0});
    }
    for (Collider2D* c : gameObject()->GetComponentsInChildren<Collider2D>(true))
        c->SetEnabled(false);
    CancelInvoke("Summon");
    // Beating the serpent finishes the level: its scrolls, coins and
    // diamonds are kept before the closing story takes over.
    if (MainEventsLog* hub = mainEvent.get()) hub->BankResults();
    Invoke("loadEnd", kEndDelay);
}

void OrochiBoss::loadEnd() {
    SceneManager::LoadScene(kEndScene);
}

}  // namespace kv
