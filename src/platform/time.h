#pragma once
// One game clock for everything. Scaled time stands still at time scale 0;
// real time does not. Values are those of the current frame (or, inside a
// physics step, of that step).
#include <cstdint>
#include <functional>

namespace kv::Time {
/// Scaled game time since the start, seconds.
float time();
/// Scaled duration of this frame (the fixed step inside FixedUpdate).
float deltaTime();
/// Length of one physics step (0.02 s).
float fixedDeltaTime();
float timeScale();
/// 0 freezes the game: no physics steps, scaled waits and delayed calls stand still.
void SetTimeScale(float s);
/// Unscaled time since the start, advanced once per frame.
float unscaledTime();
float unscaledDeltaTime();
/// Real time since start-up; the same as unscaledTime within a frame.
float realtimeSinceStartup();
int frameCount();
}  // namespace kv::Time

namespace kv::WallClock {
/// Seconds since 1970-01-01 00:00 UTC. The headless runner starts it at a
/// fixed moment and advances it with unscaled time, so runs repeat.
double Now();
int64_t NowSeconds();
/// Tests and the runner replace the source.
void SetSource(std::function<double()> source);
}  // namespace kv::WallClock
