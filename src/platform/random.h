#pragma once
// The one random source of the game, seedable so runs repeat.
#include <cstdint>

namespace kv::Random {
void Seed(uint64_t seed);
/// Uniform integer in [lo, hi); returns lo when hi <= lo.
int Range(int lo, int hiExclusive);
/// Uniform float in [lo, hi].
float Range(float lo, float hi);
/// Uniform float in [0, 1].
float Value();
}  // namespace kv::Random
