#!/usr/bin/env bash
# Runs bench_pick on Wayland, a headless sway with a 1280x1024 output as the
# end-to-end tests have it: the time from Ctrl+P to the picture of the screen
# shown full-screen, and a pointer motion over it.
#
#   bench/pick-wayland.sh [path/to/bench_pick]
#
# Not part of the test suite: timings belong here, not in tests.
# shellcheck source-path=SCRIPTDIR
source "$(dirname "$0")/../tests/e2e/wayland-lib.sh"
E2E_NAME=pick-wayland-bench
wl_setup "${1:-$(dirname "$0")/../build/bench/bench_pick}"
wl_as_user QT_QPA_PLATFORM=wayland "$E2E_APP"
