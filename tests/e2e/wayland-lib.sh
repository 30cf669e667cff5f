# shellcheck shell=bash
# Shared steps for the end-to-end tests on Wayland: the built program as a
# native Wayland client of a headless sway, driven by wtype and checked by
# pixels (grim), window titles and rectangles (swaymsg), the clipboard
# (wl-paste) and the settings file. Source it, then call wl_setup; sway, the
# program and the temporary folder go when the script ends, however it ends.
#
#   source "$(dirname "$0")/wayland-lib.sh"
#   wl_setup "$@"                  # first argument: path of huemix (or $HUEMIX)
#   wl_start_app
#   win=$(wl_wait_window '^Huemix$')
#   wl_key "$win" Home alt+c
#   e2e_expect_preview "$win" 00ffff
#
# sway refuses to run as root, so as root the compositor and every client run
# as the unprivileged user 65534 with a runtime folder of their own. The
# settings, ini and exit helpers of lib.sh apply as they are (e2e_expect_ini,
# e2e_wait_exit, ...), and so do its points and the clicks and pixel checks
# built on them (e2e_click_control, e2e_expect_cell, ...: see the overrides of
# e2e_click and e2e_pixel below); its other X11 helpers do not. Exits 77 (skipped) only when
# sway is there but cannot start here.

# shellcheck source-path=SCRIPTDIR
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

WL_SKIP=77
WL_SWAY_PID=""
WL_VNC_PID=""
WL_BUS_PID=""
WL_BUS=""
WL_POINTER_TOOL=""
WL_VNC_SOCKET=""
WL_USER=""
WL_AS_USER=()
WL_DISPLAY=""
WL_SWAYSOCK=""
WL_ENV=()
# Each wtype brings a keyboard of its own. Without a pause before the first
# key, that key was lost in nearly every call here (a pause of 1 ms already
# kept it: wtype's keymap then reaches the program first); without one after
# the last key, wtype may end before the program has it.
WL_KEY_LEAD_MS=${WL_KEY_LEAD_MS:-100}
WL_KEY_PAUSE_MS=${WL_KEY_PAUSE_MS:-50}
WL_KEY_TAIL_MS=${WL_KEY_TAIL_MS:-150}

# lib.sh's e2e_fail takes the screen at a failure through this.
e2e_failure_screenshot()
{
    [ -n "$WL_SWAY_PID" ] && kill -0 "$WL_SWAY_PID" 2>/dev/null && wl_screenshot "$1"
}

wl_skip()
{
    echo "[$E2E_NAME] SKIP: $*" >&2
    exit "$WL_SKIP"
}

# ---- set-up ---------------------------------------------------------------------

# wl_setup [PROGRAM [RFB_POINTER]]: temporary folders, the user to run as,
# sway. RFB_POINTER, the built rfb_pointer, is needed by wl_pointer and wl_click.
wl_setup()
{
    WL_POINTER_TOOL=${2:-}
    local tool
    for tool in sway swaymsg wtype wl-paste grim jq setpriv; do
        command -v "$tool" >/dev/null || e2e_fail "$tool is not installed: run scripts/install-deps"
    done
    e2e_sandbox "${1:-}" wl wl_cleanup sway
    export XDG_CONFIG_HOME="$E2E_DIR/config"   # read by lib.sh's settings helpers

    wl_choose_user
    wl_set_env
    wl_start_sway
}

# As root: user 65534, as tests/support/unprivileged.sh uses, owning the test
# folder. The program is copied into it when that user cannot run it in place.
wl_choose_user()
{
    if [ "$(id -u)" -ne 0 ]; then
        WL_USER=$(id -u)
        WL_AS_USER=()
        return
    fi
    WL_USER=65534
    WL_AS_USER=(setpriv --reuid="$WL_USER" --regid="$WL_USER" --clear-groups)
    chmod 755 "$E2E_DIR"
    chown -R "$WL_USER:$WL_USER" "$E2E_DIR"
    "${WL_AS_USER[@]}" test -w "$E2E_DIR/files" \
        || wl_skip "user $WL_USER cannot write to $E2E_DIR"
    if ! "${WL_AS_USER[@]}" test -x "$E2E_APP"; then
        mkdir -p "$E2E_DIR/bin"
        cp "$E2E_APP" "$E2E_DIR/bin/"
        chmod 755 "$E2E_DIR/bin" "$E2E_DIR/bin/$(basename "$E2E_APP")"
        E2E_APP="$E2E_DIR/bin/$(basename "$E2E_APP")"
    fi
}

