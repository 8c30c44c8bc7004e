#pragma once
// Ballistic trajectory prediction: where does a thrown body first meet a
// collider? The path is stepped at a fixed time step with the same
// integration the physics uses for a body (velocity first, then position,
// drag as a per-step damping), and a ray is cast between successive points
// against a layer mask; the first ray that hits ends the prediction.
//
// The step follows the accuracy: (1 - accuracy) x 1 s. A step longer than
// the physics step (0.02 s) is rounded to a whole number of physics steps
// and integrated one physics step at a time, so the points stepped are the
// very points a body launched the same way flies through, and it lands
// where the prediction said (up to its own radius). At accuracy 0.95 the
// step is 0.06 s: 150 steps look 9 s ahead.
//
// Two ways in:
// - PredictTrajectory2D: a free function for any caller (bosses, tools).
// - TrajectoryPredictor: a component a thrower adds to its own object; it
//   keeps its settings as fields, remembers the last path and ignores the
//   colliders of its own object.
#include <vector>

#include "platform/math.h"
#include "platform/physics.h"
#include "platform/scene.h"

namespace kv {

class ClassBuilder;

enum class PredictionType : int { Prediction2D, Prediction3D };

struct TrajectorySettings {
    /// 0..1: the step is (1 - accuracy) x 1 s, at least 1 ms, at most 1 s.
    float accuracy = 0.95f;
    /// Most steps stepped (and rays cast) per prediction.
    int iterationLimit = 150;
    /// Layers the rays can hit.
    int layerMask = Physics2D::kDefaultRaycastLayers;
    /// Triggers (pickups, zones) do not stop a thrown body, so by default
    /// they do not stop its prediction either.
    bool hitTriggers = false;
};

struct TrajectoryHit {
    bool hit = false;
    /// The first point where the path meets a collider; without a hit, the
    /// last point stepped.
    Vec2 point;
    /// Surface normal at the hit, facing the incoming path.
    Vec2 normal;
    /// The collider met (valid until the end of the frame), or null.
    Collider2D* collider = nullptr;
    /// Seconds of flight from the start to the hit (or the last point).
    float time = 0;
    /// Steps taken (rays cast).
    int steps = 0;
    /// The input was not finite (nothing was cast).
    bool rejected = false;
};

/// Length of one prediction step for an accuracy (after the rounding to
/// whole physics steps).
float TrajectoryStepTime(float accuracy);

/// Predicts the flight of a point mass from `start` with `velocity` under
/// `gravity` (already scaled for the body) and linear `drag`. Colliders on
/// `ignore` (and its children) are skipped. When `path` is given it receives
/// every point stepped, from the start to the hit. Non-finite input casts
/// nothing and returns a rejected result (the component form reports it).
TrajectoryHit PredictTrajectory2D(const TrajectorySettings& settings, Vec2 start, Vec2 velocity,
                                  Vec2 gravity, float drag = 0, std::vector<Vec2>* path = nullptr,
                                  const GameObject* ignore = nullptr);

/// The component form. A thrower adds one to its own object at creation.
class TrajectoryPredictor : public Component {
public:
    PredictionType predictionType = PredictionType::Prediction2D;
    float accuracy = 0.95f;
    int iterationLimit = 150;
    /// Width of the path line for a debug overlay.
    float lineWidth = 0.025f;
    /// Keep the stepped points of every prediction in path() (a debug
    /// overlay or a tool draws them); off keeps only the result.
    bool drawDebugOnPrediction = false;
    int layerMask = Physics2D::kDefaultRaycastLayers;
    bool hitTriggers = false;

    /// Predicts from `start`; the result is also kept in lastHit(). Bad
    /// (non-finite) input is reported once per predictor.
    /// Only 2D prediction exists: a 3D setting is reported once and
    /// predicted in 2D.
    const TrajectoryHit& Predict2D(Vec2 start, Vec2 velocity, Vec2 gravity, float drag = 0);
    /// x, y of the last hit point (or last point stepped).
    Vec2 hitPoint() const { return last_.point; }
    const TrajectoryHit& lastHit() const { return last_; }
    /// Points of the last prediction when drawDebugOnPrediction is on.
    const std::vector<Vec2>& path() const { return path_; }

    static void Reflect(ClassBuilder& b);

private:
    TrajectoryHit last_;
    std::vector<Vec2> path_;
    bool warned3D_ = false;
    bool warnedBad_ = false;
};

}  // namespace kv
