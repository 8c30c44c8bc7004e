/*
 * Works from one absolute end time, compared with the game clock on each fixed step. Until it
 * passes, the ring copies the player's position; the first step after it parks the ring and stops
 * the particles. BV and playerDie only move that end time, so the parking always happens in
 * FixedUpdate.
 */
#include "game/level/vong_bao_ve.h"

#include <cmath>

#include "platform/particles.h"
#include "platform/time.h"

namespace kv {
namespace {

const Vec3 kParked{100, 100, 0};

}  // namespace

void VongBaoVe::Start() {
    // One second in the past, so the first fixed step finds the shield expired and parks the ring.
    timeBV = Time::time() - 1;
    remove = false;
    player = Scene::FindWithTag("Player");
    particle = GetComponent<ParticleSystem>();
}

void VongBaoVe::BV(float t) {
    // An infinite duration would give an end time the clock cannot reach.
    if (!std::isfinite(t)) return;
    timeBV = Time::time() + t;
    remove = false;
    if (!player) player = Scene::FindWithTag("Player");
    if (GameObject* p = player.get()) transform().SetPosition(p->transform().position());
    if (ParticleSystem* ps = particle.get()) ps->Play();
}

void VongBaoVe::FixedUpdate() {
    if (timeBV > Time::time()) {
        if (GameObject* p = player.get()) transform().SetPosition(p->transform().position());
    } else if (!remove) {
        // Set so that parking and Stop run once per shield; BV clears it.
        remove = true;
        transform().SetPosition(kParked);
        if (ParticleSystem* ps = particle.get()) ps->Stop();
    }
}

void VongBaoVe::playerDie() {
    timeBV = Time::time();
}

void VongBaoVe::Reflect(ClassBuilder& b) {
    b.field("timeBV", &VongBaoVe::timeBV)
        .field("particle", &VongBaoVe::particle)
        .field("player", &VongBaoVe::player)
        .field("remove", &VongBaoVe::remove)
        .handler("BV", &VongBaoVe::BV)
        .handler("playerDie", &VongBaoVe::playerDie);
}

KV_COMPONENT(VongBaoVe);

}  // namespace kv
