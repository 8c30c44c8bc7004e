// The easing curves (after Robert Penner's equations, as tween libraries
// ship them). Endpoints are pinned so every curve starts at 0 and ends at 1
// exactly, whatever rounding the formula has there.
#include <array>
#include <cctype>
#include <cmath>

#include "platform/tween.h"

namespace kv {
namespace {

// Maps progress to eased progress and converts between curves and their names. Evaluate handles
// everything outside the open range 0 to 1 itself and passes the rest to Raw, which holds one
// formula per curve. FromName and Name share the kNames table, where the position of a name is the
// numeric value of its Ease.
constexpr float kPi = 3.14159265358979f;

// Four parabolas that meet at height 1. As 7.5625 is 2.75 squared, the first reaches 1 at t =
// 1/2.75; the second is centred on 1.5/2.75, and its ends lie 0.5/2.75 away, giving 0.25 + 0.75 =
// 1.
float OutBounce(float t) {
    if (t < 1 / 2.75f) return 7.5625f * t * t;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

float Raw(Ease e, float t) {
    constexpr float s = 1.70158f;  // Back overshoot
    // The in-out curve halves its result, which would halve the overshoot as well. The larger
    // factor makes up for that: both forms pass the end by about 10 percent.
    constexpr float s2 = 1.70158f * 1.525f;
    switch (e) {
        case Ease::Linear:
            return t;
        case Ease::EaseInQuad:
            return t * t;
        case Ease::EaseOutQuad:
            return t * (2 - t);
        case Ease::EaseInOutQuad:
            return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
        case Ease::EaseInCubic:
            return t * t * t;
        case Ease::EaseOutCubic: {
            float u = t - 1;
            return u * u * u + 1;
        }
        case Ease::EaseInOutCubic:
            return t < 0.5f ? 4 * t * t * t : 1 + 4 * std::pow(t - 1, 3.0f);
        case Ease::EaseInQuart:
            return t * t * t * t;
        case Ease::EaseOutQuart:
            return 1 - std::pow(1 - t, 4.0f);
        case Ease::EaseInOutQuart:
            return t < 0.5f ? 8 * std::pow(t, 4.0f) : 1 - 8 * std::pow(1 - t, 4.0f);
        case Ease::EaseInQuint:
            return std::pow(t, 5.0f);
        case Ease::EaseOutQuint:
            return 1 - std::pow(1 - t, 5.0f);
        case Ease::EaseInOutQuint:
            return t < 0.5f ? 16 * std::pow(t, 5.0f) : 1 - 16 * std::pow(1 - t, 5.0f);
        case Ease::EaseInSine:
            return 1 - std::cos(t * kPi / 2);
        case Ease::EaseOutSine:
            return std::sin(t * kPi / 2);
        case Ease::EaseInOutSine:
            return -(std::cos(kPi * t) - 1) / 2;
        case Ease::EaseInExpo:
            // Near t = 0 this tends to 2^-10, about 0.001, rather than 0, so the exact start comes
            // from Evaluate.
            return std::pow(2.0f, 10 * (t - 1));
        case Ease::EaseOutExpo:
            return 1 - std::pow(2.0f, -10 * t);
        case Ease::EaseInOutExpo:
            return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2
                            : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
        case Ease::EaseInCirc:
            // The max keeps a rounding error from putting a negative number under the root, which
            // would give NaN.
            return 1 - std::sqrt(std::max(0.0f, 1 - t * t));
        case Ease::EaseOutCirc:
            return std::sqrt(std::max(0.0f, 1 - (t - 1) * (t - 1)));
        case Ease::EaseInOutCirc:
            return t < 0.5f ? (1 - std::sqrt(std::max(0.0f, 1 - 4 * t * t))) / 2
                            : (std::sqrt(std::max(0.0f, 1 - std::pow(-2 * t + 2, 2.0f))) + 1) / 2;
        case Ease::EaseInBack:
            // Dips below 0 first: t = 0.5 gives about -0.088. Code that uses the result must
            // accept values outside 0 to 1.
            return t * t * ((s + 1) * t - s);
        case Ease::EaseOutBack: {
            float u = t - 1;
            return u * u * ((s + 1) * u + s) + 1;
        }
        case Ease::EaseInOutBack:
            return t < 0.5f ? (std::pow(2 * t, 2.0f) * ((s2 + 1) * 2 * t - s2)) / 2
                            : (std::pow(2 * t - 2, 2.0f) * ((s2 + 1) * (t * 2 - 2) + s2) + 2) / 2;
        case Ease::EaseInElastic:
            // The offset 10.75 puts the sine at -1 when t = 1, so the curve ends on 1.
            return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * (2 * kPi / 3));
        case Ease::EaseOutElastic:
            return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * kPi / 3)) + 1;
        case Ease::EaseInOutElastic: {
            // At t = 0.5 the angle is -1.125 * c5, a quarter turn back, so both halves give 0.5
            // and join without a step.
            constexpr float c5 = 2 * kPi / 4.5f;
            return t < 0.5f
                       ? -(std::pow(2.0f, 20 * t - 10) * std::sin((20 * t - 11.125f) * c5)) / 2
                       : (std::pow(2.0f, -20 * t + 10) * std::sin((20 * t - 11.125f) * c5)) / 2 + 1;
        }
        case Ease::EaseInBounce:
            return 1 - OutBounce(1 - t);
        case Ease::EaseOutBounce:
            return OutBounce(t);
        case Ease::EaseInOutBounce:
            return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
        // Runs past the end before settling: t = 0.5 gives about 1.05. The fractional power needs
        // 1 - t to be non-negative, which Evaluate ensures.
        case Ease::Spring: {
            // A damped wobble that settles on the end value.
            float v = (std::sin(t * kPi * (0.2f + 2.5f * t * t * t)) * std::pow(1 - t, 2.2f) + t) *
                      (1 + 1.2f * (1 - t));
            return v;
        }
    }
    // Reached only by a value that is no listed Ease; it then behaves as linear.
    return t;
}

