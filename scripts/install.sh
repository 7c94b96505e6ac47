#!/usr/bin/env bash
# Sets up the machine, builds a release and installs Snapwright under $PREFIX (default
# /usr/local): the program, its help page and licence, its desktop entry and icon.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

"$root/scripts/setup.sh"
build=${SNAPWRIGHT_BUILD:-$root/build-release}
configure_and_build "$build" -DCMAKE_BUILD_TYPE=Release -DSNAPWRIGHT_BUILD_TESTS=OFF -DSNAPWRIGHT_BUILD_BENCH=OFF \
  -DCMAKE_INSTALL_PREFIX="${PREFIX:-/usr/local}"
cmake --install "$build"
