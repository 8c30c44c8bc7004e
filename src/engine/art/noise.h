#pragma once
// Deterministic randomness for generated art: a seeded generator and
// periodic value noise (period given in lattice cells) for tileable textures.
#include <cmath>
#include <cstdint>

namespace kv::art {

/// splitmix64: tiny, fast and identical on every platform.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    /// Uniform in [0, 1).
    float Float() { return static_cast<float>(Next() >> 40) / static_cast<float>(1 << 24); }
    float Range(float lo, float hi) { return lo + (hi - lo) * Float(); }
    int Int(int lo, int hiExclusive) {
        return lo + static_cast<int>(Next() % static_cast<std::uint64_t>(hiExclusive - lo));
    }

private:
    std::uint64_t state_;
};

inline float HashToUnit(std::uint32_t x, std::uint32_t y, std::uint32_t seed) {
    std::uint32_t h = x * 0x8DA6B343u ^ y * 0xD8163841u ^ seed * 0xCB1AB31Fu;
    h ^= h >> 13;
    h *= 0x5BD1E995u;
    h ^= h >> 15;
    return static_cast<float>(h & 0xFFFFFF) / static_cast<float>(0x1000000);
}

/// Smooth value noise in [0, 1), periodic in x with `periodX` cells and in
/// y with `periodY` cells (0 means not periodic on that axis).
inline float PeriodicNoise(float x, float y, int periodX, int periodY, std::uint32_t seed) {
    float fx = std::floor(x), fy = std::floor(y);
    int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    float tx = x - fx, ty = y - fy;
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    auto wrap = [](int v, int p) {
        if (p <= 0) return static_cast<std::uint32_t>(v);
        int m = v % p;
        return static_cast<std::uint32_t>(m < 0 ? m + p : m);
    };
    auto val = [&](int cx, int cy) {
        return HashToUnit(wrap(cx, periodX), wrap(cy, periodY), seed);
    };
    float a = val(ix, iy), b = val(ix + 1, iy), c = val(ix, iy + 1), d = val(ix + 1, iy + 1);
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

/// Fractal sum of periodic noise; octave k has period `periodX << k`.
inline float PeriodicFbm(float x, float y, int periodX, int periodY, int octaves,
                         std::uint32_t seed) {
    float sum = 0, amp = 0.5f, norm = 0;
    for (int k = 0; k < octaves; ++k) {
        float s = static_cast<float>(1 << k);
        sum += amp * PeriodicNoise(x * s, y * s, periodX << k, periodY ? periodY << k : 0,
                                   seed + k * 101u);
        norm += amp;
        amp *= 0.5f;
    }
    return sum / norm;
}

}  // namespace kv::art
