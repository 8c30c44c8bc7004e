#pragma once
// Frame timing of the window build: real time, clamped so that a stall
// (a dragged window, a breakpoint) does not hand the game one huge step.
namespace kv {

inline constexpr double kMaxFrameSeconds = 0.1;

inline double ClampFrameSeconds(double dt) {
    if (!(dt > 0.0)) return 0.0;  // also catches NaN
    return dt > kMaxFrameSeconds ? kMaxFrameSeconds : dt;
}

/// Seconds one frame should last for Application's target frame rate
/// (0: as fast as vsync allows).
inline double FrameBudgetSeconds(int targetFrameRate) {
    return targetFrameRate > 0 ? 1.0 / targetFrameRate : 0.0;
}

}  // namespace kv
