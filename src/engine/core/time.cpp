/*
 * Answers time queries from the current world's clock, which counts microseconds, and wall-clock
 * queries from a replaceable source. Without a current world the queries read a default clock and
 * SetTimeScale does nothing.
 */
#include "platform/time.h"

#include <chrono>

#include "engine/scene/world.h"

namespace kv {
namespace {
const WorldClock& K() {
    static const WorldClock none;
    World* w = World::Current();
    return w ? w->clock() : none;
}
std::function<double()> g_wallSource;
}  // namespace

float Time::time() {
    const WorldClock& k = K();
    // Code running inside a fixed step sees the fixed clock: 1500000 us reads as 1.5.
    return static_cast<float>((k.inFixedStep ? k.fixedUs : k.scaledUs) / 1e6);
}
float Time::deltaTime() {
    return static_cast<float>(K().deltaUs / 1e6);
}
float Time::fixedDeltaTime() {
    return static_cast<float>(K().fixedStepUs / 1e6);
}
float Time::timeScale() {
    return K().timeScale;
}
void Time::SetTimeScale(float s) {
    // A negative scale is stored as 0, so time can stop but not run backwards.
    if (World* w = World::Current()) w->clock().timeScale = s < 0 ? 0 : s;
}
float Time::unscaledTime() {
    return static_cast<float>(K().unscaledUs / 1e6);
}
float Time::unscaledDeltaTime() {
    return static_cast<float>(K().unscaledDeltaUs / 1e6);
}
float Time::realtimeSinceStartup() {
    return unscaledTime();
}
int Time::frameCount() {
    return K().frameCount;
}

double WallClock::Now() {
    // Installing an empty function brings the system clock back.
    if (g_wallSource) return g_wallSource();
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}
int64_t WallClock::NowSeconds() {
    return static_cast<int64_t>(Now());
}
void WallClock::SetSource(std::function<double()> source) {
    g_wallSource = std::move(source);
}

}  // namespace kv
