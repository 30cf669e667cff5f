#!/usr/bin/env bash
# Runs bench_pick on X11, where a pick reads the screen from the X server: a
# fresh Xvfb with openbox, as the end-to-end tests have it.
#
#   bench/pick.sh [path/to/bench_pick]
#
# Not part of the test suite: timings belong here, not in tests.
# shellcheck source-path=SCRIPTDIR
source "$(dirname "$0")/../tests/e2e/lib.sh"
E2E_NAME=pick-bench
e2e_setup "${1:-$(dirname "$0")/../build/bench/bench_pick}"
QT_QPA_PLATFORM=xcb "$E2E_APP"
