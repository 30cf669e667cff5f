# shellcheck shell=bash
# What a blind user hears: Orca, Debian's screen reader, reading the program
# on the test's private session bus (atspi-lib.sh), its speech through
# speech-dispatcher to libao's null driver, and every phrase it speaks read
# from its debug output. Orca's settings, speech-dispatcher's and libao's
# live in the test's temporary HOME and XDG folders (lib.sh), never the
# user's. Source it after lib.sh and atspi-lib.sh; call orca_setup after
# e2e_setup, before the program starts.
#
#   orca_setup
#   QT_ACCESSIBILITY=1 e2e_start_app
#   orca_mark; e2e_key "$win" Tab
#   orca_expect_speech 'Red slider 51'

ORCA_LAUNCH=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/orca_launch.py
ORCA_LOG=""
ORCA_SCRIPT_PID=""
ORCA_PID_FILE=""
ORCA_MARK=0

orca_setup()
{
    command -v orca >/dev/null || e2e_fail "orca is missing: scripts/install-deps installs it"
    command -v speech-dispatcher >/dev/null \
        || e2e_fail "speech-dispatcher is missing: scripts/install-deps installs it"
    atspi_setup
    trap orca_cleanup EXIT
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
        string:org.a11y.Status string:IsEnabled variant:boolean:true >/dev/null \
        || e2e_fail "could not switch accessibility on"
    # Speech goes nowhere: libao's null driver under speech-dispatcher.
    mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher"
    sed 's/^#* *AudioOutputMethod .*/AudioOutputMethod "libao"/' /etc/speech-dispatcher/speechd.conf \
        >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf"
    grep -q '^AudioOutputMethod "libao"' "$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" \
        || echo 'AudioOutputMethod "libao"' >>"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf"
    echo 'default_driver=null' >"$HOME/.libao"
    ORCA_LOG="$E2E_DIR/orca.log"
    : >"$ORCA_LOG"
    # On a pseudo-terminal, where Orca writes its debug output line by line.
    # The shell that script starts becomes Orca, and says its pid first.
    # Started beside any other Orca of this user (orca_launch.py).
    ORCA_PID_FILE="$E2E_DIR/orca.pid"
    script -q -f -c "echo \$\$ >'$ORCA_PID_FILE'; exec /usr/bin/python3 '$ORCA_LAUNCH' --debug-file=/dev/stdout" \
        "$ORCA_LOG" \
        </dev/null >/dev/null 2>&1 &
    ORCA_SCRIPT_PID=$!
    e2e_poll "$E2E_TIMEOUT" orca_said 'Screen reader on.' \
        || e2e_fail "Orca did not start; its output:
$(tail -n 40 "$ORCA_LOG")"
}

# Orca itself (script's child), speech-dispatcher (started by Orca,
# known by its pid file), then the bus and the program.
orca_cleanup()
{
    local status=$? pid pids=()
    # The script ends whatever fails here.
    set +e
    [ -s "$ORCA_PID_FILE" ] && pids+=("$(cat "$ORCA_PID_FILE")")
    [ -n "$ORCA_SCRIPT_PID" ] && pids+=("$ORCA_SCRIPT_PID")
    local speechd_pid="$XDG_RUNTIME_DIR/speech-dispatcher/pid/speech-dispatcher.pid"
    [ -s "$speechd_pid" ] && pids+=("$(cat "$speechd_pid")")
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
        e2e_poll 5 e2e_gone "$pid" || kill -KILL "$pid" 2>/dev/null || true
    done
    wait "$ORCA_SCRIPT_PID" 2>/dev/null || true
    [ "$status" = 0 ] || orca_show_speech_tail >&2
    (exit "$status")
    atspi_cleanup
}

orca_show_speech_tail()
{
    [ -n "$ORCA_LOG" ] && [ -s "$ORCA_LOG" ] || return 0
    echo "[$E2E_NAME] Orca's last phrases:"
    orca_phrases <"$ORCA_LOG" | tail -n 30 | sed 's/^/    /'
}

# orca_phrases: the phrases of Orca's output on stdin, one a line.
# A line is "TIME - SPEECH OUTPUT: 'PHRASE'", a voice's settings after it.
orca_phrases() { perl -ne "s/\r//g; print \"\$1\n\" if /^\S+ - SPEECH OUTPUT: '(.*)'(?:\{[^{}]*\})?\s*\$/"; }

# orca_said PHRASE: Orca spoke exactly PHRASE, ever.
orca_said() { orca_phrases <"$ORCA_LOG" | grep -qxF -- "$1"; }

# orca_mark: the next expectations look only at what Orca says after this.
orca_mark() { ORCA_MARK=$(wc -l <"$ORCA_LOG"); }

# orca_speech: Orca's phrases since the mark.
orca_speech() { tail -n +"$((ORCA_MARK + 1))" "$ORCA_LOG" | orca_phrases; }

orca_heard() { orca_speech | grep -qxF -- "$1"; }

# orca_expect_speech PHRASE...: Orca speaks each phrase after the mark, in
# that order (waits for them).
orca_expect_speech()
{
    e2e_poll "$E2E_TIMEOUT" orca_heard_in_order "$@" || e2e_fail "Orca did not say $(printf "'%s' " "$@")in that order; it said since the mark:
$(orca_speech | sed 's/^/    /')"
}

orca_heard_in_order()
{
    orca_speech | awk -v want="$(printf '%s\n' "$@")" '
        BEGIN { n = split(want, phrase, "\n"); if (phrase[n] == "") n--; i = 1 }
        i <= n && $0 == phrase[i] { i++ }
        END { exit i > n ? 0 : 1 }'
}

# orca_expect_speech_start PREFIX: Orca speaks a phrase that begins so,
# after the mark (a window's whole text, say).
orca_expect_speech_start()
{
    e2e_poll "$E2E_TIMEOUT" orca_heard_start "$1" || e2e_fail "Orca said nothing beginning '$1'; it said since the mark:
$(orca_speech | sed 's/^/    /')"
}

orca_heard_start() { orca_speech | awk -v prefix="$1" 'index($0, prefix) == 1 { found = 1 } END { exit found ? 0 : 1 }'; }

# orca_press KEY...: the keys to whatever window has the focus now (e2e_key
# would activate the one it is given first).
orca_press() { xdotool key --clearmodifiers "$@"; }

# orca_press_until COUNT KEY PHRASE: presses KEY, each time after Orca has
# answered the last, until it says PHRASE; at most COUNT times.
orca_press_until()
{
    local count=$1 key=$2 phrase=$3 n before
    for ((n = 0; n < count; n++)); do
        before=$(orca_speech | wc -l)
        orca_press "$key"
        e2e_poll "$E2E_TIMEOUT" orca_spoke_more_than "$before" || e2e_fail "Orca said nothing after $key"
        # The answer may come in several phrases.
        sleep 0.2
        orca_heard "$phrase" && return 0
    done
    e2e_fail "Orca did not say '$phrase' in $count presses of $key; it said since the mark:
$(orca_speech | sed 's/^/    /')"
}

orca_spoke_more_than() { [ "$(orca_speech | wc -l)" -gt "$1" ]; }
