// The grenade thrower's aiming and throw: a trajectory predictor on its own
// object searches the smallest launch speed (steps of 0.5, at most 12) whose
// predicted landing reaches the ninja, under the world's gravity / 11 for a
// throw to the left and / 9 to the right; the grenade templates fly at the
// same gravity scales, so they land where the search said.
#include <cmath>

#include "game/enemies/linh_nem_bom.h"
#include "game/enemies/ranged_common.h"
#include "platform/animation.h"
#include "platform/physics.h"
#include "platform/time.h"
#include "platform/trajectory.h"

namespace kv {
namespace {

constexpr float kForceStep = 0.5f;
constexpr float kMaxForce = 12;
constexpr float kLeftDivisor = 11, kRightDivisor = 9;
/// The ninja must be at least this far from the hand (and below kMaxY).
constexpr float kHandGap = 1;
constexpr float kMaxY = 15;
// What a grenade meets in flight: solids, the ninja and other enemies.
constexpr int kPredictionMask = (1 << 0) | (1 << 8) | (1 << 9) | (1 << 10) | (1 << 11);

Vec2 RightOf(const Transform& t) {
    const float a = t.eulerAngles().z * Mathf::PI / 180.0f;
    return {std::cos(a), std::sin(a)};
}

}  // namespace

void LinhNemBom::StartThrowing() {
    auto* tp = GetComponent<TrajectoryPredictor>();
    if (!tp) tp = gameObject()->AddComponent<TrajectoryPredictor>();
    if (tp) {
        tp->predictionType = PredictionType::Prediction2D;
        tp->accuracy = 0.95f;
        tp->iterationLimit = 150;
        tp->lineWidth = 0.025f;
        tp->drawDebugOnPrediction = false;
        tp->layerMask = kPredictionMask;
    }
    const float hand = startPoint->transform().position().x;
    xMax = outL->transform().position().x;
    // A range on the wrong side of the hand would never throw (the search
    // needs xMax beyond the hand): say so once.
    if (nhinTrai ? !(xMax < hand) : !(hand < xMax))
        enemies::ReportOnce(gameObject(),
                            "outL is on the wrong side of startPoint for a throw to the " +
                                std::string(nhinTrai ? "left" : "right") + "; it never throws");
    if (!std::isfinite(gocban)) gocban = 45;
    startPoint->transform().SetEulerAngles({0, 0, nhinTrai ? 180 - gocban : gocban});
}

void LinhNemBom::ThrowStep() {
    const GameObject* ninja = player.get();
    GameObject* hand = startPoint.get();
    if (!ninja || !hand) return;
    const Vec3 n = ninja->transform().position();
    const float hx = hand->transform().position().x;
    const bool inRange =
        nhinTrai ? (xMax < n.x && n.x < hx - kHandGap) : (hx - kHandGap < n.x && n.x < xMax);
    if (!inRange || !(n.y < kMaxY)) return;
    const float now = Time::time();
    if (!(now > nemTime + nemDelay)) return;
    if (Animator* a = anim.get()) a->SetTrigger("Nem");
    nemTime = now;
}

void LinhNemBom::Nem() {
    if (EnemyDead || broken_) return;
    GameObject* hand = startPoint.get();
    const GameObject* ninja = player.get();
    auto* tp = GetComponent<TrajectoryPredictor>();
    if (!hand || !ninja || !tp) return;
    const Vec2 from = hand->transform().position().xy();
    const Vec2 dir = RightOf(hand->transform());
    const float px = ninja->transform().position().x;
    force = 0;
    float landing = from.x;
    if (nhinTrai && xMax < from.x) {
        const Vec2 g = Physics2D::gravity() * (1.0f / kLeftDivisor);
        do {
            if (landing <= px || force >= kMaxForce) break;
            force += kForceStep;
            landing = tp->Predict2D(from, dir * force, g).point.x;
        } while (landing > xMax);
    } else if (!nhinTrai && from.x < xMax) {
        const Vec2 g = Physics2D::gravity() * (1.0f / kRightDivisor);
        do {
            if (landing >= px || force >= kMaxForce) break;
            force += kForceStep;
            landing = tp->Predict2D(from, dir * force, g).point.x;
        } while (landing < xMax);
    }
    const TemplateRef& bomb = nhinTrai ? quaBomTrai : quaBomPhai;
    GameObject* g = bomb.valid() ? Scene::Instantiate(bomb, {from.x, from.y, 0}) : nullptr;
    if (!g) {
        enemies::ReportOnce(gameObject(), "grenade template '" + bomb.name + "' cannot be made");
        return;
    }
    // The grenade leaves the thrower's own hand: it must not blow on him.
    for (Collider2D* mine : gameObject()->GetComponentsInChildren<Collider2D>(true))
        for (Collider2D* its : g->GetComponentsInChildren<Collider2D>(true))
            Physics2D::IgnoreCollision(mine, its);
    if (Rigidbody2D* rb = g->GetComponent<Rigidbody2D>()) rb->SetVelocity(dir * force);
}

}  // namespace kv
