/*
 * Float arithmetic for positions, directions and colours, passed and returned by value. Nothing
 * here keeps state between calls, so they can come in any order. Compound operators change their
 * left side in place, while the others build a new value. The vector blends clamp their fraction
 * through Mathf before mixing, so they stop at the endpoints.
 */
#pragma once
// Small value types shared by every engine kind.
#include <algorithm>
#include <cmath>

namespace kv {

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(Vec2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vec2& operator-=(Vec2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    Vec2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    // Compares components exactly, with no tolerance, so results that differ by rounding are
    // unequal.
    constexpr bool operator==(const Vec2&) const = default;
    float Length() const { return std::sqrt(x * x + y * y); }
    float SqrLength() const { return x * x + y * y; }
    Vec2 Normalized() const {
        // Lengths of 1e-6 or less give (0, 0), which avoids dividing by zero; (3, 4) has length 5
        // and gives (0.6, 0.8).
        float l = Length();
        return l > 1e-6f ? Vec2{x / l, y / l} : Vec2{};
    }
    static float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Implicit, so a Vec2 fits wherever a Vec3 is expected; z becomes 0.
    constexpr Vec3(Vec2 v) : x(v.x), y(v.y), z(0) {}
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    Vec3& operator+=(Vec3 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    constexpr bool operator==(const Vec3&) const = default;
    constexpr Vec2 xy() const { return {x, y}; }
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    static float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }
};

/// Straight (not premultiplied) colour, components 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr bool operator==(const Color&) const = default;
};

namespace Mathf {
inline constexpr float PI = 3.14159265358979f;
// Needs lo <= hi; std::clamp is undefined otherwise.
inline float Clamp(float v, float lo, float hi) {
    return std::clamp(v, lo, hi);
}
inline float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}
// The clamped t stops at b: Lerp(2, 6, 1.5) gives 6, where LerpUnclamped gives 8.
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
inline float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
// Zero counts as positive, so the result is never 0.
inline float Sign(float v) {
    return v >= 0 ? 1.0f : -1.0f;
}
inline float MoveTowards(float cur, float target, float maxDelta) {
    // Landing on the target when it is within reach prevents overshoot: steps of 0.4 from 0 to 1
    // give 0.4, 0.8, 1.
    if (std::fabs(target - cur) <= maxDelta) return target;
    return cur + Sign(target - cur) * maxDelta;
}
}  // namespace Mathf

inline Vec2 Lerp(Vec2 a, Vec2 b, float t) {
    t = Mathf::Clamp01(t);
    return a + (b - a) * t;
}
inline Vec3 Lerp(Vec3 a, Vec3 b, float t) {
    t = Mathf::Clamp01(t);
    return a + (b - a) * t;
}

}  // namespace kv
