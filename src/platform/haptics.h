#pragma once
// Gamepad rumble: a short shake of every connected pad on the moments a
// player should feel (the ninja's death, a blow on the serpent). Optional:
// the saved setting "opt_rumble" 0 turns it off. Without a pad (or
// headless) nothing happens.
namespace kv::Haptics {

inline constexpr const char* kRumbleSetting = "opt_rumble";

/// Rumbles for `seconds` (up to 1) at `strength` (0..1).
void Rumble(float strength, float seconds);

}  // namespace kv::Haptics
