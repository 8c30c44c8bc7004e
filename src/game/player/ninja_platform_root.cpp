#include "game/player/ninja_platform_root.h"

namespace kv {

void NinjaPlatformRoot::Update() {
    GameObject* target = RootedTo.get();
    if (!target) return;
    const Vec3 p = target->transform().position();
    const Vec3 own = transform().position();
    // Writing an unchanged position would still mark the ninja as moved by
    // game code and make the physics teleport it onto itself every frame.
    if (p.x != own.x || p.y != own.y || p.z != own.z) transform().SetPosition(p);
}

void NinjaPlatformRoot::Reflect(ClassBuilder& b) {
    b.field("RootedTo", &NinjaPlatformRoot::RootedTo);
}

KV_COMPONENT(NinjaPlatformRoot);

}  // namespace kv
