#pragma once
// A developer aid for tuning the boss's leap in a test scene: T launches the
// object along `dir` turned to `gocban` (mirrored when `target` lies to the
// left) at `force`, and a trajectory predictor says where it will land.
#include "platform/handle.h"
#include "platform/math.h"
#include "platform/reflect.h"
#include "platform/scene.h"

namespace kv {

class TrajectoryPredictor;

class jumpboss : public Component {
public:
    ObjectRef dir;
    ObjectRef target;
    float gocban = 45;
    float force = 10;
    // Kept for the scene data; the launcher does not read them.
    float minfoce = 0, maxforce = 0, minstep = 0, maxstep = 0;
    /// Where the last launch was predicted to meet a collider.
    Vec2 predictedLanding;

    void Awake() override;
    void Update() override;
    /// The T key's action (also reachable by name from a timeline).
    void Launch();
    static void Reflect(ClassBuilder& b);

private:
    Ref<TrajectoryPredictor> predictor_;
};

}  // namespace kv
