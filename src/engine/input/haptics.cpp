/*
 * Passes rumble requests to the installed backend, dropping empty ones and those the player's
 * setting turns off, and caps strength and length at 1.
 */
#include "engine/input/haptics.h"

#include <algorithm>
#include <cmath>

#include "platform/haptics.h"
#include "platform/prefs.h"

namespace kv {
namespace {
input::Rumbler g_rumbler;
}  // namespace

void input::SetRumbler(Rumbler rumbler) {
    g_rumbler = std::move(rumbler);
}

void Haptics::Rumble(float strength, float seconds) {
    // Written as negated comparisons so that NaN is rejected too.
    if (!g_rumbler || !(strength > 0) || !(seconds > 0)) return;
    if (Prefs::GetInt(kRumbleSetting, 1) == 0) return;
    g_rumbler(std::min(strength, 1.0f), std::min(seconds, 1.0f));
}

}  // namespace kv
