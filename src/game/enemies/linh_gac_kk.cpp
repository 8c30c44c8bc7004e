#include "game/enemies/linh_gac_kk.h"

#include "game/enemies/soldier_reflect.h"

namespace kv {

void LinhGacKK::NonLethalHit() {
    // Turns toward the thrower rather than away.
    target = NinjaPos().x < X() ? boderInL : boderInR;
}

void LinhGacKK::Reflect(ClassBuilder& b) {
    ReflectCommon<LinhGacKK>(b, true, true, true);
}

KV_COMPONENT(LinhGacKK);

}  // namespace kv
