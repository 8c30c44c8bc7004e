/*
 * Throws a rigid body at a set angle and speed and records where the flight should end. Awake
 * creates the predictor that each Launch reuses, and Launch gives it the same velocity the body
 * receives.
 */
#include "game/boss/jump_boss.h"

#include <cmath>

#include "platform/input.h"
#include "platform/physics.h"
#include "platform/trajectory.h"

namespace kv {

void jumpboss::Awake() {
    TrajectoryPredictor* p = gameObject()->AddComponent<TrajectoryPredictor>();
    p->predictionType = PredictionType::Prediction2D;
    p->drawDebugOnPrediction = false;
    p->accuracy = 0.99f;
    p->lineWidth = 0.025f;
    p->iterationLimit = 300;
    predictor_ = p;
}

void jumpboss::Update() {
    if (Input::GetKeyDown("t")) Launch();
}

void jumpboss::Launch() {
    Rigidbody2D* rb = GetComponent<Rigidbody2D>();
    if (!rb) return;
    rb->SetVelocity({0, 0});
    const GameObject* t = target.get();
    const bool left = t && t->transform().position().x < transform().position().x;
    // Subtracting from 180 mirrors the throw about the vertical: 45 becomes 135, which flips the
    // horizontal speed and keeps the upward one.
    const float angle = left ? 180 - gocban : gocban;
    if (GameObject* d = dir.get()) d->transform().SetEulerAngles({0, 0, angle});
    const float rad = angle * Mathf::PI / 180;
    const Vec2 v = Vec2{std::cos(rad), std::sin(rad)} * force;
    rb->SetVelocity(v);
    if (TrajectoryPredictor* p = predictor_.get()) {
        // Every layer but the object's own is tested, so the predicted path does not end on the
        // launcher itself.
        p->layerMask = ~(1 << gameObject()->layer());
        // The body falls by gravity times its gravityScale, so the prediction must use the same
        // product.
        predictedLanding =
            p->Predict2D(transform().position().xy(), v, Physics2D::gravity() * rb->gravityScale)
                .point;
    }
}

void jumpboss::Reflect(ClassBuilder& b) {
    b.field("dir", &jumpboss::dir)
        .field("target", &jumpboss::target)
        .field("gocban", &jumpboss::gocban)
        .field("force", &jumpboss::force)
        .field("minfoce", &jumpboss::minfoce)
        .field("maxforce", &jumpboss::maxforce)
        .field("minstep", &jumpboss::minstep)
        .field("maxstep", &jumpboss::maxstep)
        .field("predictedLanding", &jumpboss::predictedLanding)
        .handler("Launch", &jumpboss::Launch);
}

KV_COMPONENT(jumpboss);

}  // namespace kv