// Must stay in the order of the Ease values, since both conversions cast the index directly. The
// size must match the number of names too, because a spare entry would be a null pointer that Fold
// cannot read.
constexpr std::array<const char*, 32> kNames = {
    "linear",          "easeInQuad",     "easeOutQuad",      "easeInOutQuad", "easeInCubic",
    "easeOutCubic",    "easeInOutCubic", "easeInQuart",      "easeOutQuart",  "easeInOutQuart",
    "easeInQuint",     "easeOutQuint",   "easeInOutQuint",   "easeInSine",    "easeOutSine",
    "easeInOutSine",   "easeInExpo",     "easeOutExpo",      "easeInOutExpo", "easeInCirc",
    "easeOutCirc",     "easeInOutCirc",  "easeInBack",       "easeOutBack",   "easeInOutBack",
    "easeInElastic",   "easeOutElastic", "easeInOutElastic", "easeInBounce",  "easeOutBounce",
    "easeInOutBounce", "spring"};

// Makes spellings comparable: "Ease-In Quadratic" and "ease_in_quad" both become "easeinquad".
std::string Fold(std::string_view s) {
    std::string out;
    for (char c : s)
        if (c != '-' && c != '_' && c != ' ')
            out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (auto pos = out.find("quadratic"); pos != std::string::npos; pos = out.find("quadratic"))
        out.replace(pos, 9, "quad");
    return out;
}

}  // namespace

float Easing::Evaluate(Ease e, float t) {
    if (!(t > 0)) return 0;  // also NaN
    if (t >= 1) return 1;
    return Raw(e, t);
}

// Folds the table names as well, because they contain capitals. When nothing matches, `out` keeps
// its old value.
bool Easing::FromName(std::string_view name, Ease& out) {
    const std::string f = Fold(name);
    for (size_t i = 0; i < kNames.size(); ++i)
        if (Fold(kNames[i]) == f) {
            out = static_cast<Ease>(i);
            return true;
        }
    return false;
}

std::string Easing::Name(Ease e) {
    const auto i = static_cast<size_t>(e);
    // A negative value turns into a huge index in the cast, so it falls back to "linear" as well.
    return i < kNames.size() ? kNames[i] : "linear";
}

}  // namespace kv
