#pragma once
namespace kv {
/// The game in a window (SDL2). Exit code 4 when no display is available.
int RunWindowed(int argc, char** argv);
}  // namespace kv
