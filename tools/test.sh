#!/bin/sh
# Installs dependencies, builds the release and sanitizer trees and runs every test,
# then the soak and the fuzz targets.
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
# Random play on every level of each world under ASan/LSan, two minutes each.
for w in truc rung nui Boss; do
    LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp:print_suppressions=0" \
        build-asan/kavelor_soak --world "$w" --minutes 2 --data-dir data || [ $? -eq 2 ]
done
# Every fuzz target for a short fixed time (clang, ASan + UBSan).
./tools/fuzz.sh 30
