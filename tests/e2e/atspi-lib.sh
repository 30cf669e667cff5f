# shellcheck shell=bash
# A screen reader's side of the end-to-end tests: a private session bus with
# the AT-SPI bus launcher on it, screen reading switched on as a reader's
# desktop does, an event recorder, and the program's accessible tree, all read
# through pyatspi (tests/e2e/atspi_reader.py). Source it after lib.sh's
# e2e_setup; everything started here is stopped when the script ends.
#
#   atspi_setup                    # bus, launcher, recorder listening
#   QT_ACCESSIBILITY=1 e2e_start_app
#   atspi_expect_tree_line slider Red
#   atspi_mark; e2e_key "$win" Right
#   atspi_expect_event object:property-change:accessible-value slider Red 129

ATSPI_READER=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/atspi_reader.py
ATSPI_PYTHON=/usr/bin/python3 # Debian's, which has pyatspi
ATSPI_LAUNCHER=/usr/libexec/at-spi-bus-launcher
ATSPI_BUS_PID=""
ATSPI_LAUNCHER_PID=""
ATSPI_RECORDER_PID=""
ATSPI_LOG=""
ATSPI_MARK=0

atspi_setup()
{
    [ -x "$ATSPI_LAUNCHER" ] || e2e_fail "$ATSPI_LAUNCHER is missing: scripts/install-deps installs at-spi2-core"
    "$ATSPI_PYTHON" -c 'import pyatspi' 2>/dev/null \
        || e2e_fail "pyatspi is missing: scripts/install-deps installs python3-pyatspi"
    trap atspi_cleanup EXIT
    atspi_start_bus
    "$ATSPI_LAUNCHER" --launch-immediately >"$E2E_DIR/atspi-launcher.log" 2>&1 &
    ATSPI_LAUNCHER_PID=$!
    e2e_poll "$E2E_TIMEOUT" atspi_bus_answers \
        || e2e_fail "the AT-SPI bus launcher did not answer: $(cat "$E2E_DIR/atspi-launcher.log")"
    # What a screen reader's desktop does when the reader starts.
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
        string:org.a11y.Status string:ScreenReaderEnabled variant:boolean:true >/dev/null \
        || e2e_fail "could not switch screen reading on"
    atspi_start_recorder
}

# A session bus of the test's own, so nothing of another test or desktop is seen.
atspi_start_bus()
{
    local address="$E2E_DIR/session-bus"
    dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$address" >"$E2E_DIR/session-bus.log" 2>&1 &
    ATSPI_BUS_PID=$!
    e2e_poll "$E2E_TIMEOUT" test -s "$address" || e2e_fail "no session bus: $(cat "$E2E_DIR/session-bus.log")"
    DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$address")
    export DBUS_SESSION_BUS_ADDRESS
}

atspi_bus_answers()
{
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1
}

# Listens before the program starts, so the program knows from its start
# that someone listens: it sends events only then.
atspi_start_recorder()
{
    ATSPI_LOG="$E2E_DIR/atspi-events.log"
    local ready="$E2E_DIR/atspi-recorder-ready"
    : >"$ATSPI_LOG"
    "$ATSPI_PYTHON" "$ATSPI_READER" record "$ATSPI_LOG" "$ready" 2>"$E2E_DIR/atspi-recorder.err" &
    ATSPI_RECORDER_PID=$!
    e2e_poll "$E2E_TIMEOUT" test -s "$ready" \
        || e2e_fail "the event recorder did not start: $(cat "$E2E_DIR/atspi-recorder.err")"
}

atspi_cleanup()
{
    local status=$? pid
    # Under errexit the "(exit ...)" below would end the script before the
    # X server and the window manager are stopped.
    set +e
    for pid in "$ATSPI_RECORDER_PID" "$E2E_APP_PID" "$ATSPI_LAUNCHER_PID" "$ATSPI_BUS_PID"; do
        [ -n "$pid" ] || continue
        kill "$pid" 2>/dev/null || true
        e2e_poll 5 e2e_gone "$pid" || kill -KILL "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    E2E_APP_PID=""
    (exit "$status")
    e2e_cleanup
}

# ---- the tree -------------------------------------------------------------------

