// Contact handling: which touches count as ground, wall or ceiling, riding
// what the ninja stands on or grips, the slope and wall alignment forces, and
// the recovery of contacts whose begin event was missed.
#include <algorithm>
#include <cmath>

#include "game/player/ninja_movement_script.h"
#include "game/player/ninja_platform_root.h"
#include "platform/physics.h"
#include "platform/time.h"

namespace kv {
namespace {

// Takes in normals that point mostly down. The x bound 0.7225 is 0.85 squared, so (0.6, -0.8)
// passes (0.36), while a vertical wall's (1, 0) fails and stays available for wall handling.
bool CeilingLike(Vec2 n) {
    return n.y < 0.1f && n.x * n.x < 0.7225f;
}

Vec2 Rotate(Vec2 v, float rad) {
    const float c = std::cos(rad), s = std::sin(rad);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace

int NinjaMovementScript::CountIn(const std::vector<ObjectRef>& list, GameObject* o) {
    return static_cast<int>(
        std::count_if(list.begin(), list.end(), [o](const ObjectRef& r) { return r.get() == o; }));
}

// Drops a single entry even when the object is listed several times. The return value tells
// callers whether anything was removed, which they need before reading an empty list as "just
// left".
bool NinjaMovementScript::RemoveOne(std::vector<ObjectRef>& list, GameObject* o) {
    auto it =
        std::find_if(list.begin(), list.end(), [o](const ObjectRef& r) { return r.get() == o; });
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

// Both axes must lie in range, bounds included. The stay handler uses a looser test in which one
// axis is enough.
bool NinjaMovementScript::InGroundWindow(Vec2 n) const {
    return Ground_X_MIN <= n.x && n.x <= Ground_X_MAX && Ground_Y_MIN <= n.y && n.y <= Ground_Y_MAX;
}

void NinjaMovementScript::Detach() {
    transform().SetParent(nullptr, true);
}

// Detaching comes first so that moving the root does not drag along a ninja still parented to it
// from an earlier contact. With no root or no object, the ninja is simply left detached.
void NinjaMovementScript::AttachTo(GameObject* o) {
    Detach();
    NinjaPlatformRoot* root = NinjaPlatformRoot_.get();
    if (!root || !o) return;
    root->transform().SetPosition(o->transform().position());
    root->RootedTo = o;
    transform().SetParent(&root->transform(), true);
}

// A positive n.x means the wall is on the left, so the ninja turns right, away from it. A dash
// keeps its facing, but the grip particles start either way.
void NinjaMovementScript::TurnFromWall(Vec2 n) {
    if (!dashing) {
        if (n.x > 0)
            FaceRight();
        else
            FaceLeft();
    }
    SetWallGripRate(static_cast<float>(WallGripEmissionRate));
}

void NinjaMovementScript::OnCollisionEnter2D(const Collision2D& c) {
    GameObject* other = c.gameObject;
    if (!other) return;
    // A deadly prop kills first. A ninja that just died has been lifted out
    // of the level, so this touch must not make the prop its ground or wall.
    const bool wasDying = isDieing;
    if (other->CompareTag("Trap"))
        NinjaBiTrapDam();
    else if (other->CompareTag("KillZone"))
        NinjaDiesKillZone();
    if (!wasDying && isDieing) return;
    Rigidbody2D* rb = body();
    if (!rb) return;
    if (!IsGrounded) {
        const Vec2 v = rb->velocity();
        const bool steering = Btn_Left_bool || Btn_Right_bool;
        // The tiny downward speed lets the wall branch below, which requires falling, accept a
        // ninja that hit the wall while rising. Without a run button only a quarter of the
        // sideways speed survives: 8 becomes 2.
        rb->SetVelocity({steering ? v.x : 0.25f * v.x, -0.01f});
    }
    // These counters tell FixedUpdate that contact is alive: they hold off its contact watchdog
    // and its air righting.
    CollisionStayCounter += 1;
    CollisionBugThreshold = 0;
    UpInTheAir_Counter = 0;

    for (const ContactPoint2D& p : c.contacts) {
        const Vec2 n = p.normal;
        if (CeilingLike(n)) {
            // Ends the jump sustain in FixedUpdate, which would otherwise keep resetting the
            // upward speed against the ceiling.
            JumpForceCount = 0;
            continue;
        }
        if (InGroundWindow(n)) {
            // An object is listed once here however many contact points it brings, so the attach
            // and the press force happen once.
            if (CountIn(GroundedToObjectsList, other) == 0) {
                DJ_available = false;
                GroundedToObjectsList.push_back(other);
                AttachTo(other);
                IsGrounded = true;
                j2 = 2;
                rb->AddForce(n * -300.0f, ForceMode2D::Force);
                if (WallTouch) {
                    SetWallGripRate(0);
                    FixStateTimer = 0;
                }
            }
        } else if (rb->velocity().y < 0 && !IsGrounded) {
            // Zero speed also makes the falling test fail for the remaining points of this event.
            rb->SetVelocity({0, 0});
            if (CountIn(WalledToObjectsList, other) == 0) {
                DJ_available = false;
                WalledToObjectsList.push_back(other);
                AttachTo(other);
                WallTouch = true;
                TurnFromWall(n);
            }
        }
    }
}

void NinjaMovementScript::OnCollisionStay2D(const Collision2D& c) {
    GameObject* other = c.gameObject;
    Rigidbody2D* rb = body();
    if (!other || !rb) return;
    UpInTheAir_Counter = 0;
    CollisionStayCounter += 1;
    const float dt = Time::deltaTime();

    if (IsGrounded) {
        Vec2 s{0, 0};  // summed over the whole event, as the slope estimate
        for (const ContactPoint2D& p : c.contacts) {
            const int k = CountIn(GroundedToObjectsList, other);
            // Touches on objects not listed as ground, such as a wall brushed while standing, add
            // no force here.
            if (k < 1) continue;
            // With one list entry, two points of normal (0, 1) give s = (0, 1) and then (0, 2), so
            // a later point acts with a longer vector.
            s += p.normal * static_cast<float>(k);
            s = s / static_cast<float>(k);
            const bool inWindow = (Ground_X_MIN <= s.x && s.x <= Ground_X_MAX) ||
                                  (Ground_Y_MIN <= s.y && s.y <= Ground_Y_MAX);
            if (inWindow) {
                rb->AddTorque(SignedAngle(s, Up(nullptr)) * 1000 * dt, ForceMode2D::Force);
                rb->AddForce(s * -300.0f, ForceMode2D::Force);
            } else {
                // Outside the window on both axes, the force points away from the surface instead
                // of into it.
                rb->AddForce(s * 100.0f, ForceMode2D::Force);
            }
        }
    } else if (WallTouch) {
        for (const ContactPoint2D& p : c.contacts) {
            const int k = CountIn(WalledToObjectsList, other);
            if (k == 0) continue;
            // Averaging one normal over its k matching entries gives the normal back.
            const Vec2 s = p.normal;
            // After TurnFromWall the ninja faces away from the wall, so holding the run button on
            // the facing side means leaving, and the force that keeps it on the wall is dropped.
            const bool push =
                (!PlayerLooksRight && !Btn_Left_bool) || (PlayerLooksRight && !Btn_Right_bool);
            const bool wall = !(Ground_X_MIN <= s.x && s.x <= Ground_X_MAX) &&
                              !(Ground_Y_MIN <= s.y && s.y <= Ground_Y_MAX);
            if (wall) {
                if (push) rb->AddForce(s * -100.0f, ForceMode2D::Force);
                // The reference is the up direction turned 1.35 rad, about 77 degrees. With up at
                // (0, 1) and facing right it is roughly (0.98, 0.22), some 13 degrees off the
                // normal (1, 0) of a wall on the left.
                const Vec2 w = Rotate(Up(nullptr), PlayerLooksRight ? -1.35f : 1.35f);
                rb->AddTorque(SignedAngle(s, w) * 450 * dt, ForceMode2D::Force);
            } else if (push) {
                rb->AddForce(s * 100.0f, ForceMode2D::Force);
            }
        }
    } else {
        RecoverContacts(c, *rb);
    }
}

// Reached only from stay events while neither grounded nor walled. The first four such events only
// count; from the fifth on, each one tries to classify its points until one fits. Entries are
// added per contact point without a duplicate check, so an object can be listed more than once.
void NinjaMovementScript::RecoverContacts(const Collision2D& c, Rigidbody2D& rb) {
    FixStateTimer += 1;
    if (FixStateTimer < 5) return;
    GameObject* other = c.gameObject;
    for (const ContactPoint2D& p : c.contacts) {
        const Vec2 n = p.normal;
        if (CeilingLike(n)) {
            JumpForceCount = 0;
        } else if (InGroundWindow(n)) {
            FixStateTimer = 0;
            DJ_available = false;
            GroundedToObjectsList.push_back(other);
            IsGrounded = true;
        } else if (rb.velocity().y < 0) {
            FixStateTimer = 0;
            DJ_available = false;
            WalledToObjectsList.push_back(other);
            WallTouch = true;
            AttachTo(other);
            TurnFromWall(n);
        }
    }
}

void NinjaMovementScript::OnCollisionExit2D(const Collision2D& c) {
    CollisionStayCounter = 0;
    GameObject* other = c.gameObject;
    for (size_t i = 0; i < c.contacts.size(); ++i) {
        // State changes only when the last entry goes, so stepping off one of two touching floors
        // keeps the ninja grounded. The removal test must come first, or leaving an unlisted
        // object would reset the state too.
        if (RemoveOne(GroundedToObjectsList, other) && GroundedToObjectsList.empty()) {
            DJ_available = true;
            IsGrounded = false;
            Detach();
            FixStateTimer = 0;
        }
        if (RemoveOne(WalledToObjectsList, other) && WalledToObjectsList.empty()) {
            // Opens a 0.16 second window that Update counts down. NoNeedForSafeJump_bool
            // suppresses it for one departure and is then cleared.
            if (!NoNeedForSafeJump_bool) walljump_count = 0.16f;
            NoNeedForSafeJump_bool = false;
            DJ_available = true;
            Detach();
            WallTouch = false;
            SetWallGripRate(0);
            FixStateTimer = 0;
        }
    }
}

}  // namespace kv
