#include "engine/render/screen_shake.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/world.h"
#include "platform/camera.h"
#include "platform/settings.h"

namespace kv {
namespace {

struct Shake {
    const World* world = nullptr;
    float strength = 0;
    double start = 0, seconds = 0;
};
Shake g_shake;

double Now(const World& w) {
    return w.clock().unscaledUs / 1e6;
}

}  // namespace

void ShakeCamera(float strength, float seconds) {
    const World* w = World::Current();
    if (!w || !(strength > 0) || !(seconds > 0) || !Settings::screenShake()) return;
    const double now = Now(*w);
    // A stronger shake takes over; a weaker one inside it is lost in it.
    if (g_shake.world == w) {
        const double left = g_shake.start + g_shake.seconds - now;
        const float current =
            left > 0 ? g_shake.strength * static_cast<float>(left / g_shake.seconds) : 0.0f;
        if (strength < current) return;
    }
    g_shake = {w, std::min(strength, 1.0f), now, std::min(static_cast<double>(seconds), 2.0)};
}

Vec2 render::ShakeOffset(const World& world) {
    const double t = Now(world) - g_shake.start;
    if (g_shake.world != &world || t < 0 || t >= g_shake.seconds || !Settings::screenShake())
        return {};
    // Fading, with two unrelated frequencies so it never looks like a swing.
    const float fade = static_cast<float>(1.0 - t / g_shake.seconds);
    const float a = g_shake.strength * fade * fade;
    return {a * static_cast<float>(std::sin(t * 71.0)), a * static_cast<float>(std::cos(t * 53.0))};
}

void render::StopShake() {
    g_shake = {};
}

}  // namespace kv