# WL_ENV: the session's environment for the test user, and nothing else from
# ours (the sanitizers' options pass through).
wl_set_env()
{
    WL_ENV=("${E2E_SESSION_ENV[@]}" PATH="$PATH")
    [ -z "$WL_DISPLAY" ] || WL_ENV+=(WAYLAND_DISPLAY="$WL_DISPLAY")
    [ -z "$WL_SWAYSOCK" ] || WL_ENV+=(SWAYSOCK="$WL_SWAYSOCK")
    [ -z "$WL_BUS" ] || WL_ENV+=(DBUS_SESSION_BUS_ADDRESS="$WL_BUS")
    local name
    for name in ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS; do
        [ -z "${!name:-}" ] || WL_ENV+=("$name=${!name}")
    done
    # Sanitized builds: no leak check here. Qt 6.4's Wayland plugin frees
    # neither its Wayland objects nor the clipboard's data at exit, and this
    # leak checker reports what they hold even when they are suppressed. The
    # X11 runs check the same code for leaks.
    [ -z "${LSAN_OPTIONS:-}" ] || WL_ENV+=("ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0")
}

# wl_as_user COMMAND...: runs it as the test user in that environment.
wl_as_user()
{
    "${WL_AS_USER[@]}" env -i "${WL_ENV[@]}" "$@"
}

# sway on the headless backend with software rendering and no input devices,
# a configuration of its own and no Xwayland.
wl_start_sway()
{
    cat >"$E2E_DIR/sway/config" <<'EOF'
xwayland disable
output HEADLESS-1 mode 1280x1024
EOF
    chmod 644 "$E2E_DIR/sway/config"
    (exec "${WL_AS_USER[@]}" env -i "${WL_ENV[@]}" \
        WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
        sway --config "$E2E_DIR/sway/config") >"$E2E_DIR/sway.log" 2>&1 &
    WL_SWAY_PID=$!
    e2e_poll "$E2E_TIMEOUT" wl_sway_listening \
        || wl_skip "sway opened no Wayland socket within ${E2E_TIMEOUT}s: $(tail -n 5 "$E2E_DIR/sway.log")"
    local lock socks
    lock=$(compgen -G "$E2E_DIR/runtime/wayland-[0-9]*.lock" | head -n1)
    WL_DISPLAY=$(basename "${lock%.lock}")
    socks=$(compgen -G "$E2E_DIR/runtime/sway-ipc.*.sock")
    WL_SWAYSOCK=${socks%%$'\n'*}
    wl_set_env
    e2e_poll "$E2E_TIMEOUT" wl_sway_answers \
        || e2e_fail "sway does not answer on $WL_SWAYSOCK: $(tail -n 5 "$E2E_DIR/sway.log")"
}

wl_sway_listening()
{
    kill -0 "$WL_SWAY_PID" 2>/dev/null \
        || wl_skip "sway cannot start here: $(tail -n 5 "$E2E_DIR/sway.log")"
    compgen -G "$E2E_DIR/runtime/wayland-[0-9]*.lock" >/dev/null \
        && compgen -G "$E2E_DIR/runtime/sway-ipc.*.sock" >/dev/null
}

wl_sway_answers() { wl_as_user swaymsg -t get_version >/dev/null 2>&1; }

wl_cleanup()
{
    local status=$?
    trap - EXIT INT TERM
    e2e_end "$status" "$E2E_APP_PID" "$WL_VNC_PID" "$WL_BUS_PID" "$WL_SWAY_PID"
}

