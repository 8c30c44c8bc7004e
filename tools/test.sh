#!/bin/sh
# Installs dependencies, builds the release and sanitizer trees and runs every test.
set -e
cd "$(dirname "$0")/.."
./tools/setup-deps.sh
JOBS=$(nproc 2>/dev/null || echo 2)
cmake --preset release
cmake --build --preset release -j "$JOBS"
ctest --preset release -j "$JOBS"
cmake --preset asan
cmake --build --preset asan -j "$JOBS"
ctest --preset asan -j "$JOBS"