# atspi_tree: the program's accessibles, one "role name description actions" line each.
atspi_tree() { "$ATSPI_PYTHON" "$ATSPI_READER" tree huemix; }

# atspi_wait_tree: waits until the program's window is on the bus.
atspi_wait_tree()
{
    e2e_poll "$E2E_TIMEOUT" atspi_has_dialog \
        || e2e_fail "the program's dialog is not on the accessibility bus: $(atspi_tree 2>&1 | head -5)"
}

atspi_has_dialog() { atspi_tree_has dialog Huemix; }

# atspi_expect_tree_line ROLE NAME [DESCRIPTION [ACTIONS]]: such an accessible
# is in the tree (polls: a change may be on its way).
atspi_expect_tree_line()
{
    local what="'$1' named '$2'"
    [ $# -ge 3 ] && what+=" described '$3'"
    [ $# -ge 4 ] && what+=" with actions '$4'"
    e2e_poll "$E2E_TIMEOUT" atspi_tree_has "$@" || e2e_fail "no accessible $what; the tree:
$(atspi_tree 2>&1)"
}

atspi_tree_has()
{
    atspi_tree 2>/dev/null | awk -F '\t' -v role="$1" -v name="$2" -v desc="${3-}" -v acts="${4-}" \
        -v check_desc="${3+1}" -v check_acts="${4+1}" '
        $1 == role && $2 == name && (!check_desc || $3 == desc) && (!check_acts || $4 == acts) { found = 1 }
        END { exit found ? 0 : 1 }'
}

# atspi_act NAME ACTION [ROLE]: runs the action of the accessible with that
# name (and role, where another has the name too).
atspi_act()
{
    "$ATSPI_PYTHON" "$ATSPI_READER" act huemix "$@" || e2e_fail "action $2 on '$1' failed"
}

# ---- events ---------------------------------------------------------------------

# atspi_mark: the next expectations look only at events after this point.
atspi_mark() { ATSPI_MARK=$(wc -l <"$ATSPI_LOG"); }

# atspi_events: the events since the mark, one "type role name detail" line each.
atspi_events() { tail -n +"$((ATSPI_MARK + 1))" "$ATSPI_LOG"; }

# atspi_expect_event TYPE ROLE NAME [DETAIL]: such an event comes, after the mark.
atspi_expect_event()
{
    local what="$1 from $2 '$3'"
    [ $# -ge 4 ] && what+=" with '$4'"
    e2e_poll "$E2E_TIMEOUT" atspi_heard "$@" || e2e_fail "no event $what; heard since the mark:
$(atspi_events)"
}

atspi_heard()
{
    atspi_events | awk -F '\t' -v type="$1" -v role="$2" -v name="$3" -v detail="${4-}" -v check="${4+1}" '
        $1 == type && $2 == role && $3 == name && (!check || $4 == detail) { found = 1 }
        END { exit found ? 0 : 1 }'
}

# atspi_last_focus: "role name" of the last focus event since the mark.
atspi_last_focus() { atspi_events | awk -F '\t' '$1 == "focus:" { last = $2 "\t" $3 } END { print last }'; }

# atspi_expect_last_focus ROLE NAME: the reader's focus ends there (polls).
atspi_expect_last_focus()
{
    e2e_poll "$E2E_TIMEOUT" atspi_last_focus_is "$1" "$2" \
        || e2e_fail "the reader's focus: expected $1 '$2', last was '$(atspi_last_focus)'; heard since the mark:
$(atspi_events)"
}

atspi_last_focus_is() { [ "$(atspi_last_focus)" = "$1"$'\t'"$2" ]; }

# ---- a client's calls -----------------------------------------------------------

# atspi_call insert|delete|set-value NAME ARGS...: what a client asks of the
# accessible with that name (see atspi_reader.py).
atspi_call()
{
    local call=$1 name=$2
    shift 2
    "$ATSPI_PYTHON" "$ATSPI_READER" "$call" huemix "$name" "$@" || e2e_fail "$call on '$name' failed"
}

# atspi_text NAME: its text, or its value where it has no text.
atspi_text() { "$ATSPI_PYTHON" "$ATSPI_READER" text huemix "$1"; }