# wl_start_session_bus: a session bus for the programs started after it, as a
# desktop has one, but with no services to start on demand: no desktop
# portal answers on it.
wl_start_session_bus()
{
    command -v dbus-daemon >/dev/null || e2e_fail "dbus-daemon is not installed: run scripts/install-deps"
    local socket="$E2E_DIR/runtime/bus"
    cat >"$E2E_DIR/bus.conf" <<EOF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:path=$socket</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
EOF
    chmod 644 "$E2E_DIR/bus.conf"
    (exec "${WL_AS_USER[@]}" env -i "${WL_ENV[@]}" dbus-daemon --nofork --config-file="$E2E_DIR/bus.conf") \
        >"$E2E_DIR/bus.log" 2>&1 &
    WL_BUS_PID=$!
    e2e_poll "$E2E_TIMEOUT" wl_bus_listening "$socket" \
        || e2e_fail "dbus-daemon opened no socket within ${E2E_TIMEOUT}s: $(tail -n 5 "$E2E_DIR/bus.log")"
    WL_BUS="unix:path=$socket"
    wl_set_env
}

wl_bus_listening()
{
    kill -0 "$WL_BUS_PID" 2>/dev/null || e2e_fail "dbus-daemon exited: $(tail -n 5 "$E2E_DIR/bus.log")"
    [ -S "$1" ]
}

# ---- the program --------------------------------------------------------------------

