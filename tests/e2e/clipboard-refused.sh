#!/usr/bin/env bash
# The clipboard refused by the X server: a widget test that needs a real X
# server and another program holding the clipboard (tst_clipboardx11).
# shellcheck source-path=SCRIPTDIR
source "$(dirname "$0")/lib.sh"
e2e_setup "$@"

QT_QPA_PLATFORM=xcb "$E2E_APP" >"$E2E_DIR/test.log" 2>&1 || {
    cat "$E2E_DIR/test.log" >&2
    e2e_fail "tst_clipboardx11 failed"
}
e2e_log "passed"
