#!/bin/sh
# Installs the Debian packages the build and tests need (skips what is present).
set -e
PKGS="cmake g++ pkg-config libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev libsdl2-image-dev \
libbox2d-dev libsqlite3-dev zlib1g-dev nlohmann-json3-dev libcurl4-openssl-dev libgtest-dev libgmock-dev \
libbenchmark-dev fonts-dejavu-core openjdk-17-jdk-headless xvfb xauth tiled clang libclang-rt-dev"
MISSING=""
for p in $PKGS; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || MISSING="$MISSING $p"
done
if [ -n "$MISSING" ]; then
    SUDO=""
    [ "$(id -u)" -ne 0 ] && SUDO="sudo"
    $SUDO apt-get update -qq || true
    $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $MISSING
fi