# wl_start_app [ARGS...]: starts the program as a Wayland client; sets
# E2E_APP_PID. Settings written by the test go to the test user first.
# HUEMIX_WAYLAND_PRELOAD: a library the program alone loads first;
# WL_APP_WRAP: a command the program runs under (e.g. nsenter).
WL_APP_WRAP=()
# shellcheck disable=SC2120 # arguments are optional
wl_start_app()
{
    [ ${#WL_AS_USER[@]} -eq 0 ] || chown -R "$WL_USER:$WL_USER" "$E2E_DIR/config" "$E2E_DIR/files"
    local preload=()
    [ -z "${HUEMIX_WAYLAND_PRELOAD:-}" ] || preload=(LD_PRELOAD="$HUEMIX_WAYLAND_PRELOAD")
    e2e_launch "${WL_APP_WRAP[@]}" "${WL_AS_USER[@]}" env -i "${WL_ENV[@]}" "${preload[@]}" QT_QPA_PLATFORM=wayland \
        "$E2E_APP" "$@"
}

# ---- windows ------------------------------------------------------------------------

# The program's mapped windows as "con_id x y width height focused title" lines,
# positions and sizes of the client area on the output.
wl_windows()
{
    wl_as_user swaymsg -r -t get_tree 2>/dev/null | jq -r --argjson pid "${E2E_APP_PID:-0}" '
        .. | objects | select(.pid? == $pid and .visible == true)
        | "\(.id) \(.rect.x + .window_rect.x) \(.rect.y + .window_rect.y) \(.window_rect.width) \(.window_rect.height) \(.focused) \(.name)"'
}

# wl_find_window TITLE_REGEX: the ids of the program's windows with that title.
wl_find_window()
{
    local id title
    while read -r id _ _ _ _ _ title; do
        [[ $title =~ $1 ]] && echo "$id"
    done < <(wl_windows)
    return 0
}

# wl_wait_window TITLE_REGEX: prints the id once the window is mapped with a size.
wl_wait_window()
{
    e2e_poll "$E2E_TIMEOUT" wl_window_ready "$1" \
        || e2e_fail "no window titled /$1/ within ${E2E_TIMEOUT}s; windows seen: $(wl_window_list)"
    wl_find_window "$1" | tail -n1
}

wl_window_ready()
{
    kill -0 "$E2E_APP_PID" 2>/dev/null || e2e_fail "program ended while waiting for window /$1/"
    local id
    id=$(wl_find_window "$1" | tail -n1)
    [ -n "$id" ] && [ "$(wl_client_geometry "$id" | cut -d' ' -f3)" -gt 0 ]
}

wl_wait_window_gone()
{
    e2e_poll "$E2E_TIMEOUT" wl_no_window "$1" \
        || e2e_fail "window titled /$1/ still shown after ${E2E_TIMEOUT}s"
}

wl_no_window() { [ -z "$(wl_find_window "$1")" ]; }

wl_window_list() { wl_windows | awk '{ $1 = $2 = $3 = $4 = $5 = $6 = ""; printf "\x27%s\x27 ", substr($0, 7) }'; }

# wl_window_field WINDOW FIELD: 2 x, 3 y, 4 width, 5 height, 6 focused, 7 title.
wl_window_field()
{
    wl_windows | awk -v id="$1" -v f="$2" '$1 == id {
        if (f < 7) print $f; else { $1 = $2 = $3 = $4 = $5 = $6 = ""; print substr($0, 7) } }'
}

wl_title() { wl_window_field "$1" 7; }

# wl_client_geometry WINDOW: "X Y WIDTH HEIGHT" of the client area on the output.
wl_client_geometry() { wl_windows | awk -v id="$1" '$1 == id { print $2, $3, $4, $5 }'; }

# lib.sh's helpers act through these, so its clicks on controls and cells and
# its pixel checks work here as on X11: sway's rectangles stand for
# xwininfo's, rfb_pointer for xdotool, grim for ImageMagick.
e2e_client_geometry() { wl_client_geometry "$@"; }
e2e_click() { wl_click "$@"; }
e2e_pixel() { wl_pixel "$@"; }

# wl_expect_title WINDOW TITLE: waits until the window has exactly that title.
wl_expect_title()
{
    e2e_poll "$E2E_TIMEOUT" wl_title_is "$1" "$2" \
        || e2e_fail "title of window $1: expected '$2', saw '$(wl_title "$1")'"
}

wl_title_is() { [ "$(wl_title "$1")" = "$2" ]; }

# wl_focus WINDOW: gives it the keyboard focus and waits until sway reports it.
wl_focus()
{
    wl_as_user swaymsg "[con_id=$1]" focus >/dev/null \
        || e2e_fail "could not focus window $1 ($(wl_title "$1"))"
    e2e_poll "$E2E_TIMEOUT" wl_is_focused "$1" \
        || e2e_fail "window $1 did not get the focus; windows: $(wl_windows)"
}

wl_is_focused() { [ "$(wl_window_field "$1" 6)" = true ]; }

# wl_close_request WINDOW: asks the window to close as the compositor's close
# does (xdg_toplevel close), not by ending the program.
wl_close_request()
{
    wl_as_user swaymsg "[con_id=$1]" kill >/dev/null || e2e_fail "close request to window $1 failed"
}

# ---- keyboard ----------------------------------------------------------------------

# wl_key WINDOW KEY...: focuses the window, then presses the keys: XKB names
# (Home, End, Escape, Return, Tab, space, a) with modifiers as in alt+c,
# shift+Tab, ctrl+a.
wl_key()
{
    local win=$1
    shift
    wl_focus "$win"
    local args=(-s "$WL_KEY_LEAD_MS") key mods mod
    for key in "$@"; do
        mods=()
        while [[ $key == *+?* ]]; do
            mods+=("${key%%+*}")
            key=${key#*+}
        done
        for mod in "${mods[@]}"; do args+=(-M "$mod" -s "$WL_KEY_PAUSE_MS"); done
        args+=(-k "$key" -s "$WL_KEY_PAUSE_MS")
        for mod in "${mods[@]}"; do args+=(-m "$mod" -s "$WL_KEY_PAUSE_MS"); done
    done
    wl_as_user wtype "${args[@]}" -s "$WL_KEY_TAIL_MS" || e2e_fail "wtype could not press $*"
}

# wl_type WINDOW TEXT: types the text into the focused control of the window.
wl_type()
{
    wl_focus "$1"
    wl_as_user wtype -s "$WL_KEY_LEAD_MS" -d 5 "$2" -s "$WL_KEY_TAIL_MS" \
        || e2e_fail "wtype could not type '$2'"
}

# ---- pointer -------------------------------------------------------------------------

# The headless output has no pointer of its own: wayvnc gives the seat a
# virtual one, fed by rfb_pointer through wayvnc's Unix socket (or moved by
# sway's own seat commands, on any output). Start it before the program, so
# the program sees a seat with a pointer.
wl_start_pointer()
{
    command -v wayvnc >/dev/null || e2e_fail "wayvnc is not installed: run scripts/install-deps"
    WL_VNC_SOCKET="$E2E_DIR/runtime/vnc.sock"
    (exec "${WL_AS_USER[@]}" env -i "${WL_ENV[@]}" wayvnc --unix-socket "$WL_VNC_SOCKET") \
        >"$E2E_DIR/wayvnc.log" 2>&1 &
    WL_VNC_PID=$!
    e2e_poll "$E2E_TIMEOUT" wl_vnc_listening \
        || e2e_fail "wayvnc opened no socket within ${E2E_TIMEOUT}s: $(tail -n 5 "$E2E_DIR/wayvnc.log")"
}

wl_vnc_listening()
{
    kill -0 "$WL_VNC_PID" 2>/dev/null || e2e_fail "wayvnc exited: $(tail -n 5 "$E2E_DIR/wayvnc.log")"
    [ -S "$WL_VNC_SOCKET" ]
}

wl_pointer_tool()
{
    [ -x "$WL_POINTER_TOOL" ] || e2e_fail "no rfb_pointer given: pass its path after the program's"
}

# wl_pointer WINDOW X Y BUTTONS: the pointer to a client point with the
# buttons held (RFB mask: 0 none, 1 left, 4 right).
wl_pointer()
{
    wl_pointer_tool
    local g
    read -r -a g <<<"$(wl_client_geometry "$1")"
    [ ${#g[@]} -eq 4 ] || e2e_fail "window $1 is not shown"
    "$WL_POINTER_TOOL" "$WL_VNC_SOCKET" $((g[0] + $2)) $((g[1] + $3)) "$4" \
        || e2e_fail "rfb_pointer could not send the pointer to ($2,$3) of window $1"
}

# wl_click WINDOW X Y [BUTTONS]: press and release at a client point (left
# unless given), then the pointer to the output's corner: the compositor draws
# it into the picture, over the pixels a test looks at.
wl_click()
{
    wl_pointer_tool
    local g
    read -r -a g <<<"$(wl_client_geometry "$1")"
    [ ${#g[@]} -eq 4 ] || e2e_fail "window $1 is not shown"
    local x=$((g[0] + $2)) y=$((g[1] + $3))
    "$WL_POINTER_TOOL" "$WL_VNC_SOCKET" "$x" "$y" 0 "$x" "$y" "${4:-1}" "$x" "$y" 0 0 0 0 \
        || e2e_fail "rfb_pointer could not click at ($2,$3) of window $1"
}

# ---- screen --------------------------------------------------------------------------

# wl_pixel WINDOW X Y: the colour shown at a client point, e.g. ffffff.
wl_pixel()
{
    local g
    read -r -a g <<<"$(wl_client_geometry "$1")"
    [ ${#g[@]} -eq 4 ] || return 1
    # A 1x1 binary PPM ends in the pixel's three bytes.
    wl_as_user grim -g "$((g[0] + $2)),$((g[1] + $3)) 1x1" -t ppm - 2>/dev/null \
        | tail -c 3 | od -An -tx1 | tr -d ' \n'
}

# wl_screenshot FILE.png [WINDOW]: the whole output, or only the window's client area.
wl_screenshot()
{
    local region=()
    if [ $# -ge 2 ]; then
        local g
        read -r -a g <<<"$(wl_client_geometry "$2")"
        region=(-g "${g[0]},${g[1]} ${g[2]}x${g[3]}")
    fi
    wl_as_user grim "${region[@]}" - >"$1"
}

# ---- clipboard -------------------------------------------------------------------------

# The regular selection as text, through the compositor's data-control protocol,
# so it reads whatever window has the focus.
wl_clipboard() { wl_as_user timeout 5 wl-paste --no-newline --type text 2>/dev/null; }

# wl_expect_clipboard TEXT: waits until the clipboard holds exactly the text.
wl_expect_clipboard()
{
    e2e_poll "$E2E_TIMEOUT" wl_clipboard_is "$1" \
        || e2e_fail "clipboard: expected '$1', saw '$(wl_clipboard || true)'"
}

wl_clipboard_is() { [ "$(wl_clipboard)" = "$1" ]; }

# wl_clear_clipboard: no one offers a selection any more.
wl_clear_clipboard() { wl_as_user wl-copy --clear || e2e_fail "wl-copy could not clear the clipboard"; }
