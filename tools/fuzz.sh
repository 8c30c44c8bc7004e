#!/bin/sh
# Builds the libFuzzer targets (clang, ASan + UBSan) and runs each one for a
# fixed time: tools/fuzz.sh [SECONDS_PER_TARGET] [TARGET...]. Seeds are the
# shipped data files and tests/fuzz/corpus/<target>/; what the fuzzer finds
# goes to a scratch corpus, and a crash leaves its input in build-fuzz/crashes/.
set -e
cd "$(dirname "$0")/.."
SECONDS_EACH=${1:-30}
[ $# -gt 0 ] && shift
TARGETS=${*:-"scene template anim timeline song bindings promotion notifications tiled"}
JOBS=${FUZZ_JOBS:-$(nproc 2>/dev/null || echo 2)}
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$JOBS"

# The shipped files each target reads.
seeds() {
    case "$1" in
        scene) echo data/scenes ;;
        template) echo data/templates data/levels/prelude.json ;;
        anim) echo data/anim ;;
        song) echo data/music ;;
        bindings) echo data/config ;;
        tiled) echo data/levels ;;
    esac
}

mkdir -p build-fuzz/crashes
FAILED=""
for t in $TARGETS; do
    work=$(mktemp -d)
    # libFuzzer reads seed folders, not single files: gather them.
    for s in $(seeds "$t") tests/fuzz/corpus/$t; do
        [ -d "$s" ] && find "$s" -type f -exec cp {} "$work/" \;
        [ -f "$s" ] && cp "$s" "$work/"
    done
    echo "fuzz_$t: ${SECONDS_EACH}s"
    if ! ASAN_OPTIONS=detect_leaks=1 "build-fuzz/fuzz_$t" "$work" -max_total_time="$SECONDS_EACH" \
        -timeout=10 -rss_limit_mb=2048 -max_len=65536 -print_final_stats=1 \
        -artifact_prefix="build-fuzz/crashes/$t-" 2>"build-fuzz/fuzz_$t.log"; then
        FAILED="$FAILED $t"
        tail -40 "build-fuzz/fuzz_$t.log"
    fi
    grep -E "stat::number_of_executed_units|stat::peak_rss_mb" "build-fuzz/fuzz_$t.log" || true
    rm -rf "$work"
done
if [ -n "$FAILED" ]; then
    echo "fuzz targets that failed:$FAILED (inputs in build-fuzz/crashes/)"
    exit 1
fi
