#include "game/level/shuriken_switch.h"

#include <algorithm>
#include <cmath>

#include "platform/audio.h"
#include "platform/log.h"
#include "platform/physics.h"
#include "platform/time.h"

namespace kv {

void ShurikenTarget::Start() {
    if (activeOBJ.empty())
        LogWarning(gameObject()->name() + ": a shuriken target that wakes nothing");
}

void ShurikenTarget::Hit(Vec2) {
    Strike();
}

// The golden shuriken reports on every step it spends inside the target;
// only the first strike counts either way.
void ShurikenTarget::Hit2(Vec2) {
    Strike();
}

void ShurikenTarget::Strike() {
    if (struck) return;
    struck = true;
    if (SpriteRenderer* r = face.get()) r->sprite = spriteOn;
    if (AudioSource* a = GetComponent<AudioSource>()) a->Play();
    rockLeft_ = rockSeconds;
    for (const auto& o : activeOBJ)
        if (GameObject* g = o.get()) g->SendMessage("Active", {}, SendOptions::DontRequireReceiver);
}

void ShurikenTarget::Update() {
    if (rockLeft_ <= 0) return;
    rockLeft_ = std::max(0.0f, rockLeft_ - Time::deltaTime());
    SpriteRenderer* r = face.get();
    if (!r || r->gameObject() == gameObject() || !(rockSeconds > 0)) return;
    // A damped swing about the post: hard back, then settling.
    const float t = 1 - rockLeft_ / rockSeconds;
    const float angle = rockDegrees * std::exp(-4 * t) * std::cos(t * 9.0f) * (rockLeft_ > 0);
    r->transform().SetLocalEulerAngles({0, 0, -angle});
}

void ShurikenTarget::Reflect(ClassBuilder& b) {
    b.field("activeOBJ", &ShurikenTarget::activeOBJ)
        .field("face", &ShurikenTarget::face)
        .field("spriteOn", &ShurikenTarget::spriteOn)
        .field("rockDegrees", &ShurikenTarget::rockDegrees)
        .field("rockSeconds", &ShurikenTarget::rockSeconds)
        .field("struck", &ShurikenTarget::struck)
        .handler("Hit", &ShurikenTarget::Hit)
        .handler("Hit2", &ShurikenTarget::Hit2);
}

// The poles are drawn 4 units tall from their foot; a gate sized by its
// collider (a rectangle in the map) stretches them to fill it, foot on its bottom.
void BambooGate::Awake() {
    constexpr float kDrawnHeight = 4;
    GameObject* b = bars.get();
    if (!b) return;
    if (auto* box = GetComponent<BoxCollider2D>(); box && box->size().y > 0) {
        const float foot = box->offset().y - box->size().y / 2;
        Vec3 scale = b->transform().localScale();
        scale.y = box->size().y / kDrawnHeight;
        b->transform().SetLocalScale(scale);
        for (int i = 0; i < transform().childCount(); ++i) {
            Transform* child = transform().GetChild(i);
            child->SetLocalPosition({child->localPosition().x, foot, 0});
        }
    }
    barsScale_ = b->transform().localScale();
}

void BambooGate::Active() {
    if (opening || open) return;
    opening = true;
    elapsed_ = 0;
    if (AudioSource* a = GetComponent<AudioSource>()) a->Play();
}

// The poles slide down into the slot in the sill: they shorten from the top,
// so a gate over a drop shows nothing below its foot.
void BambooGate::Update() {
    if (!opening) return;
    elapsed_ += Time::deltaTime();
    const float t = openSeconds > 0 ? std::min(1.0f, elapsed_ / openSeconds) : 1.0f;
    // Eased in and out: the poles start slowly, as if pulled down by a rope.
    const float shown = 1 - t * t * (3 - 2 * t);
    if (GameObject* b = bars.get()) {
        b->transform().SetLocalScale({barsScale_.x, barsScale_.y * shown, barsScale_.z});
        if (t >= 1) b->SetActive(false);
    }
    // The way is clear once the poles' tops are below the ninja's knees.
    if (t >= 0.8f && !open) {
        open = true;
        for (Collider2D* c : gameObject()->GetComponents<Collider2D>()) c->SetEnabled(false);
    }
    if (t >= 1) opening = false;
}

void BambooGate::Reflect(ClassBuilder& b) {
    b.field("bars", &BambooGate::bars)
        .field("openSeconds", &BambooGate::openSeconds)
        .field("opening", &BambooGate::opening)
        .field("open", &BambooGate::open)
        .handler("Active", &BambooGate::Active);
}

KV_COMPONENT(ShurikenTarget);
KV_COMPONENT(BambooGate);

}  // namespace kv
