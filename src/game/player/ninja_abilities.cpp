// The five abilities: shuriken throw, dash, disguise, shield and the paid
// checkpoint bought by holding a button. Each reports its cooldown to the
// level hub, which draws the bars.
#include "game/level/effect_controller.h"
#include "game/level/main_events_log.h"
#include "game/player/fi_tieu_pool.h"
#include "game/player/ninja_movement_script.h"
#include "platform/animation.h"
#include "platform/audio.h"
#include "platform/particles.h"
#include "platform/physics.h"
#include "platform/sprite.h"
#include "platform/time.h"

namespace kv {
namespace {

// The disguise swaps the ninja between these two layers; EndTrans puts back this one, whatever
// layer was set before.
constexpr int kPlayerLayer = 8;
constexpr int kDisguisedLayer = 17;  // enemies' sight tests leave this layer out

// Prefers the assigned controller and otherwise searches for one. The callers still test the
// result for null.
EffectController* EffectsOf(const Ref<EffectController>& set) {
    return set ? set.get() : EffectController::Find();
}

}  // namespace

// --- throw ----------------------------------------------------------------------

void NinjaMovementScript::Button_Fi_press() {
    if (!canFi || dashing || Checking) return;
    if (MainEventsLog* hub = MainEventsLog_script.get()) hub->FiCoolDownFill(FiCoolDown);
    // Separate routines, so the 0.3 s throw pose and the FiCoolDown wait run independently of each
    // other.
    StartRoutine(ThrowRoutine());
    StartRoutine(ThrowCooldownRoutine());
}

Routine NinjaMovementScript::ThrowRoutine() {
    canFi = false;
    // "Fing" is set only for a throw made in the air.
    SetAnimBool("Fing", !IsGrounded);
    SetAnimTrigger("Fi");
    FiTieuPool* pool = fiPool.get();
    // Without a pool or a free reference the animation, sound and cooldown still run; there is
    // just no projectile.
    GameObject* shuriken = pool ? (PlayerLooksRight ? pool->GetFiR() : pool->GetFiL()) : nullptr;
    if (shuriken) {
        if (GameObject* hand = FiPos.get())
            shuriken->transform().SetPosition(hand->transform().position());
        // One still flying is taken over: switching it off first restarts its
        // lifetime, or the new throw would vanish when the old one expires.
        if (shuriken->activeSelf()) shuriken->SetActive(false);
        shuriken->SetActive(true);
    }
    PlaySound(AudioSource_Fi);
    co_await WaitSeconds(0.3);
    SetAnimBool("Fing", false);
}

Routine NinjaMovementScript::ThrowCooldownRoutine() {
    co_await WaitSeconds(FiCoolDown);
    canFi = true;
}

// --- dash -----------------------------------------------------------------------

void NinjaMovementScript::Button_Dash_press() {
    const float now = Time::time();
    if (now < timeToDash || Checking) return;
    // The cooldown counts from the start of the dash, so it includes the 0.4 s the dash lasts.
    timeToDash = now + DashCoolDown;
    if (MainEventsLog* hub = MainEventsLog_script.get()) hub->DashCoolDownFill(DashCoolDown);
    StartRoutine(DashRoutine());
}

Routine NinjaMovementScript::DashRoutine() {
    Btn_Jump_bool = false;
    SetAnimBool("Dashing", true);
    SetAnimTrigger("Dash");
    dashing = true;
    // Reset for each dash; whatever has been counted by the end of the wait is reported to the hub
    // below.
    dashOk = 0;
    PlaySound(AudioSource_Dash);
    if (Rigidbody2D* rb = body()) {
        // Only the rotation bit is added here and removed at the end, which leaves the other
        // constraints alone.
        rb->SetConstraints(rb->constraints() | kFreezeRotation);
        rb->SetVelocity({0, 0});
    }
    Emit(JumpParticles_floor, 20);
    co_await WaitSeconds(0.4);
    // Fetched afresh after the wait rather than carried across it, since the body may be gone by
    // then.
    Rigidbody2D* rb = body();
    // Stops the sideways motion but keeps the vertical speed, so a fall continues.
    if (rb) rb->SetVelocity({0, rb->velocity().y});
    dashing = false;
    if (dashOk >= 1)
        if (MainEventsLog* hub = MainEventsLog_script.get()) hub->playerDashOk(dashOk);
    if (rb) rb->SetConstraints(rb->constraints() & ~kFreezeRotation);
    SetAnimBool("Dashing", false);
}

// --- disguise -------------------------------------------------------------------

void NinjaMovementScript::Button_Trans_press() {
    // The same button ends the disguise. This comes before the Freezz and Checking test, so those
    // states block starting it but not leaving it.
    if (isTransing) {
        EndTrans();
        return;
    }
    if (Freezz || Checking) return;
    StartTrans();
    timeCheckingAdd = 0;
}

void NinjaMovementScript::StartTrans() {
    const float now = Time::time();
    if (timeToTrans > now) return;
    const Vec2 at = transform().position().xy();
    if (EffectController* fx = EffectsOf(effectController)) fx->ToeTuyet(at);
    // EndTrans restores the speed from PlayerSpeedtg, so that field must hold the normal value.
    PlayerSpeed = PlayerSpeedTrans;
    if (GameObject* t = Transformer.get()) t->SetActive(true);
    if (GameObject* r = ninjaroot.get())
        if (auto* sr = r->GetComponent<SpriteRenderer>()) sr->SetEnabled(false);
    if (GameObject* trail = trainLine.get()) trail->SetActive(false);
    if (Rigidbody2D* rb = body()) {
        if (IsGrounded) rb->AddForce({0, forceUp}, ForceMode2D::Force);
        // A gripping ninja faces away from the wall, so this pushes it off.
        if (WallTouch) rb->AddForce({PlayerLooksRight ? 1000.0f : -1000.0f, 0}, ForceMode2D::Force);
    }
    gameObject()->SetLayer(kDisguisedLayer);
    isTransing = true;
    // Only the deadline is recorded here; ending the disguise takes a call to EndTrans.
    tgtrans = now + timeTrans;
    if (MainEventsLog* hub = MainEventsLog_script.get()) {
        hub->BienHinh(true);
        hub->Trans2CoolDownFill(timeTrans);
    }
}

void NinjaMovementScript::EndTrans() {
    // The cooldown counts from the end of the disguise. With TransCoolDown at 5, leaving at time
    // 20 allows the next one from 25.
    timeToTrans = Time::time() + TransCoolDown;
    if (EffectController* fx = EffectsOf(effectController))
        fx->ToeTuyet(transform().position().xy());
    PlayerSpeed = PlayerSpeedtg;
    if (GameObject* t = Transformer.get()) t->SetActive(false);
    if (GameObject* r = ninjaroot.get())
        if (auto* sr = r->GetComponent<SpriteRenderer>()) sr->SetEnabled(true);
    if (GameObject* trail = trainLine.get()) trail->SetActive(true);
    // The small hop is skipped while the ninja is frozen or buying a checkpoint.
    if (!Freezz && !Checking)
        if (Rigidbody2D* rb = body()) rb->AddForce({0, forceUp}, ForceMode2D::Force);
    gameObject()->SetLayer(kPlayerLayer);
    isTransing = false;
    if (MainEventsLog* hub = MainEventsLog_script.get()) {
        hub->BienHinh(false);
        hub->TransCoolDownFill(TransCoolDown);
    }
}

// --- shield ---------------------------------------------------------------------

void NinjaMovementScript::AnBV() {
    if (EffectController* fx = EffectsOf(effectController)) fx->BV(timeBV);
    // A second pickup restarts the time instead of adding to it: with timeBV at 5, pickups at 10
    // and 12 last until 17, not 20.
    tgbv = Time::time() + timeBV;
}

// --- paid checkpoint ------------------------------------------------------------

void NinjaMovementScript::Button_Check_press() {
    MainEventsLog* hub = MainEventsLog_script.get();
    if (!hub || !hub->enoughToCheck) return;
    // While set, this blocks throwing, dashing, jumping and starting a disguise. CheckHoldTimer
    // completes the purchase.
    Checking = true;
    SetAnimBool("Checking", true);
    hub->FiGPress(FiGCoolDown);
}

void NinjaMovementScript::Button_Check_release() {
    Checking = false;
    SetAnimBool("Checking", false);
    // Letting go early discards the progress, so a purchase needs one unbroken hold.
    timeCheckingAdd = 0;
    if (MainEventsLog* hub = MainEventsLog_script.get()) hub->FiGRelease();
}

void NinjaMovementScript::CheckHoldTimer() {
    if (!Checking) return;
    timeCheckingAdd += Time::deltaTime();
    // Completes once the sum reaches the limit: with timeForChecking at 1 and frames of 0.25 s,
    // the fourth call goes through.
    if (timeForChecking > timeCheckingAdd) return;
    timeCheckingAdd = 0;
    // Cleared on completion, so keeping the button held buys one checkpoint and another needs a
    // new press.
    Checking = false;
    SetAnimBool("Checking", false);
    EnterCheckPointCash(transform().position());
    if (MainEventsLog* hub = MainEventsLog_script.get()) hub->FiGRelease();
}

void NinjaMovementScript::EnterCheckPointCash(Vec3 p) {
    if (ParticleSystem* ps = CheckParticle.get()) {
        // Moved before it plays, so the burst appears at the new checkpoint.
        ps->transform().SetPosition(p);
        ps->Play();
    }
    PlaySound(checkAudio);
    ActiveCheckpoint = p;
    if (checkParticleInstance.valid())
        Scene::Instantiate(checkParticleInstance, transform().position(), Vec3{});
    if (EffectController* fx = EffectsOf(effectController)) {
        fx->EnterCP();
        fx->SumonBat(transform().position().xy());
    }
    // Reached once per completed hold, so an abandoned hold never gets to this call.
    if (MainEventsLog* hub = MainEventsLog_script.get()) hub->TruPhiCheck();
}

// --- relays ---------------------------------------------------------------------

void NinjaMovementScript::CritEnemy() {
    // Passes the event on; without an effect controller it does nothing.
    if (EffectController* fx = EffectsOf(effectController)) fx->Crit();
}

void NinjaMovementScript::FootStep() {
    if (MainEventsLog* hub = MainEventsLog_script.get()) hub->Step();
}

}  // namespace kv
