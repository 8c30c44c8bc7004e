/*
 * Both kinds of ground follow the same pattern: Start reads the marker positions once and clears
 * broken_ only if they and the speed are usable, then FixedUpdate steps the transform toward a
 * stored target. The platform flips its direction flag on reaching an end. The sinking ground is
 * driven by a touch that starts two timers, whose handlers change the flags that FixedUpdate and
 * the slab's picture depend on.
 */
#include "game/traps/moving_ground.h"

#include "game/state/name_mode.h"
#include "game/traps/trap_util.h"
#include "platform/particles.h"
#include "platform/physics.h"
#include "platform/time.h"

namespace kv {

// --- Moving platform ---

void MovingPlatform::Start() {
    StartPosition = transform().position();
    // The marker's position is copied, so a marker that moves later, even along with the platform,
    // does not shift the end.
    if (GameObject* near = ReturnPosition.get()) StartPosition = near->transform().position();
    GameObject* far = MovePosition.get();
    if (!far) {
        traps::ReportOnce(reported_, *this, "no far end marker (MovePosition)");
        return;
    }
    EndPosition = far->transform().position();
    // Only x and y are compared, matching the turn test in FixedUpdate. Ends that differ in z
    // alone would satisfy both arrival tests at once and flip the direction on each step.
    if (EndPosition.x == StartPosition.x && EndPosition.y == StartPosition.y) {
        traps::ReportOnce(reported_, *this, "its far end equals its start");
        return;
    }
    if (!std::isfinite(speed) || speed < 0 || !traps::Finite(StartPosition) ||
        !traps::Finite(EndPosition)) {
        traps::ReportOnce(reported_, *this, "speed and ends must be finite, speed >= 0");
        return;
    }
    broken_ = false;
}

void MovingPlatform::FixedUpdate() {
    if (broken_) return;
    const Vec3 target = OnTheMove ? StartPosition : EndPosition;
    // The step is the longest move allowed: speed 2 with a 0.02 s physics step gives 0.04 units. A
    // shorter remaining distance ends on the target itself.
    const Vec3 p = traps::MoveTowards(transform().position(), target, speed * Time::deltaTime());
    transform().SetPosition(p);
    // The move lands exactly on an end, so the turn is an exact comparison.
    if (p.x == EndPosition.x && p.y == EndPosition.y && !OnTheMove)
        OnTheMove = true;
    else if (p.x == StartPosition.x && p.y == StartPosition.y && OnTheMove)
        OnTheMove = false;
}

void MovingPlatform::Reflect(ClassBuilder& b) {
    b.field("speed", &MovingPlatform::speed)
        .field("MovePosition", &MovingPlatform::MovePosition)
        .field("ReturnPosition", &MovingPlatform::ReturnPosition)
        .field("StartPosition", &MovingPlatform::StartPosition)
        .field("EndPosition", &MovingPlatform::EndPosition)
        .field("OnTheMove", &MovingPlatform::OnTheMove);
}

// --- Sinking ground ---

namespace {
const std::string kEarthSlab = "trap_sinking_ground";
const std::string kSnowSlab = "nui_sinking_ground";

bool InMountainLevel() {
    // A scene name that does not parse counts as not being in the mountains; `mode` is looked at
    // only after parsing has succeeded.
    NameMode mode;
    int level = 0;
    return ParseLevelName(SceneManager::ActiveSceneName(), mode, level) && mode == NameMode::nui;
}
}  // namespace

// In the snowy mountains the template's earth-and-grass slab becomes rock
// under snow, its crumbs snow; a slab given any other picture keeps it.
void DatTut::DressSlab() {
    SpriteRenderer* r = gameObject()->GetComponentInChildren<SpriteRenderer>(true);
    if (!r) return;
    if (r->sprite == kEarthSlab && InMountainLevel()) {
        r->sprite = kSnowSlab;
        if (auto* crumbs = r->gameObject()->GetComponentInChildren<ParticleSystem>(true))
            crumbs->startColor = Color{0.93f, 0.97f, 1.0f, 1.0f};
    }
    // Taken after the swap above, so a mountain slab cracks into "nui_sinking_ground_cracked" and
    // returns to snow, not earth.
    slab_ = r;
    restSprite_ = r->sprite;
    crackedSprite_ = r->sprite + "_cracked";
}

void DatTut::Start() {
    tg = falling = uping = false;
    startPos = transform().position();
    // Done before the marker and speed checks, so ground that will not move still gets the right
    // picture.
    DressSlab();
    // A child animator with a "Triggered" bool shows the ground shaking
    // between the touch and the fall.
    if (auto* a = gameObject()->GetComponentInChildren<Animator>(true))
        if (a->HasParameter("Triggered")) shake_ = a;
    GameObject* end = EndPos.get();
    if (!end) {
        traps::ReportOnce(reported_, *this, "no sunk position marker (EndPos)");
        return;
    }
    endPos_ = end->transform().position();
    if (!std::isfinite(speed) || speed < 0 || !(TimeToFall >= 0) || !traps::Finite(endPos_)) {
        traps::ReportOnce(reported_, *this, "speed and TimeToFall must be finite and >= 0");
        return;
    }
    broken_ = false;
}

void DatTut::OnCollisionEnter2D(const Collision2D& c) {
    // tg stays set until Up, so further contacts during the cycle do not start a second pair of
    // timers.
    if (broken_ || tg || !c.gameObject || !c.gameObject->CompareTag(traps::kPlayerTag)) return;
    tg = true;
    // A touch while the ground is still rising stops it where it is until FallDown.
    uping = false;
    Invoke("FallDown", TimeToFall);
    // Both delays count from the touch. With TimeToFall 0.5 the ground shakes until 0.5 s, sinks
    // until 3 s, then rises, whether or not it got all the way down.
    Invoke("Up", 3);
    ShowState();
}

void DatTut::FallDown() {
    falling = true;
    ShowState();
}

void DatTut::Up() {
    uping = true;
    // Clearing tg here, at the start of the rise, lets a new touch begin another cycle before the
    // ground is back at rest.
    tg = false;
    falling = false;
    ShowState();
}

void DatTut::ShowState() {
    // The shaking ends when the fall begins, while the cracked picture lasts as long as tg, up to
    // the start of the rise.
    if (Animator* a = shake_.get()) a->SetBool("Triggered", tg && !falling);
    if (SpriteRenderer* r = slab_.get()) r->sprite = tg ? crackedSprite_ : restSprite_;
}

void DatTut::FixedUpdate() {
    if (broken_) return;
    const float step = speed * Time::deltaTime();
    // falling is tested before uping. Neither flag is cleared on arrival, because stepping toward
    // a point already reached leaves the ground in place.
    if (falling)
        transform().SetPosition(traps::MoveTowards(transform().position(), endPos_, step));
    else if (uping)
        transform().SetPosition(traps::MoveTowards(transform().position(), startPos, step));
}

void DatTut::Reflect(ClassBuilder& b) {
    b.field("speed", &DatTut::speed)
        .field("TimeToFall", &DatTut::TimeToFall)
        .field("tg", &DatTut::tg)
        .field("falling", &DatTut::falling)
        .field("uping", &DatTut::uping)
        .field("EndPos", &DatTut::EndPos)
        .field("startPos", &DatTut::startPos)
        .handler("FallDown", &DatTut::FallDown)
        .handler("Up", &DatTut::Up);
}

KV_COMPONENT(MovingPlatform);
KV_COMPONENT(DatTut);

}  // namespace kv
