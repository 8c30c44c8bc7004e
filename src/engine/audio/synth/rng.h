#pragma once
// Deterministic random numbers for sound recipes: the same seed gives the same
// bytes on every machine, so generated clips can be compared and cached.
#include <cstdint>
#include <string_view>

namespace kv::synth {

class Rng {
public:
    explicit Rng(uint64_t seed) : state_(seed ? seed : 0x9E3779B97F4A7C15ull) {}

    /// A generator continuing exactly where one with `state()` stood.
    static Rng FromState(uint64_t state) {
        Rng r(1);
        r.state_ = state;
        return r;
    }
    uint64_t state() const { return state_; }
    /// Moves on as `n` calls of Next would (splitmix64 counts in fixed steps).
    void Skip(uint64_t n) { state_ += n * kStep; }

    uint64_t Next() {
        // splitmix64: tiny, full period, good enough for noise and jitter.
        uint64_t z = (state_ += kStep);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    /// Uniform in [0, 1).
    float Unit() { return static_cast<float>(Next() >> 40) * (1.0f / 16777216.0f); }
    /// Uniform in [lo, hi).
    float Range(float lo, float hi) { return lo + (hi - lo) * Unit(); }
    /// Uniform in [-1, 1): white noise.
    float Bipolar() { return Unit() * 2.0f - 1.0f; }
    /// Uniform integer in [lo, hi).
    int Int(int lo, int hi) {
        return hi <= lo ? lo : lo + static_cast<int>(Next() % static_cast<uint64_t>(hi - lo));
    }

private:
    static constexpr uint64_t kStep = 0x9E3779B97F4A7C15ull;
    uint64_t state_;
};

/// FNV-1a of a name: stable seeds for clips named in data.
constexpr uint64_t HashName(std::string_view s) {
    uint64_t h = 1469598103934665603ull;
    for (char c : s) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ull;
    }
    return h;
}

}  // namespace kv::synth
