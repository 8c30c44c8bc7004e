#pragma once
// The follower the ninja is parented to while it stands on or grips
// something: it copies that object's position (never its rotation), so the
// ninja rides moving ground without inheriting its spin.
#include "platform/handle.h"
#include "platform/reflect.h"
#include "platform/scene.h"

namespace kv {

class NinjaPlatformRoot : public Component {
public:
    ObjectRef RootedTo;

    void Update() override;
    static void Reflect(ClassBuilder& b);
};

}  // namespace kv
