#pragma once
// A background weather strip (falling leaves, fireflies, snow, ash) that
// repeats every 90 units and jumps a whole repeat to stay around the ninja.
#include "platform/handle.h"
#include "platform/reflect.h"
#include "platform/scene.h"

namespace kv {

class WeatherLoop : public Component {
public:
    ObjectRef player;

    void Start() override;
    void Update() override;
    static void Reflect(ClassBuilder& b);
};

}  // namespace kv
