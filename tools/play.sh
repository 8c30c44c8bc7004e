#!/bin/sh
# Installs dependencies, builds the game and starts it.
set -e
cd "$(dirname "$0")/.."
./tools/setup-deps.sh
cmake --preset release
cmake --build --preset release -j "$(nproc 2>/dev/null || echo 2)" --target kavelor
exec ./build/kavelor "$@"
