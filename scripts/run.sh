#!/usr/bin/env bash
# Sets up the machine, builds Snapwright and starts it with the given arguments.
# Without a display it runs on a private Xvfb screen.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

"$root/scripts/setup.sh"
build=${SNAPWRIGHT_BUILD:-$root/build-release}
configure_and_build "$build" -DCMAKE_BUILD_TYPE=Release -DSNAPWRIGHT_BUILD_TESTS=OFF -DSNAPWRIGHT_BUILD_BENCH=OFF

if [ -z "${DISPLAY:-}" ]; then
  trap stop_display EXIT
  start_xvfb
fi
"$build/program/snapwright" "$@"
