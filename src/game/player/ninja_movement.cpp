// Frame and physics-step work: input, camera-target easing, the run, the dash
// travel, gravity, wall slide, air righting, jump sustain and the contact
// watchdog.
#include <cmath>

#include "game/player/ninja_movement_script.h"
#include "platform/animation.h"
#include "platform/audio.h"
#include "platform/physics.h"
#include "platform/time.h"

namespace kv {

void NinjaMovementScript::Update() {
    ReadKeyboard();
    const float dt = Time::deltaTime();
    // Stops just below zero, so the value does not keep falling while no window is open.
    if (walljump_count >= 0) walljump_count -= dt;

    if (GameObject* t = camTarget.get()) {
        const Vec3 goal =
            isDieing ? Vec3{} : (PlayerLooksRight ? camTargetStartPos : camTargetStartIventPos);
        // Each frame covers a fraction of the remaining distance, so the target slows as it nears
        // the goal: a rate of 1 at 0.02 seconds per frame moves it 2 percent of the way.
        t->transform().SetLocalPosition(
            Lerp(t->transform().localPosition(), goal, timeToMoveTarget * dt));
    }

    // The flag makes the slide sound start once per slide instead of every frame, and stop once
    // when the wall is left or the ground reached.
    if (WallTouch && !IsGrounded) {
        if (!dangphattiengtreo) {
            PlaySound(AudioSource_Wall);
            dangphattiengtreo = true;
        }
    } else if (dangphattiengtreo) {
        dangphattiengtreo = false;
        if (AudioSource* s = AudioSource_Wall.get()) s->Stop();
    }

    CheckHoldTimer();
}

void NinjaMovementScript::FixedUpdate() {
    Rigidbody2D* rb = body();
    if (!rb) return;
    const float dt = Time::deltaTime();

    // A trap hold or a running check skips all movement and the contact watchdog; the animator,
    // shield, disguise and death handling below still run.
    if (!Freezz && !Checking) {
        if (dashing)
            DashTravel(*rb);
        else
            HorizontalControl(*rb);

        // Standing needs no gravity because the contact handlers press the ninja onto its surface.
        // Touching a wall as well brings gravity back.
        const float wantGravity = dashing || (IsGrounded && !WallTouch) ? 0.0f : gravityScalef;
        if (rb->gravityScale != wantGravity) rb->SetGravityScale(wantGravity);

        // Slides at a fixed 1 percent of gravity: -9.81 gives about -0.1 units per second. The
        // jump block below runs later, so it can override this.
        if (!IsGrounded && WallTouch)
            rb->SetVelocity({rb->velocity().x, Physics2D::gravity().y * 0.01f});

        UpInTheAir_Counter += 1;
        // Contact events zero the counter, so righting starts only after several steps without any
        // touch.
        if (UpInTheAir_Counter >= 6 && !IsGrounded && !WallTouch)
            rb->AddTorque(SignedAngle({0, 1}, Up(nullptr)) * 400 * dt, ForceMode2D::Force);

        if (Btn_Jump_bool && JumpForceCount > 0) {
            rb->SetVelocity({rb->velocity().x, JumpForce});
            // The budget shrinks by a tenth of real time: at 0.02 seconds per step it loses 0.002,
            // so a budget of 0.02 lasts about ten steps.
            JumpForceCount -= 0.1f * dt;
        }

        if (CollisionStayCounter != 0)
            CollisionStayCounter = 0;
        else
            CollisionBugThreshold += 1;
        if (CollisionBugThreshold >= 5 && (IsGrounded || WallTouch)) {
            // Contacts the physics never ended (a destroyed or teleported
            // object) must not leave the ninja glued or gravity-free.
            DJ_available = true;
            IsGrounded = false;
            WallTouch = false;
            Detach();
            GroundedToObjectsList.clear();
            WalledToObjectsList.clear();
            SetWallGripRate(0);
            FixStateTimer = 0;
            // Makes the next step count as touched, so counting starts again one step later.
            CollisionStayCounter = 1;
            CollisionBugThreshold = 0;
        }
    }

    UpdateAnimator(*rb);
    BVed = tgbv >= Time::time();
    if (isTransing && tgtrans < Time::time()) EndTrans();

    // Out of play the ninja waits where its death lifted it: the rebirth
    // board may stay up for any time, and falling would bring it back into
    // view (and onto whatever lies below).
    if (isDieing) {
        rb->SetVelocity({0, 0});
        if (rb->gravityScale != 0) rb->SetGravityScale(0);
    }
}

// Turning round or starting from rest jumps straight to maxVelocity, then a force keeps the run
// going. On a wall there is no turn or jump in speed, and in disguise only the force acts. With
// both buttons held nothing changes; with none, sideways speed is cut and stoping arms the next
// quick start.
void NinjaMovementScript::HorizontalControl(Rigidbody2D& rb) {
    const float dt = Time::deltaTime();
    const Vec2 right = Right(NinjaVisualRoot.get());
    if (Btn_Left_bool && !Btn_Right_bool) {
        if (PlayerLooksRight && !WallTouch) {
            FaceLeft();
            if (!isTransing) rb.SetVelocity({-maxVelocity, rb.velocity().y});
        }
        if (stoping && !WallTouch) {
            stoping = false;
            if (!isTransing) rb.SetVelocity({-maxVelocity, rb.velocity().y});
        }
        rb.AddForce(right * (-PlayerSpeed) * dt, ForceMode2D::Force);
    } else if (Btn_Right_bool && !Btn_Left_bool) {
        if (!PlayerLooksRight && !WallTouch) {
            FaceRight();
            if (!isTransing) rb.SetVelocity({maxVelocity, rb.velocity().y});
        }
        if (stoping && !WallTouch) {
            stoping = false;
            if (!isTransing) rb.SetVelocity({maxVelocity, rb.velocity().y});
        }
        rb.AddForce(right * PlayerSpeed * dt, ForceMode2D::Force);
    } else if (!Btn_Left_bool && !Btn_Right_bool) {
        rb.SetVelocity({0, rb.velocity().y});
        stoping = true;
    }
}

// Moves the position directly, with velocity held at zero so physics adds no motion of its own.
void NinjaMovementScript::DashTravel(Rigidbody2D& rb) {
    rb.SetVelocity({0, 0});
    const Vec2 here = transform().position().xy();
    if (GameObject* target = dashPos.get()) {
        const Vec2 goal = target->transform().position().xy();
        const Vec2 to = goal - here;
        const float dist = to.Length();
        // The distance test also guards the division below. The ray looks 1 unit ahead and halts
        // travel when something on dashLayer is in the way.
        if (dist > 0 && !Physics2D::Raycast(here, to, 1, dashLayer)) {
            const float reach = dashSpeed * Time::deltaTime();
            // Clamped so the dash never overshoots: with a reach of 0.8, a goal 0.5 away is hit
            // exactly, and one 4 away is approached by a fifth.
            const Vec2 next = dist <= reach ? goal : here + to * (reach / dist);
            transform().SetPosition({next.x, next.y, transform().position().z});
        }
    }
    // Sent every dash step around the new position, even when travel was blocked, so receivers can
    // get it repeatedly during one dash.
    for (Collider2D* c :
         Physics2D::OverlapCircleAll(transform().position().xy(), 1.1f, Physics2D::kAllLayers))
        c->gameObject()->SendMessage("DashOver", {}, SendOptions::DontRequireReceiver);
}

void NinjaMovementScript::UpdateAnimator(Rigidbody2D& rb) {
    Animator* a = AnimatorController.get();
    const Vec2 v = rb.velocity();
    float horizontal;
    // Counts down even without an animator, which is why the null test comes afterwards.
    if (JustPressedSpace >= 1) {
        JustPressedSpace -= 1;
        horizontal = 0;
    } else {
        // Uses the squared length of the whole velocity, vertical part included: (3, 4) gives 100.
        horizontal = 4 * v.SqrLength();
    }
    if (!a) return;
    a->SetFloat("HorizontalSpeed", horizontal);
    a->SetFloat("VerticalSpeed", !Btn_Jump_bool && IsGrounded ? 0.0f : v.y);
    a->SetBool("Grounded", IsGrounded);
    a->SetBool("Walled", WallTouch);
}

}  // namespace kv
