#!/usr/bin/env bash
# On Wayland: Alt+H opens the "Readpane" window; Enter leaves it open, Edit >
# Copy puts the whole help text on the clipboard, its About box opens and gives
# the focus back to it, Escape closes it. The main About box opens and closes.
# Where the windows go is the compositor's choice: logged, not checked.
# shellcheck source-path=SCRIPTDIR
source "$(dirname "$0")/wayland-lib.sh"
wl_setup "$@"

help_text="$(cd "$(dirname "$0")/../../res" && pwd)/helptext.txt"

clipboard_holds_help_text() { wl_clipboard | cmp -s - "$help_text"; }

wl_start_app
win=$(wl_wait_window '^Huemix$')
# Off the centre, to show where sway puts the windows opened over it.
wl_as_user swaymsg "[con_id=$win]" move position 40 60 >/dev/null

# 1. Alt+H opens the help window; Enter does not close it.
wl_key "$win" alt+h
help=$(wl_wait_window '^Readpane$')
e2e_log "main window at $(wl_client_geometry "$win"), help window at $(wl_client_geometry "$help")"
wl_key "$help" Return
e2e_expect_running
[ -n "$(wl_find_window '^Readpane$')" ] || e2e_fail "Enter closed the help window"

# 2. Edit > Copy by its mnemonics: the whole text, CR LF and all.
wl_key "$help" alt+e c
e2e_poll "$E2E_TIMEOUT" clipboard_holds_help_text \
    || e2e_fail "clipboard does not hold the help text; it holds: $(wl_clipboard | head -c 200 || true)"

# 3. About > About opens the help window's About box; Enter closes it and the
#    focus is back on the help window.
wl_key "$help" alt+a a
about=$(wl_wait_window '^About Readpane$')
e2e_log "help's About box at $(wl_client_geometry "$about")"
wl_key "$about" Return
wl_wait_window_gone '^About Readpane$'
e2e_poll "$E2E_TIMEOUT" wl_is_focused "$help" \
    || e2e_fail "the help window has not the focus after its About box; windows: $(wl_windows)"

# 4. Escape closes the help window; the program runs on.
wl_key "$help" Escape
wl_wait_window_gone '^Readpane$'
e2e_expect_running

# 5. The main window's About box: Alt+A opens it, Enter closes it; Alt+E exits.
wl_key "$win" alt+a
about=$(wl_wait_window '^About Huemix$')
e2e_log "main About box at $(wl_client_geometry "$about")"
wl_key "$about" Return
wl_wait_window_gone '^About Huemix$'
wl_key "$win" alt+e
e2e_wait_exit 0

e2e_log "passed"
