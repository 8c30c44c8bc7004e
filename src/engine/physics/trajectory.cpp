// Trajectory prediction on the Box2D world: a fixed-step ballistic path with
// a segment ray cast between successive points.
#include "platform/trajectory.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/physics/physics_system.h"
#include "platform/log.h"
#include "platform/reflect.h"

namespace kv {
namespace {

using physics::ColliderRec;
using physics::PhysicsSystem;

// These bound the time between path points: accuracy 0 or less gives the slowest step, accuracy 1
// or more the finest.
constexpr float kSlowestStep = 1.0f;
constexpr float kFinestStep = 0.001f;
constexpr float kDefaultPhysicsStep = 0.02f;
// Box2D refuses rays of no length; a path that stands still casts nothing.
constexpr float kShortestSegment2 = 1e-12f;

bool Finite(Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

// Walks the parent chain starting at `obj` itself, so an object counts as under itself. A null
// `obj` is under nothing.
bool Under(const GameObject* obj, const GameObject* root) {
    for (const Transform* t = obj ? &obj->transform() : nullptr; t; t = t->parent())
        if (t->gameObject() == root) return true;
    return false;
}

// Nearest accepted fixture along one segment.
struct SegmentCast : b2RayCastCallback {
    // Must be set before the cast, since ReportFixture reads it without a check; `ignore` may stay
    // null.
    const TrajectorySettings* settings = nullptr;
    const GameObject* ignore = nullptr;
    ColliderRec* best = nullptr;
    b2Vec2 point{0, 0}, normal{0, 0};
    // Starts above the 0..1 range that Box2D reports, so the first accepted fixture becomes the
    // best one.
    float fraction = 2;

    // Box2D reports fixtures in no particular order. Returning -1 skips a fixture and leaves the
    // ray whole; returning the fraction cuts the ray there, so the search goes on only for hits at
    // least as near.
    float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float frac) override {
        auto* rec = reinterpret_cast<ColliderRec*>(f->GetUserData().pointer);
        if (!rec || !rec->col) return -1;
        if (f->IsSensor() && !settings->hitTriggers) return -1;
        const GameObject* obj = rec->col->gameObject();
        // Masking with 31 keeps the shift within the word, and the unsigned cast keeps a negative
        // mask from shifting in sign bits. Layer 3 with mask 8 passes, because 8 >> 3 leaves bit 0
        // set.
        if (!((static_cast<uint32_t>(settings->layerMask) >> (obj->layer() & 31)) & 1u)) return -1;
        if (ignore && Under(obj, ignore)) return -1;
        // Equal fractions go to the collider created first, as for every query.
        if (frac < fraction || (frac == fraction && best && rec->seq < best->seq)) {
            best = rec;
            point = p;
            normal = n;
            fraction = frac;
        }
        return frac;
    }
};

struct Stepping {
    float sub = kDefaultPhysicsStep;  // one integration step
    int subSteps = 1;                 // integration steps per point
};

// Long steps are whole physics steps so the points are the body's own.
Stepping SteppingFor(float accuracy) {
    // std::clamp would let a NaN through to the rounding below, so an accuracy that is not finite
    // gets a fixed value.
    if (!std::isfinite(accuracy)) accuracy = 0.95f;
    const float raw = std::clamp((1.0f - accuracy) * kSlowestStep, kFinestStep, kSlowestStep);
    const PhysicsSystem* physics = physics::CurrentPhysics();
    const float dt = physics && physics->fixedDt() > 0 ? physics->fixedDt() : kDefaultPhysicsStep;
    // The small tolerance keeps a step that equals the physics step except for float rounding on
    // the whole-step branch. Accuracy 0.99 with a 0.02 physics step gives 0.01, which is used as
    // it is.
    if (raw < dt - 1e-4f) return {raw, 1};
    // Accuracy 0.95 asks for 0.05; with a 0.02 physics step that is 2.5 steps, rounded to 3, so
    // points lie 0.06 apart.
    return {dt, std::max(1, static_cast<int>(std::lround(raw / dt)))};
}

}  // namespace

// Gives the spacing really used, after rounding to physics steps, which can differ from what the
// accuracy asked for.
float TrajectoryStepTime(float accuracy) {
    const Stepping s = SteppingFor(accuracy);
    return s.sub * static_cast<float>(s.subSteps);
}

TrajectoryHit PredictTrajectory2D(const TrajectorySettings& settings, Vec2 start, Vec2 velocity,
                                  Vec2 gravity, float drag, std::vector<Vec2>* path,
                                  const GameObject* ignore) {
    TrajectoryHit out;
    out.point = start;
    // Cleared ahead of the input check, so a rejected call leaves an empty path and not the
    // previous one.
    if (path) path->clear();
    if (!Finite(start) || !Finite(velocity) || !Finite(gravity) || !std::isfinite(drag)) {
        out.rejected = true;
        return out;
    }
    // The start is point zero, so a path that hits nothing ends up with one point more than the
    // steps taken.
    if (path) path->push_back(start);
    // Without a current physics system the path is still computed, but nothing can be hit.
    PhysicsSystem* physics = physics::CurrentPhysics();
    const Stepping st = SteppingFor(settings.accuracy);
    const float h = st.sub * static_cast<float>(st.subSteps);
    // The body's integration: velocity from gravity, then damping, then the
    // position from the new velocity.
    const float damping = 1.0f / (1.0f + st.sub * std::max(0.0f, drag));
    const int limit = std::max(0, settings.iterationLimit);
    Vec2 p = start, v = velocity;
    for (int i = 0; i < limit; ++i) {
        Vec2 next = p;
        for (int k = 0; k < st.subSteps; ++k) {
            v += gravity * st.sub;
            v *= damping;
            next += v * st.sub;
        }
        out.steps = i + 1;
        if (physics && (next - p).SqrLength() > kShortestSegment2) {
            SegmentCast cast;
            cast.settings = &settings;
            cast.ignore = ignore;
            // One ray spans all the substeps of this point, as a straight line from the previous
            // point to the new one.
            physics->b2world().RayCast(&cast, {p.x, p.y}, {next.x, next.y});
            if (cast.best) {
                out.hit = true;
                out.point = {cast.point.x, cast.point.y};
                out.normal = {cast.normal.x, cast.normal.y};
                out.collider = cast.best->col;
                // The fraction places the hit inside the current step: with h = 0.06, a hit
                // halfway along the third segment (i = 2) gives 0.06 * 2.5 = 0.15.
                out.time = h * (static_cast<float>(i) + cast.fraction);
                if (path) path->push_back(out.point);
                return out;
            }
        }
        p = next;
        out.point = p;
        out.time = h * static_cast<float>(i + 1);
        if (path) path->push_back(p);
    }
    return out;
}

// The result is kept in `last_` and returned by reference, so the next prediction overwrites what
// the caller sees. Passing the own object as `ignore` keeps its colliders, and those of its
// children, from stopping the path.
const TrajectoryHit& TrajectoryPredictor::Predict2D(Vec2 start, Vec2 velocity, Vec2 gravity,
                                                    float drag) {
    if (predictionType != PredictionType::Prediction2D && !warned3D_) {
        warned3D_ = true;
        LogError("TrajectoryPredictor on '" + gameObject()->name() +
                 "': only 2D prediction exists; predicting in 2D");
    }
    TrajectorySettings s;
    s.accuracy = accuracy;
    s.iterationLimit = iterationLimit;
    s.layerMask = layerMask;
    s.hitTriggers = hitTriggers;
    last_ = PredictTrajectory2D(s, start, velocity, gravity, drag,
                                drawDebugOnPrediction ? &path_ : nullptr, gameObject());
    // Drops the path of an earlier call made while drawing was on, so it cannot outlive the
    // switch.
    if (!drawDebugOnPrediction) path_.clear();
    if (last_.rejected && !warnedBad_) {
        warnedBad_ = true;
        LogError("TrajectoryPredictor on '" + gameObject()->name() +
                 "': start, velocity, gravity or drag is not a finite number; nothing predicted");
    }
    return last_;
}

void TrajectoryPredictor::Reflect(ClassBuilder& b) {
    b.field("predictionType", &TrajectoryPredictor::predictionType,
            {"Prediction2D", "Prediction3D"})
        .field("accuracy", &TrajectoryPredictor::accuracy)
        .field("iterationLimit", &TrajectoryPredictor::iterationLimit)
        .field("lineWidth", &TrajectoryPredictor::lineWidth)
        .field("drawDebugOnPrediction", &TrajectoryPredictor::drawDebugOnPrediction)
        .field("layerMask", &TrajectoryPredictor::layerMask)
        .field("hitTriggers", &TrajectoryPredictor::hitTriggers);
}

KV_COMPONENT(TrajectoryPredictor);

}  // namespace kv
