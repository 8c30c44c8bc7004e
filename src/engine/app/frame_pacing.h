#pragma once
// Frame timing of the window build: real time, clamped so that a stall
// (a dragged window, a breakpoint) does not hand the game one huge step.
namespace kv {

inline constexpr double kMaxFrameSeconds = 0.1;

inline double ClampFrameSeconds(double dt) {
    if (!(dt > 0.0)) return 0.0;  // also catches NaN
    return dt > kMaxFrameSeconds ? kMaxFrameSeconds : dt;
}

/// Without vsync and without a target the loop would spin as fast as it
/// can; this keeps it from eating a whole core.
inline constexpr int kUnsyncedFrameRate = 120;

/// Seconds one frame should last: Application's target frame rate, else
/// nothing when vsync paces the loop, else kUnsyncedFrameRate.
inline double FrameBudgetSeconds(int targetFrameRate, bool vsynced) {
    if (targetFrameRate > 0) return 1.0 / targetFrameRate;
    return vsynced ? 0.0 : 1.0 / kUnsyncedFrameRate;
}

}  // namespace kv
