// Harm, death and rebirth: one handler per kind of harm with its own
// protections, the death sequence, the return to the last checkpoint, the
// out-of-lives hand-over, trap holds and the exit gates.
#include "game/level/effect_controller.h"
#include "game/level/main_events_log.h"
#include "game/player/camera_follow_target.h"
#include "game/player/ninja_movement_script.h"
#include "game/player/xac_chet_chay.h"
#include "platform/animation.h"
#include "platform/audio.h"
#include "platform/camera.h"
#include "platform/haptics.h"
#include "platform/particles.h"
#include "platform/physics.h"
#include "platform/random.h"
#include "platform/sprite.h"
#include "platform/time.h"

namespace kv {
namespace {

constexpr int kPlayerLayer = 8;
/// Out of sight above the spot of the death; the ninja stays a live object.
constexpr float kDeathLift = 70;
/// The camera pans faster while the ninja is out of play.
constexpr float kFollowBoost = 3;
/// Holds longer than this are cages (their own sound); shorter, bear traps.
constexpr float kCageHold = 3;

// The assigned reference wins; otherwise the lookup runs on every call. The result can be null, so
// callers test it.
EffectController* EffectsOf(const Ref<EffectController>& set) {
    return set ? set.get() : EffectController::Find();
}

}  // namespace

// A running death blocks every further hit, so the sequence in iDie cannot start twice through the
// handlers. BVed is refreshed once per physics step, so a shield takes effect or ends on a step,
// not at the exact moment.
bool NinjaMovementScript::Lethal(bool shieldProtects, bool dashProtects) const {
    if (isDieing) return false;
    if (shieldProtects && BVed) return false;
    if (dashProtects && dashing) return false;
    return true;
}

// The shield stops this death but a dash does not. The kind string picks the corpse action in iDie
// and is also reported to the hub.
void NinjaMovementScript::NinjaBiDinhDoc() {
    if (!Lethal(true, false)) return;
    isDieing = true;
    iDie("Doc");
}

void NinjaMovementScript::NinjaBiMuoiDot() {
    NinjaBiDinhDoc();
}

void NinjaMovementScript::NinjaBiChay() {
    if (!Lethal(true, false)) return;
    isDieing = true;
    iDie("Chay");
}

void NinjaMovementScript::Exp() {
    NinjaBiChay();
}

void NinjaMovementScript::NinjaBiSetGiat() {
    if (!Lethal(true, false)) return;
    isDieing = true;
    iDie("Giat");
}

// A dash protects here as well as the shield, unlike the "Doc", "Chay" and "Giat" deaths.
void NinjaMovementScript::NinjaBiXien() {
    if (!Lethal(true, true)) return;
    isDieing = true;
    iDie("Xien");
}

void NinjaMovementScript::NinjaBiBan() {
    if (!Lethal(true, true)) return;
    isDieing = true;
    iDie("Ban");
}

// Neither shield nor dash helps. The effect must be placed before iDie, which moves the ninja 70
// units up.
void NinjaMovementScript::NinjaBiTrapDam() {
    if (!Lethal(false, false)) return;
    if (EffectController* fx = EffectsOf(effectController)) fx->ToeMau(transform().position().xy());
    isDieing = true;
    iDie("Trap");
}

void NinjaMovementScript::NinjaDiesKillZone() {
    if (!Lethal(false, false)) return;
    isDieing = true;
    iDie("KillZone");
}

// The archer's arrow: a projectile like the sniper's bullet, so the same
// death and the same protections (shield, dash).
void NinjaMovementScript::NinjaDies() {
    NinjaBiBan();
}

// Runs the whole death: stops the dash, leaves a corpse or ragdoll at the spot, lifts the ninja
// out of view, informs the hub and schedules what follows. The handlers check protections
// beforehand; this method checks none itself.
void NinjaMovementScript::iDie(std::string kind) {
    isDieing = true;
    dashing = false;
    Haptics::Rumble(0.7f, 0.3f);
    ShakeCamera(0.22f, 0.3f);

    if (GameObject* t = camTarget.get()) t->transform().SetLocalPosition({});
    if (Rigidbody2D* rb = body()) rb->SetConstraints(kFreezeNone);
    SetAnimBool("Dashing", false);

    // Saved before the lift, because the corpse, the ragdoll and the lift itself all start from
    // the place of death.
    const Vec3 p = transform().position();
    XacChetChay* corpse = caiXac.get();
    if (corpse && kind == "Doc")
        corpse->DocAction(p.xy());
    else if (corpse && kind == "Xien")
        corpse->XienAction(p.xy());
    else if (corpse && kind == "Ban")
        corpse->BanAction(p.xy());
    else if (corpse && kind == "Chay")
        corpse->ChayAction(p.xy());
    else if (corpse && kind == "Giat")
        corpse->GiatAction(p.xy());
    else if (GameObject* original = ragdoll1.get()) {
        // Kinds without a corpse action, such as "Trap" and "KillZone", end up here, as do all
        // kinds when there is no corpse controller. The copy removes itself after 3 seconds.
        if (GameObject* r = Scene::Instantiate(original, p, transform().eulerAngles())) {
            r->transform().SetParent(nullptr, true);
            r->transform().SetPosition(p);
            r->SetActive(true);
            Scene::Destroy(r, 3);
        }
    }

    if (GameObject* trail = trainLine.get()) trail->SetActive(false);
    transform().SetPosition({p.x, p.y + kDeathLift, p.z});

    MainEventsLog* hub = MainEventsLog_script.get();
    if (hub) hub->PlayerDied(kind);
    if (EffectController* fx = EffectsOf(effectController)) fx->PlayerDie();

    const float now = Time::time();
    // Rebirth comes 3 seconds after death, so the shield covers about the first 2 seconds of the
    // new life. Trap and kill zone deaths ignore it.
    tgbv = now + 5;
    Checking = false;
    SetAnimBool("Checking", false);
    timeCheckingAdd = 0;
    // An active disguise ends at the first physics step whose time is past this value.
    tgtrans = now;

    if (hub) hub->RemoveControl();
    Btn_Left_bool = false;
    Btn_Right_bool = false;

    // Without a hub nobody counts lives, so the ninja always comes back.
    if (hub && hub->Life < 1) {
        // Life is read after PlayerDied has run, so a change the hub makes there already counts in
        // this choice.
        Invoke("iHetMang", 1);
    } else {
        Invoke("BackToCP", 2);
        Invoke("iReborn", 3);
    }
}

// The change is relative, so each boost has to be taken back by an equal negative call or the
// follow speed drifts. Without a camera nothing happens.
void NinjaMovementScript::AdjustFollowSpeed(float delta) {
    if (GameObject* cam = cameraScript.get())
        if (auto* follow = cam->GetComponent<CameraFollowTarget>()) follow->FollowSpeed += delta;
}

// Moves only sideways and keeps the lifted height, so the camera can travel while the ninja stays
// out of sight. A death at (5, 2) with the checkpoint at (40, 1) goes to (5, 72), then (40, 72),
// and iReborn ends at (40, 1).
void NinjaMovementScript::BackToCP() {
    if (EffectController* fx = EffectsOf(effectController)) fx->HoiSinh(ActiveCheckpoint.xy());
    AdjustFollowSpeed(kFollowBoost);
    const Vec3 now = transform().position();
    transform().SetPosition({ActiveCheckpoint.x, now.y, ActiveCheckpoint.z});
}

void NinjaMovementScript::iReborn() {
    const float now = Time::time();
    timeToDash = now;
    timeToTrans = now;
    // PlayerSpeedtg holds the normal run speed; this and the next lines put speed, layer and
    // sprite back whether or not a disguise was active.
    PlayerSpeed = PlayerSpeedtg;
    gameObject()->SetLayer(kPlayerLayer);
    isTransing = false;
    if (GameObject* t = Transformer.get()) t->SetActive(false);
    if (GameObject* r = ninjaroot.get())
        if (auto* sr = r->GetComponent<SpriteRenderer>()) sr->SetEnabled(true);
    if (GameObject* trail = trainLine.get()) trail->SetActive(true);
    // From here on FixedUpdate stops pinning the ninja in place, and its gravity choice applies
    // again at the next step.
    isDieing = false;
    timeCheckingAdd = 0;
    // Control returns 1.5 seconds after rebirth, 4.5 after death, shortly before the shield from
    // iDie runs out at 5.
    Invoke("getct", 1.5f);
    if (XacChetChay* corpse = caiXac.get()) corpse->HideNow();
    if (MainEventsLog* hub = MainEventsLog_script.get()) hub->ComeBackCP();
    transform().SetPosition(ActiveCheckpoint);
    AdjustFollowSpeed(-kFollowBoost);
    if (Rigidbody2D* rb = body()) rb->SetVelocity({0, 0});
    if (GameObject* trail = trainLine.get()) trail->SetActive(true);
}

// The out-of-lives branch schedules no rebirth, so isDieing stays set and the ninja waits above
// the level until iReborn is called.
void NinjaMovementScript::iHetMang() {
    AdjustFollowSpeed(kFollowBoost);
    if (MainEventsLog* hub = MainEventsLog_script.get()) hub->HetMang();
}

void NinjaMovementScript::getct() {
    if (MainEventsLog* hub = MainEventsLog_script.get()) hub->GetControl();
}

// --- checkpoints and holds ---------------------------------------------------------

void NinjaMovementScript::EnterCheckPoint(Vec3 p) {
    // The feedback shows about one time in three; the respawn point moves always.
    if (Random::Range(0, 100) <= 34) {
        if (ParticleSystem* ps = CheckParticle.get()) {
            ps->transform().SetPosition(p);
            ps->Play();
        }
        PlaySound(checkAudio);
    }
    ActiveCheckpoint = p;
    if (EffectController* fx = EffectsOf(effectController)) fx->EnterCP();
}

// While Freezz is set, FixedUpdate skips running, dashing, gravity choice and jumping, so the
// speed is zeroed here once. A hold of exactly 3 counts as a bear trap.
void NinjaMovementScript::TrapHold(float t) {
    Freezz = true;
    if (Rigidbody2D* rb = body()) rb->SetVelocity({0, 0});
    if (MainEventsLog* hub = MainEventsLog_script.get()) {
        if (t > kCageHold)
            hub->playerDinhBayLong();
        else
            hub->playerDinhBayGau();
    }
    StartRoutine(HoldRoutine(t));
}

Routine NinjaMovementScript::HoldRoutine(float t) {
    co_await WaitSeconds(t);
    Freezz = false;
}

// --- exits -------------------------------------------------------------------------

void NinjaMovementScript::ExitGate(GameObject* camObj, int finish, bool runRight) {
    MainEventsLog* hub = MainEventsLog_script.get();
    if (hub) hub->RemoveControl();
    if (GameObject* cam = cameraScript.get())
        if (auto* follow = cam->GetComponent<CameraFollowTarget>())
            follow->FollowTargetOBJ = camObj;
    Btn_Left_bool = false;
    Btn_Right_bool = runRight;
    if (hub) hub->Finish(finish);
}

void NinjaMovementScript::CongFinish(GameObject* camObj) {
    ExitGate(camObj, 0, true);
}

void NinjaMovementScript::CongBai1(GameObject* camObj) {
    ExitGate(camObj, 1, true);
}

// Unlike the other two gates, the ninja stops here instead of running on.
void NinjaMovementScript::CongPortal(GameObject* camObj) {
    ExitGate(camObj, 2, false);
}

// --- the ninja's own hazard tests ----------------------------------------------------

void NinjaMovementScript::OnTriggerEnter2D(Collider2D& other) {
    GameObject* o = other.gameObject();
    if (!o) return;
    if (o->CompareTag("TrapDoc") || o->CompareTag("Ong")) {
        NinjaBiDinhDoc();
    } else if (o->CompareTag("TrapLua")) {
        NinjaBiChay();
    } else if (o->CompareTag("Trap2")) {
        const bool wasDying = isDieing;
        NinjaBiTrapDam();
        // Only the trap that actually killed is told (it may stop or reset).
        if (!wasDying && isDieing)
            o->SendMessage("KilledPlayer", {}, SendOptions::DontRequireReceiver);
    } else if (o->CompareTag("KillZone")) {
        NinjaDiesKillZone();
    }
}

}  // namespace kv
