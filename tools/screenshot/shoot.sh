#!/bin/sh
# Renders a scene of the game to a PNG without a display.
#   tools/screenshot/shoot.sh [SCENE] [OUT.png] [FRAMES] [extra kavelor arguments...]
# Defaults: the lab, docs/screenshot.png, 90 frames (1.8 s of game time).
# Uses SDL's offscreen driver; set SDL_VIDEODRIVER=dummy for the software renderer.
set -e
cd "$(dirname "$0")/../.."
SCENE=${1:-lab}
OUT=${2:-docs/screenshot.png}
FRAMES=${3:-90}
[ $# -gt 3 ] && shift 3 || shift $#
SAVE=$(mktemp -d)
trap 'rm -rf "$SAVE"' EXIT
SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} ./build/kavelor --scene "$SCENE" --frames "$FRAMES" \
    --screenshot "$OUT" --save-dir "$SAVE" --mute --size 1280x720 "$@"
echo "wrote $OUT"
