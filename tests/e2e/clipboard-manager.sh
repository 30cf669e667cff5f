#!/usr/bin/env bash
# The copied text outlives the program: on exit, by the Exit button or by
# SIGTERM, the program hands the clipboard to the running clipboard manager
# (csd-clipboard, which implements the CLIPBOARD_MANAGER / SAVE_TARGETS
# handshake), so xclip still reads it afterwards. A SIGKILL, which allows no
# handshake, shows the text would be gone otherwise. With no manager running
# the program does not wait for one: it is gone well within a generous bound.
# shellcheck source-path=SCRIPTDIR
source "$(dirname "$0")/lib.sh"
e2e_setup "$@"

exit_bound=10                        # seconds; a bound, not a timing: Qt gives up waiting after 5
manager=/usr/bin/csd-clipboard
[ -x "$manager" ] || e2e_fail "$manager is missing: scripts/install-deps installs cinnamon-settings-daemon"

# selection_owned NAME: some client owns the selection called NAME.
selection_owned()
{
    python3 - "$1" <<'EOF'
import ctypes, sys
x11 = ctypes.CDLL("libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XInternAtom.restype = ctypes.c_ulong
x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x11.XGetSelectionOwner.restype = ctypes.c_ulong
x11.XGetSelectionOwner.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
display = x11.XOpenDisplay(None)
if not display:
    sys.exit(2)
sys.exit(0 if x11.XGetSelectionOwner(display, x11.XInternAtom(display, sys.argv[1].encode(), 0)) else 1)
EOF
}

clipboard_empty() { ! selection_owned CLIPBOARD; }

# copy_colour RGB TEXT: starts the program with that colour, copies, checks TEXT
# is on the clipboard; sets win to the main window's id.
copy_colour()
{
    e2e_write_settings "[Huemix]
CopyFormat=#%r%g%b
[Color]
RGB=$1
"
    e2e_start_app
    win=$(e2e_wait_window '^Huemix$')
    e2e_click_control "$win" mixer IDC_COPY
    e2e_expect_clipboard "$2"
    # Off the window: a --sync move to the spot the pointer already has waits long.
    xdotool mousemove 0 0
}

# expect_gone_within SECONDS WHAT: the program ends with status 0 within the bound.
expect_gone_within()
{
    local start status=0
    start=$(date +%s%N)
    e2e_poll "$1" e2e_gone "$E2E_APP_PID" \
        || e2e_fail "$2: program still running ${1}s later"
    wait "$E2E_APP_PID" || status=$?
    E2E_APP_PID=""
    e2e_expect_eq "$2: exit status" 0 "$status"
    e2e_log "$2: gone $((($(date +%s%N) - start) / 1000000)) ms after the request"
}

# 1. No manager: Exit does not wait for one, and the text goes with the program.
! selection_owned CLIPBOARD_MANAGER || e2e_fail "a clipboard manager runs before one was started"
copy_colour 688383 '#ff800a'
e2e_click_control "$win" mixer IDOK
expect_gone_within "$exit_bound" "Exit with no manager"
e2e_poll "$E2E_TIMEOUT" clipboard_empty || e2e_fail "clipboard still owned after the program ended"

# 2. With the manager: the text stays after Exit and after SIGTERM.
"$manager" >"$E2E_DIR/manager.log" 2>&1 &
manager_pid=$!
# The manager goes first; the script's status passes through to the cleanup.
stop_manager() { local status=$?; kill "$manager_pid" 2>/dev/null || true; (exit "$status"); e2e_cleanup; }
trap stop_manager EXIT
e2e_poll "$E2E_TIMEOUT" selection_owned CLIPBOARD_MANAGER \
    || e2e_fail "$manager took no CLIPBOARD_MANAGER selection: $(cat "$E2E_DIR/manager.log")"

copy_colour 688383 '#ff800a'
e2e_click_control "$win" mixer IDOK
expect_gone_within "$exit_bound" "Exit with a manager"
e2e_expect_clipboard '#ff800a'

copy_colour 16776960 '#00ffff'
kill -s TERM "$E2E_APP_PID"
expect_gone_within "$exit_bound" "SIGTERM with a manager"
e2e_expect_clipboard '#00ffff'

# 3. The manager keeps only what is handed over: after SIGKILL the text is gone.
copy_colour 255 '#ff0000'
kill -s KILL "$E2E_APP_PID"
wait "$E2E_APP_PID" 2>/dev/null || true
E2E_APP_PID=""
e2e_poll "$E2E_TIMEOUT" clipboard_empty \
    || e2e_fail "after SIGKILL the clipboard still holds '$(e2e_clipboard || true)': the test cannot tell a handover"

kill -0 "$manager_pid" 2>/dev/null || e2e_fail "$manager ended during the test: $(cat "$E2E_DIR/manager.log")"
e2e_log "passed"
