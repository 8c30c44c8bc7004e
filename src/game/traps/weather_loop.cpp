/*
 * Keeps a repeating strip around the ninja by jumping it one repeat at a time.
 */
#include "game/traps/weather_loop.h"

#include "game/traps/trap_util.h"

namespace kv {
namespace {

constexpr float kRepeat = 90;
// 46 + 44 equals kRepeat, so a jump lands inside the window: with the ninja at 100 it spans 54 to
// 144, and a strip at 53 moves to 143.
constexpr float kBehind = 46;
constexpr float kAhead = 44;

}  // namespace

void WeatherLoop::Start() {
    player = traps::FindPlayer();
}

void WeatherLoop::Update() {
    GameObject* p = player.get();
    if (!p) return;
    const float ninjaX = p->transform().position().x;
    Vec3 pos = transform().position();
    if (pos.x < ninjaX - kBehind)
        pos.x += kRepeat;
    else if (pos.x > ninjaX + kAhead)
        pos.x -= kRepeat;
    else
        return;
    transform().SetPosition(pos);
}

void WeatherLoop::Reflect(ClassBuilder& b) {
    b.field("player", &WeatherLoop::player);
}

KV_COMPONENT(WeatherLoop);

}  // namespace kv
