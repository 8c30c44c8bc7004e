// Direction and jump input: the on-screen buttons and the keyboard feed the
// same handlers, so both play identically.
#include "game/level/main_events_log.h"
#include "game/player/ninja_movement_script.h"
#include "platform/input.h"
#include "platform/particles.h"
#include "platform/physics.h"

namespace kv {

void NinjaMovementScript::Button_Left_press() {
    Btn_Left_bool = true;
    Btn_Right_bool = false;
}

void NinjaMovementScript::Button_Left_release() {
    Btn_Left_bool = false;
}

void NinjaMovementScript::Button_Right_press() {
    Btn_Left_bool = false;
    Btn_Right_bool = true;
}

void NinjaMovementScript::Button_Right_release() {
    Btn_Right_bool = false;
}

// Releasing jump never shortens a jump: the sustain runs out on its own.
void NinjaMovementScript::Button_Jump_release() {}

void NinjaMovementScript::ReadKeyboard() {
    // Actions, not keys: the bindings decide which keys and pad buttons these are.
    if (Input::GetActionDown(Action::Jump)) Button_Jump_press();
    if (Input::GetActionDown(Action::MoveLeft)) {
        Button_Left_press();
        heldRunKey_ = 'a';
    }
    if (Input::GetActionUp(Action::MoveLeft)) {
        Button_Left_release();
        if (heldRunKey_ == 'a') heldRunKey_ = 0;
    }
    if (Input::GetActionDown(Action::MoveRight)) {
        Button_Right_press();
        heldRunKey_ = 'd';
    }
    if (Input::GetActionUp(Action::MoveRight)) {
        Button_Right_release();
        if (heldRunKey_ == 'd') heldRunKey_ = 0;
    }
    ResumeHeldRunKey();
}

// A death, a board or a fade clears the run; a key held through it runs the
// ninja again as soon as the controls are back, without a fresh press.
void NinjaMovementScript::ResumeHeldRunKey() {
    if (!heldRunKey_ || Btn_Left_bool || Btn_Right_bool || isDieing) return;
    if (MainEventsLog* hub = MainEventsLog_script.get())
        if (GameObject* controls = hub->PlayCanvas.get();
            controls && !controls->activeInHierarchy())
            return;
    if (heldRunKey_ == 'a')
        Button_Left_press();
    else
        Button_Right_press();
}

void NinjaMovementScript::Button_Jump_press() {
    if (dashing || Freezz || Checking) return;
    JustPressedSpace = 2;
    Btn_Jump_bool = true;
    Rigidbody2D* rb = body();
    if (!rb) return;
    MainEventsLog* hub = MainEventsLog_script.get();

    const bool walkedOffEdge = DoubleJump && !WallTouch && j2 == 2;
    if (IsGrounded || walkedOffEdge) {
        DJ_available = true;
        PlaySound(AudioSource_Jump);
        if (hub) hub->playerJump();
        JumpForceCount = 0.02f;
        // Along the visual's up axis, so a jump from a slope leaves along its normal.
        rb->SetVelocity(Vec2{rb->velocity().x, 0} + Up(NinjaVisualRoot.get()) * JumpForce);
        Emit(JumpParticles_floor, 20);
        j2 = 0;
    } else if (DoubleJump && !WallTouch && DJ_available) {
        DJ_available = false;
        PlaySound(AudioSource_Jump);
        if (hub) hub->playerJump();
        JumpForceCount = 0.02f;
        rb->SetVelocity({rb->velocity().x, JumpForce});
        Emit(JumpParticles_doublejump, 10);
    }

    if ((WallTouch || walljump_count > 0) && !IsGrounded) WallJump(*rb);
}

void NinjaMovementScript::WallJump(Rigidbody2D& rb) {
    // Jumping straight off the wall: the slide-off grace window must not open
    // when this contact ends.
    if (walljump_count <= 0) NoNeedForSafeJump_bool = true;
    DJ_available = true;
    PlaySound(AudioSource_Jump);
    if (MainEventsLog* hub = MainEventsLog_script.get()) hub->playerJump();
    WallTouch = false;
    JumpForceCount = 0.02f;
    Emit(JumpParticles_wall, 20);
    rb.SetVelocity({0, 0});
    // While gripping the ninja faces away from the wall, so this pushes off it.
    rb.AddForce({JumpForce * (PlayerLooksRight ? 32.0f : -32.0f), 0}, ForceMode2D::Force);
}

}  // namespace kv
