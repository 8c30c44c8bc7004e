/*
 * Watches a fixed line and shoots when the ninja stands in it. Update casts the ray while waiting
 * is set, then clears the flag and triggers the animation. FireOneShot, reached as a named
 * handler, casts again to decide the hit and starts the cooldown that sets waiting once more. A
 * zero dir stands for having no firing line, and alive ends the watch for good.
 */
#include "game/enemies/ranged_sniper.h"

#include <cmath>

#include "game/enemies/ranged_common.h"
#include "game/level/effect_controller.h"
#include "game/player/ninja_movement_script.h"
#include "platform/animation.h"
#include "platform/audio.h"
#include "platform/physics.h"
#include "platform/reflect.h"

namespace kv {

// Overwrites waiting and alive whatever the scene held. The direction is taken once, so moving the
// markers later does not turn the line, though CastLine starts from where startPoint is at that
// moment.
void Sniper::Start() {
    waiting = true;
    alive = true;
    anim = GetComponent<Animator>();
    GameObject* s = startPoint.get();
    GameObject* e = endPoint.get();
    if (!s || !e) {
        enemies::ReportOnce(gameObject(),
                            "firing line needs startPoint and endPoint; it never fires");
        dir = {};
        return;
    }
    dir = (e->transform().position() - s->transform().position()).xy();
    // The limit is on the squared length, so markers closer than about 0.000001 units count as one
    // point. Start goes on after the report so that LayCue can hide the cue.
    if (dir.SqrLength() < 1e-12f)
        enemies::ReportOnce(gameObject(), "startPoint and endPoint coincide; it never fires");
    // A bad range becomes 0, which CastLine treats as no shot. This has to precede LayCue, which
    // uses the range as the length of the cue.
    maxDistance = enemies::SaneNonNegative(gameObject(), "maxDistance", maxDistance, 0);
    cooldown = enemies::SaneNonNegative(gameObject(), "cooldown", cooldown, 1);
    LayCue();
}

void Sniper::LayCue() {
    GameObject* c = cue.get();
    GameObject* s = startPoint.get();
    if (!c || !s) return;
    if (dir.SqrLength() < 1e-12f) {
        c->SetActive(false);
        return;
    }
    c->transform().SetPosition(s->transform().position());
    // Turns the direction into degrees about z: dir (0, 1) gives 90 and dir (-1, 0) gives 180.
    c->transform().SetEulerAngles({0, 0, std::atan2(dir.y, dir.x) * 180.0f / Mathf::PI});
    const Vec3 sc = c->transform().localScale();
    // The sprite is one unit long, so a range of 8 becomes an x scale of 8; its own thickness in y
    // is kept.
    c->transform().SetLocalScale({maxDistance, sc.y, 1});
}

// Shared by the watch and the shot, so both judge the same line. It returns an empty hit, which
// tests false, when there is no start marker, direction or positive range.
RaycastHit2D Sniper::CastLine() const {
    GameObject* s = startPoint.get();
    if (!s || dir.SqrLength() < 1e-12f || !(maxDistance > 0)) return {};
    return Physics2D::Raycast(s->transform().position().xy(), dir, maxDistance, layer);
}

void Sniper::Update() {
    if (!alive || !waiting) return;
    RaycastHit2D hit = CastLine();
    if (hit && hit.tag() == "Player") {
        // Cleared at once, or the trigger would be set again on each frame the ninja stays in the
        // line.
        waiting = false;
        if (Animator* a = anim.get()) a->SetTrigger("ban");
    }
}

void Sniper::Play(const std::string& clip) {
    // The source has a single clip slot, so an empty name leaves the previous clip in place and
    // starts nothing.
    AudioSource* src = audioS.get();
    if (!src || clip.empty()) return;
    src->clip = clip;
    src->Play();
}

void Sniper::ReadyToFire() {
    Play(readyA);
}

Routine Sniper::CooldownRoutine() {
    co_await WaitSeconds(cooldown);
    // May also run after death, but Update tests alive as well, so a dead marksman does not
    // resume.
    waiting = true;
}

// Takes effect at the moment of the shot, not of the sighting.
void Sniper::FireOneShot() {
    Play(fireA);
    ++shots;
    EffectController* fx = EffectController::Find();
    // The flash faces only left or right, by the sign of dir.x; a vertical line, with x at 0,
    // counts as right.
    if (fx && GunHead)
        fx->FireInTheGun(GunHead->transform().position().xy(),
                         dir.x < 0 ? Vec2{-1, 0} : Vec2{1, 0});
    // Cast afresh because the ninja may have left the line since Update saw him; then the shot
    // misses.
    RaycastHit2D hit = CastLine();
    if (hit && hit.tag() == "Player") {
        if (fx) fx->ToeMau(hit.point);
        if (NinjaMovementScript* ninja = enemies::NinjaOf(hit.gameObject())) ninja->NinjaBiBan();
    }
    // Started after a miss too, since nothing else sets waiting again after Start.
    StartRoutine("cooldown", CooldownRoutine());
}

void Sniper::Hit(Vec2) {
    die();
}
void Sniper::Hit2(Vec2) {
    die();
}
void Sniper::DashOver() {
    die();
}
void Sniper::Exp() {
    die();
}

void Sniper::die() {
    // One hit of any kind kills, and later ones stop here, so the sound and the animation are not
    // repeated.
    if (!alive) return;
    alive = false;
    Play(dieA);
    // The corpse stays in its nest but no longer bars the path: a marksman
    // placed on a walkway would otherwise wall it off once shot.
    for (Collider2D* c : gameObject()->GetComponents<Collider2D>()) c->SetEnabled(false);
    if (GameObject* m = maufun.get()) m->SetActive(true);
    if (Animator* a = anim.get()) a->SetTrigger("die");
}

void Sniper::Reflect(ClassBuilder& b) {
    b.field("startPoint", &Sniper::startPoint)
        .field("endPoint", &Sniper::endPoint)
        .field("GunHead", &Sniper::GunHead)
        .field("maxDistance", &Sniper::maxDistance)
        .field("cooldown", &Sniper::cooldown)
        .field("audioS", &Sniper::audioS)
        .field("fireA", &Sniper::fireA)
        .field("readyA", &Sniper::readyA)
        .field("dieA", &Sniper::dieA)
        .field("dir", &Sniper::dir)
        .field("waiting", &Sniper::waiting)
        .field("alive", &Sniper::alive)
        .field("anim", &Sniper::anim)
        .field("layer", &Sniper::layer)
        .field("maufun", &Sniper::maufun)
        .field("shots", &Sniper::shots)
        .field("cue", &Sniper::cue)
        .handler("ReadyToFire", &Sniper::ReadyToFire)
        .handler("FireOneShot", &Sniper::FireOneShot)
        .handler("Hit", &Sniper::Hit)
        .handler("Hit2", &Sniper::Hit2)
        .handler("DashOver", &Sniper::DashOver)
        .handler("Exp", &Sniper::Exp);
}

// --- archer ------------------------------------------------------------------------

void BanTen::Start() {
    Sniper::Start();
    player = enemies::FindPlayer();
}

// The arrow: no muzzle flash and no blood; the ninja's own handler decides.
void BanTen::FireOneShot() {
    Play(fireA);
    ++shots;
    // The message goes to the object the ray struck, not to the stored player.
    RaycastHit2D hit = CastLine();
    if (hit && hit.tag() == "Player")
        hit.gameObject()->SendMessage("NinjaDies", {}, SendOptions::DontRequireReceiver);
    StartRoutine("cooldown", CooldownRoutine());
}

// The archer dies to every hit that kills the sniper (docs/ENEMIES_RANGED.md).
void BanTen::Reflect(ClassBuilder& b) {
    // Registers the inherited members again under this type. FireOneShot is not virtual, so naming
    // BanTen's own version here is what gives the archer his arrow instead of the gunman's shot.
    b.field("muiTen", &BanTen::muiTen)
        .field("startPoint", &BanTen::startPoint)
        .field("endPoint", &BanTen::endPoint)
        .field("maxDistance", &BanTen::maxDistance)
        .field("cooldown", &BanTen::cooldown)
        .field("audioS", &BanTen::audioS)
        .field("fireA", &BanTen::fireA)
        .field("readyA", &BanTen::readyA)
        .field("dieA", &BanTen::dieA)
        .field("dir", &BanTen::dir)
        .field("waiting", &BanTen::waiting)
        .field("alive", &BanTen::alive)
        .field("anim", &BanTen::anim)
        .field("mauFi", &BanTen::mauFi)
        .field("layer", &BanTen::layer)
        .field("maufun", &BanTen::maufun)
        .field("player", &BanTen::player)
        .field("shots", &BanTen::shots)
        .field("cue", &BanTen::cue)
        .handler("ReadyToFire", &BanTen::ReadyToFire)
        .handler("FireOneShot", &BanTen::FireOneShot)
        .handler("Hit", &BanTen::Hit)
        .handler("Hit2", &BanTen::Hit2)
        .handler("DashOver", &BanTen::DashOver)
        .handler("Exp", &BanTen::Exp);
}

KV_COMPONENT(Sniper);
KV_COMPONENT(BanTen);

}  // namespace kv
