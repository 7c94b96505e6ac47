#!/usr/bin/env bash
# Sets up the machine, builds Snapwright and starts it with the given arguments: the
# resident program (tray, widget, hot keys), or, while it runs, a hand-over to it.
# Without a display it runs on a private Xvfb screen, where nobody could use a resident
# program: with no arguments it then captures that screen into "My Screen Shots" in the
# pictures folder, prints the file's path and ends.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

"$root/scripts/setup.sh"
build=${SNAPWRIGHT_BUILD:-$root/build-release}
configure_and_build "$build" -DCMAKE_BUILD_TYPE=Release -DSNAPWRIGHT_BUILD_TESTS=OFF -DSNAPWRIGHT_BUILD_BENCH=OFF

if [ -z "${DISPLAY:-}" ]; then
  trap stop_display EXIT
  start_xvfb
  if [ $# -eq 0 ]; then
    # Nobody can answer a preview on a private display.
    set -- -screen -justnow -nosplash -preview no
  fi
fi
"$build/program/snapwright" "$@"
