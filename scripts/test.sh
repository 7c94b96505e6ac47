#!/usr/bin/env bash
# Sets up the machine, builds with AddressSanitizer and UBSan (and every header alone,
# without the precompiled headers; the libraries shared, so that each test program links
# only its own objects), and runs every test: unit and widget test programs, each whole, in
# parallel, then x11 and e2e tests one by one on a private Xvfb with openbox.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

"$root/scripts/setup.sh"
build=${SNAPWRIGHT_TEST_BUILD:-$root/build-test}
# Line tables are all the sanitizers' reports need; full debug information costs a third
# more compile time.
configure_and_build "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSNAPWRIGHT_SANITIZE=ON -DSNAPWRIGHT_HEADER_CHECK=ON \
  -DSNAPWRIGHT_SHARED_LIBS=ON -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG"

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$root/scripts/lsan.supp:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

cd "$build"
status=0
ctest -L 'unit|widget' -j"$jobs" --output-on-failure --timeout 300 || status=1

trap stop_display EXIT
start_xvfb
start_window_manager
ctest -L 'x11|e2e' --output-on-failure --timeout 300 || status=1
stop_display
exit $status
