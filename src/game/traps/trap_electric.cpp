/*
 * Both traps turn animation events into a `danger` window: Giat opens it and reports the lightning
 * to the events hub, StopGiat closes it, and Update casts a ray on each frame in between. Shock
 * passes the hit on to the ninja as a message. The machine checks its distance to the player when
 * a discharge starts, whereas the two posts check it every frame and stop their animation when he
 * is far off.
 */
#include "game/traps/trap_electric.h"

#include "game/level/main_events_log.h"
#include "game/traps/trap_util.h"
#include "platform/physics.h"

namespace kv {
namespace {

constexpr float kMachineReach = 20;
constexpr float kBoltReach = 23;

void Lightning(const Component& trap) {
    // Without a hub in the scene the strike still happens, only unreported.
    if (MainEventsLog* hub = MainEventsLog::Find()) hub->SetGiat(trap.transform().position());
}

void Shock(const RaycastHit2D& hit, SendOptions opt) {
    // The hit is tested first because a cast that struck nothing has no object whose tag could be
    // asked for.
    if (hit && hit.gameObject()->CompareTag(traps::kPlayerTag))
        hit.gameObject()->SendMessage("NinjaBiSetGiat", {}, opt);
}

}  // namespace

// --- Machine: strikes straight down ---

void TrapMay::Start() {
    danger = false;
    anim = GetComponent<Animator>();
    // The animation raises the strikes, so holding it off until StartDelay shifts the whole rhythm
    // by `delay`. Machines with different delays strike out of step.
    if (Animator* a = anim.get()) a->SetEnabled(false);
    player = traps::FindPlayer();
    // No player at Start removes the machine for good. TrapSet makes the same test in Update, so
    // it also goes when the player disappears later.
    if (!player) {
        Scene::Destroy(gameObject());
        return;
    }
    if (!anim || !StartPoint || !(delay >= 0)) {
        broken_ = true;
        traps::ReportOnce(reported_, *this,
                          !anim         ? "no Animator"
                          : !StartPoint ? "no StartPoint marker"
                                        : "delay must be >= 0");
        return;
    }
    Invoke("StartDelay", delay);
}

void TrapMay::StartDelay() {
    if (Animator* a = anim.get()) a->SetEnabled(true);
}

void TrapMay::Giat() {
    GameObject* p = player.get();
    if (broken_ || !p) return;
    // Only the x positions are compared, and only at this moment. If the ninja is too far off now,
    // this discharge stays harmless even if he comes closer before StopGiat.
    if (!traps::Within(transform().position().x, p->transform().position().x, kMachineReach))
        return;
    danger = true;
    Lightning(*this);
}

void TrapMay::StopGiat() {
    danger = false;
}

void TrapMay::Update() {
    if (!danger || broken_) return;
    const Vec2 from = StartPoint.get()->transform().position().xy();
    Shock(Physics2D::Raycast(from, {0, -1}), SendOptions::RequireReceiver);
}

void TrapMay::Reflect(ClassBuilder& b) {
    b.field("StartPoint", &TrapMay::StartPoint)
        .field("delay", &TrapMay::delay)
        .field("danger", &TrapMay::danger)
        .field("anim", &TrapMay::anim)
        .field("player", &TrapMay::player)
        .handler("StartDelay", &TrapMay::StartDelay)
        .handler("Giat", &TrapMay::Giat)
        .handler("StopGiat", &TrapMay::StopGiat);
}

// --- Bolt between two posts ---

void TrapSet::Start() {
    danger = false;
    player = traps::FindPlayer();
    anim = GetComponent<Animator>();
    if (!anim || !tiaSet || !target) {
        // The animator is switched off as well, so a trap with missing parts shows no bolt that
        // could not hurt.
        broken_ = true;
        traps::ReportOnce(reported_, *this, !anim ? "no Animator" : "needs tiaSet and target");
        if (Animator* a = anim.get()) a->SetEnabled(false);
    }
}

void TrapSet::Update() {
    GameObject* p = player.get();
    if (!p) {
        Scene::Destroy(gameObject());
        return;
    }
    if (broken_) return;
    Animator* a = anim.get();
    if (!traps::Within(transform().position().x, p->transform().position().x, kBoltReach)) {
        // `active` starts as true, so a trap that begins out of range switches its animator off on
        // the first Update. After that the animator is touched only when the range answer changes.
        if (active) {
            active = false;
            if (a) a->SetEnabled(false);
        }
        // Leaving here also skips the cast, so a bolt frozen with danger still set does nothing
        // until the ninja is back in range.
        return;
    }
    if (!active) {
        active = true;
        if (a) a->SetEnabled(true);
    }
    // Cast on every frame of the discharge, so walking into a bolt that is already lit counts too.
    // Both post positions are read afresh, which lets the posts move.
    if (danger)
        Shock(Physics2D::Linecast(tiaSet.get()->transform().position().xy(),
                                  target.get()->transform().position().xy(), layer),
              SendOptions::DontRequireReceiver);
}

void TrapSet::Giat() {
    if (broken_) return;
    danger = true;
    Lightning(*this);
}

void TrapSet::StopGiat() {
    danger = false;
}

void TrapSet::Reflect(ClassBuilder& b) {
    b.field("tiaSet", &TrapSet::tiaSet)
        .field("target", &TrapSet::target)
        .field("layer", &TrapSet::layer)
        .field("danger", &TrapSet::danger)
        .field("player", &TrapSet::player)
        .field("active", &TrapSet::active)
        .field("anim", &TrapSet::anim)
        .handler("Giat", &TrapSet::Giat)
        .handler("StopGiat", &TrapSet::StopGiat);
}

KV_COMPONENT(TrapMay);
KV_COMPONENT(TrapSet);

}  // namespace kv
