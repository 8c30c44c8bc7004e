#pragma once
// Stretches a straight beam drawing (a lightning bolt, a stream) so it runs
// from its own position to a marker, or straight down to the first solid
// ground below. The drawing is `length` units long along its local +x,
// starting at the object's position; it is turned toward its end.
#include "platform/handle.h"
#include "platform/reflect.h"
#include "platform/scene.h"

namespace kv {

class BoltSpan : public Component {
public:
    ObjectRef to;
    float length = 6;

    void Start() override;
    static void Reflect(ClassBuilder& b);
};

}  // namespace kv
