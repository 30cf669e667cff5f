# shellcheck shell=bash
# Shared steps for the end-to-end tests: the built program in a real X server
# with a window manager, driven by xdotool and checked by pixels, files and the
# clipboard. Source it, then call e2e_setup; everything started is stopped and
# every temporary folder removed when the script ends, however it ends.
#
#   source "$(dirname "$0")/lib.sh"
#   e2e_setup "$@"                 # first argument: path of huemix (or $HUEMIX)
#   e2e_start_app
#   win=$(e2e_wait_window '^Huemix$')
#   e2e_click_control "$win" mixer IDC_COPY
#   e2e_expect_preview "$win" ffffff
#
# E2E_KEEP=1 keeps the temporary folder (settings, program output) for a look.
# Coordinates are always client coordinates of a window id, and come from
# "where things are" below, never written into a script; colours are six
# lowercase hex digits. Every wait polls a condition until E2E_TIMEOUT seconds.

set -euo pipefail

E2E_TIMEOUT=${E2E_TIMEOUT:-15}
E2E_POLL=0.05
E2E_NAME=$(basename "${0%.sh}")

E2E_DIR=""
E2E_SESSION_ENV=()
E2E_XVFB_PID=""
E2E_WM_PID=""
E2E_APP_PID=""
E2E_APP=""
E2E_APP_LOG=""
E2E_APP_STARTS=0

# ---- reporting ---------------------------------------------------------------

e2e_log() { echo "[$E2E_NAME] $*" >&2; }

# The screen at a failure, into the file given; wayland-lib.sh has its own.
e2e_failure_screenshot()
{
    [ -n "${DISPLAY:-}" ] && [ -n "$E2E_XVFB_PID" ] && e2e_screenshot "$1"
}

# Prints the message, leaves a screenshot and the program's output behind, fails.
e2e_fail()
{
    echo "[$E2E_NAME] FAIL: $*" >&2
    local shot="${E2E_ARTIFACTS:-$PWD}/$E2E_NAME-failure.png"
    e2e_failure_screenshot "$shot" 2>/dev/null && echo "[$E2E_NAME] screen at failure: $shot" >&2
    if [ -n "$E2E_APP_LOG" ] && [ -s "$E2E_APP_LOG" ]; then
        echo "[$E2E_NAME] program output:" >&2
        sed 's/^/    /' "$E2E_APP_LOG" >&2
    fi
    exit 1
}

# e2e_expect_eq WHAT EXPECTED SEEN
e2e_expect_eq()
{
    [ "$2" = "$3" ] || e2e_fail "$1: expected '$2', saw '$3'"
}

# e2e_poll TIMEOUT COMMAND...: true as soon as COMMAND succeeds, false after TIMEOUT seconds.
e2e_poll()
{
    local timeout=$1
    shift
    local deadline=$((SECONDS + timeout))
    while true; do
        "$@" && return 0
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep "$E2E_POLL"
    done
}

# ---- X server, window manager, settings folder -------------------------------

# e2e_sandbox PROGRAM KIND CLEANUP [FOLDER...]: the program under test
# (PROGRAM, else $HUEMIX) by its absolute path in E2E_APP, and the test's own
# temporary folder E2E_DIR (huemix-KIND.*) with the folders every test has and
# those named; CLEANUP runs however the script ends. E2E_SESSION_ENV: the
# environment of the programs a test starts, nothing from the real home or
# desktop session in it.
e2e_sandbox()
{
    local program=${1:-${HUEMIX:-}} kind=$2 cleanup=$3
    shift 3
    [ -n "$program" ] || e2e_fail "no program given: pass the path of huemix or set HUEMIX"
    [ -x "$program" ] || e2e_fail "program '$program' is not an executable file"
    E2E_APP=$(cd "$(dirname "$program")" && pwd)/$(basename "$program")

    E2E_DIR=$(mktemp -d "${TMPDIR:-/tmp}/huemix-$kind.XXXXXX")
    # shellcheck disable=SC2064 # the function's name, now
    trap "$cleanup" EXIT
    trap 'exit 130' INT
    trap 'exit 143' TERM
    local folder
    for folder in config home cache data runtime files "$@"; do
        mkdir -p "$E2E_DIR/$folder"
    done
    chmod 700 "$E2E_DIR/runtime"
    E2E_SESSION_ENV=(
        HOME="$E2E_DIR/home" XDG_CONFIG_HOME="$E2E_DIR/config" XDG_CACHE_HOME="$E2E_DIR/cache"
        XDG_DATA_HOME="$E2E_DIR/data" XDG_RUNTIME_DIR="$E2E_DIR/runtime"
        LANG=C.UTF-8 LC_ALL=C.UTF-8 QT_ENABLE_HIGHDPI_SCALING=0
    )
}

# e2e_setup [PROGRAM]: temporary folders, Xvfb on a free display, openbox.
e2e_setup()
{
    e2e_sandbox "${1:-}" e2e e2e_cleanup wm-config
    # shellcheck disable=SC2163 # NAME=value pairs
    export "${E2E_SESSION_ENV[@]}"
    # The program's own texts: LANGUAGE would choose a translation even under C.
    unset LANGUAGE LC_MESSAGES QT_QPA_PLATFORM QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_QPA_PLATFORMTHEME \
        QT_STYLE_OVERRIDE XAUTHORITY WAYLAND_DISPLAY SESSION_MANAGER DBUS_SESSION_BUS_ADDRESS

    e2e_start_xvfb
    e2e_start_wm
}

# Xvfb picks a free display itself and writes its number: parallel tests never collide.
# E2E_SCREEN gives another size than 1280x1024.
e2e_start_xvfb()
{
    local numberfile="$E2E_DIR/display"
    Xvfb -displayfd 3 -screen 0 "${E2E_SCREEN:-1280x1024}x24" -nolisten tcp -noreset \
        3>"$numberfile" >"$E2E_DIR/xvfb.log" 2>&1 &
    E2E_XVFB_PID=$!
    e2e_poll "$E2E_TIMEOUT" e2e_display_written "$numberfile" \
        || e2e_fail "Xvfb wrote no display number within ${E2E_TIMEOUT}s: $(cat "$E2E_DIR/xvfb.log")"
    DISPLAY=":$(head -n1 "$numberfile")"
    export DISPLAY
    e2e_poll "$E2E_TIMEOUT" xdpyinfo_ok || e2e_fail "X server $DISPLAY does not answer"
}

e2e_display_written() { grep -q '^[0-9][0-9]*$' "$1" 2>/dev/null; }
xdpyinfo_ok() { xdpyinfo >/dev/null 2>&1; }

# openbox with its stock configuration, in a config folder of its own so the
# program's settings folder starts empty.
e2e_start_wm()
{
    XDG_CONFIG_HOME="$E2E_DIR/wm-config" openbox >"$E2E_DIR/wm.log" 2>&1 &
    E2E_WM_PID=$!
    e2e_poll "$E2E_TIMEOUT" e2e_wm_running \
        || e2e_fail "no window manager running on $DISPLAY within ${E2E_TIMEOUT}s: $(cat "$E2E_DIR/wm.log")"
}

e2e_wm_running()
{
    kill -0 "$E2E_WM_PID" 2>/dev/null || e2e_fail "openbox exited: $(cat "$E2E_DIR/wm.log")"
    wmctrl -m >/dev/null 2>&1
}

# Ends the processes given (asked first, then killed), removes the test's
# folder unless E2E_KEEP=1, and exits with the status given.
e2e_end()
{
    local status=$1
    shift
    local pid
    for pid in "$@"; do
        [ -n "$pid" ] || continue
        kill "$pid" 2>/dev/null || true
        e2e_poll 5 e2e_gone "$pid" || kill -KILL "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    if [ -n "$E2E_DIR" ] && [ "${E2E_KEEP:-0}" = 1 ]; then
        echo "[$E2E_NAME] kept $E2E_DIR" >&2
    elif [ -n "$E2E_DIR" ]; then
        rm -rf "$E2E_DIR"
    fi
    exit "$status"
}

e2e_cleanup()
{
    local status=$?
    trap - EXIT INT TERM
    e2e_end "$status" "$E2E_APP_PID" "$E2E_WM_PID" "$E2E_XVFB_PID"
}

e2e_gone() { ! kill -0 "$1" 2>/dev/null; }

# The program's settings file and a scratch folder for files a test writes.
e2e_settings_file() { echo "$XDG_CONFIG_HOME/huemix.ini"; }
e2e_files_dir() { echo "$E2E_DIR/files"; }

# e2e_write_settings TEXT: the settings file the next start reads.
e2e_write_settings() { printf '%s' "$1" >"$(e2e_settings_file)"; }

# e2e_ini_value SECTION KEY: the value as stored (sections and keys ignore case);
# fails when the file, the section or the key is missing.
e2e_ini_value()
{
    local file
    file=$(e2e_settings_file)
    [ -f "$file" ] || e2e_fail "settings file $file does not exist"
    awk -v section="$1" -v key="$2" '
        { sub(/\r$/, "") }
        /^[ \t]*\[/ { line = $0; gsub(/^[ \t]*\[|\][ \t]*$/, "", line); inside = (tolower(line) == tolower(section)); next }
        inside {
            eq = index($0, "="); if (eq == 0) next
            name = substr($0, 1, eq - 1); gsub(/^[ \t]+|[ \t]+$/, "", name)
            if (tolower(name) == tolower(key)) { print substr($0, eq + 1); found = 1; exit }
        }
        END { exit found ? 0 : 1 }' "$file"
}

# e2e_expect_ini SECTION KEY VALUE
e2e_expect_ini()
{
    local seen
    seen=$(e2e_ini_value "$1" "$2") \
        || e2e_fail "settings: no key $2 in [$1] of $(e2e_settings_file); file holds:
$(cat "$(e2e_settings_file)")"
    e2e_expect_eq "settings [$1] $2" "$3" "$seen"
}

# e2e_expect_ini_key SECTION KEY: the key is present, whatever its value.
e2e_expect_ini_key()
{
    e2e_ini_value "$1" "$2" >/dev/null \
        || e2e_fail "settings: no key $2 in [$1] of $(e2e_settings_file); file holds:
$(cat "$(e2e_settings_file)")"
}

# ---- the program ----------------------------------------------------------------

# e2e_launch COMMAND...: runs it in the scratch folder, its output into the
# next log; sets E2E_APP_PID (exec all the way down: the pid is the program's).
e2e_launch()
{
    E2E_APP_STARTS=$((E2E_APP_STARTS + 1))
    E2E_APP_LOG="$E2E_DIR/app-$E2E_APP_STARTS.log"
    (cd "$E2E_DIR/files" && exec "$@") >"$E2E_APP_LOG" 2>&1 &
    E2E_APP_PID=$!
}

# e2e_start_app [ARGS...]: starts the program on the test display; sets E2E_APP_PID.
# shellcheck disable=SC2120 # arguments are optional
e2e_start_app() { e2e_launch "$E2E_APP" "$@"; }

# e2e_wait_exit [EXPECTED_STATUS]: the program ends within the timeout, with that status (0).
e2e_wait_exit()
{
    local expected=${1:-0} status=0
    e2e_poll "$E2E_TIMEOUT" e2e_gone "$E2E_APP_PID" \
        || e2e_fail "program (pid $E2E_APP_PID) still running ${E2E_TIMEOUT}s after it should have closed"
    wait "$E2E_APP_PID" || status=$?
    E2E_APP_PID=""
    e2e_expect_eq "program exit status" "$expected" "$status"
}

# e2e_expect_running: the program has not ended (for closes that must be refused).
e2e_expect_running()
{
    kill -0 "$E2E_APP_PID" 2>/dev/null || e2e_fail "program ended, expected it still running"
}

# ---- windows -----------------------------------------------------------------------

# e2e_find_window TITLE_REGEX: ids of the program's visible windows with that title.
e2e_find_window()
{
    xdotool search --all --onlyvisible --pid "$E2E_APP_PID" --name "$1" 2>/dev/null
}

# e2e_wait_window TITLE_REGEX: prints the id of the window once it is mapped and
# managed by the window manager (framed), e.g. win=$(e2e_wait_window '^Huemix$').
e2e_wait_window()
{
    local ids=""
    e2e_poll "$E2E_TIMEOUT" e2e_window_ready "$1" \
        || e2e_fail "no visible window titled /$1/ within ${E2E_TIMEOUT}s; windows seen: $(e2e_window_list)"
    ids=$(e2e_find_window "$1")
    echo "$ids" | tail -n1
}

e2e_window_ready()
{
    kill -0 "$E2E_APP_PID" 2>/dev/null || e2e_fail "program ended while waiting for window /$1/"
    local id
    id=$(e2e_find_window "$1" | tail -n1)
    [ -n "$id" ] || return 1
    # Managed means the window manager has set the frame extents on it.
    xprop -id "$id" _NET_FRAME_EXTENTS 2>/dev/null | grep -q '='
}

# e2e_wait_window_gone TITLE_REGEX: no visible window of the program has that title.
e2e_wait_window_gone()
{
    e2e_poll "$E2E_TIMEOUT" e2e_no_window "$1" \
        || e2e_fail "window titled /$1/ still shown after ${E2E_TIMEOUT}s"
}

e2e_no_window() { [ -z "$(e2e_find_window "$1")" ]; }

e2e_window_list()
{
    local id
    for id in $(xdotool search --onlyvisible --name '.' 2>/dev/null); do
        printf "'%s' " "$(xdotool getwindowname "$id" 2>/dev/null)"
    done
}

# e2e_title WINDOW: the window's title.
e2e_title() { xdotool getwindowname "$1"; }

# e2e_exact_title_window TITLE: the windows whose title is exactly TITLE.
# xdotool matches titles ignoring case, so a message box "huemix" would also
# find the main window "Huemix".
e2e_exact_title_window()
{
    local id
    for id in $(e2e_find_window "^$1\$"); do
        [ "$(e2e_title "$id" 2>/dev/null)" = "$1" ] && echo "$id"
    done
    return 0
}
e2e_has_exact_title_window() { [ -n "$(e2e_exact_title_window "$1")" ]; }
e2e_no_exact_title_window() { [ -z "$(e2e_exact_title_window "$1")" ]; }

# e2e_client_geometry WINDOW: "X Y WIDTH HEIGHT" of the client area on the screen.
e2e_client_geometry()
{
    xwininfo -id "$1" | awk '
        /Absolute upper-left X:/ { x = $NF }
        /Absolute upper-left Y:/ { y = $NF }
        /^ *Width:/ { w = $NF }
        /^ *Height:/ { h = $NF }
        END { print x, y, w, h }'
}

# e2e_expect_client_size WINDOW WIDTH HEIGHT (polls: a resize may be under way).
e2e_expect_client_size()
{
    e2e_poll "$E2E_TIMEOUT" e2e_client_size_is "$@" || {
        local g
        read -r -a g <<<"$(e2e_client_geometry "$1")"
        e2e_fail "client size of window $1: expected ${2}x$3, saw ${g[2]:-?}x${g[3]:-?}"
    }
}

e2e_client_size_is()
{
    local g
    read -r -a g <<<"$(e2e_client_geometry "$1")"
    [ "${g[2]:-}" = "$2" ] && [ "${g[3]:-}" = "$3" ]
}

# e2e_screen_point WINDOW X Y: screen coordinates of a client point.
e2e_screen_point()
{
    local g
    read -r -a g <<<"$(e2e_client_geometry "$1")"
    echo "$((g[0] + $2)) $((g[1] + $3))"
}

# e2e_activate WINDOW: raises the window and waits until it has the focus.
e2e_activate()
{
    xdotool windowactivate --sync "$1" >/dev/null 2>&1 \
        || e2e_fail "could not activate window $1 ($(e2e_title "$1" 2>/dev/null))"
    e2e_poll "$E2E_TIMEOUT" e2e_is_active "$1" \
        || e2e_fail "window $1 did not become active; active is $(xdotool getactivewindow 2>/dev/null)"
}

e2e_is_active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }

# e2e_close_request WINDOW: asks to close it as the title bar's close button does
# (WM_DELETE_WINDOW through the window manager), not by destroying it.
e2e_close_request()
{
    wmctrl -i -c "$1" || e2e_fail "close request to window $1 failed"
}

# ---- mouse and keyboard ---------------------------------------------------------

# e2e_mouse_move WINDOW X Y
e2e_mouse_move()
{
    local p
    read -r -a p <<<"$(e2e_screen_point "$1" "$2" "$3")"
    # --sync waits for the pointer to move, which it never does when it is
    # already there: then no move is needed.
    [ "$(xdotool getmouselocation --shell | sed -n 's/^[XY]=//p' | tr '\n' ' ')" = "${p[0]} ${p[1]} " ] && return 0
    xdotool mousemove --sync "${p[0]}" "${p[1]}"
}

# e2e_click WINDOW X Y [BUTTON]: a click at a client point (button 1 unless given).
e2e_click()
{
    e2e_mouse_move "$1" "$2" "$3"
    xdotool click "${4:-1}"
}

# e2e_double_click WINDOW X Y
e2e_double_click()
{
    e2e_mouse_move "$1" "$2" "$3"
    xdotool click --repeat 2 --delay 50 1
}

# e2e_drag WINDOW X1 Y1 X2 Y2 [BUTTON]: press at one client point, move, release at the other.
e2e_drag()
{
    local button=${6:-1}
    e2e_mouse_move "$1" "$2" "$3"
    xdotool mousedown "$button"
    e2e_mouse_move "$1" $(( ($2 + $4) / 2 )) $(( ($3 + $5) / 2 ))
    e2e_mouse_move "$1" "$4" "$5"
    xdotool mouseup "$button"
}

# e2e_key WINDOW KEY...: activates the window, then presses the keys (xdotool names:
# Home, End, Prior, Next, Left, Return, Escape, Tab, alt+e, ctrl+a ...).
e2e_key()
{
    local win=$1
    shift
    e2e_activate "$win"
    xdotool key --clearmodifiers "$@"
}

# e2e_type WINDOW TEXT: types the text into the focused control of the window.
e2e_type()
{
    e2e_activate "$1"
    xdotool type --clearmodifiers --delay 5 -- "$2"
}

# ---- where things are --------------------------------------------------------------

# The program says where its controls, cells and spots are: the build runs
# the real dialogs on the offscreen platform (tests/geometry, dialog_geometry)
# and writes a line a fact, "KIND NAME... NUMBERS" (tests/geometry/
# GeometryReport.h); ctest names the file in HUEMIX_GEOMETRY. A moved
# control moves its click with it.
E2E_SOURCE_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
E2E_GEOMETRY_FILE=${HUEMIX_GEOMETRY:-$E2E_SOURCE_DIR/build/tests/geometry/dialog-geometry.txt}
declare -gA E2E_GEOMETRY=()

# Sizes, spots and the loupe's reach are two numbers, rectangles four (x y width height).
e2e_read_geometry()
{
    local fields count
    while read -r -a fields; do
        case "${fields[0]} ${fields[1]:-}" in
        client\ * | window\ * | spot\ * | loupe\ reach) count=2 ;;
        *) count=4 ;;
        esac
        E2E_GEOMETRY["${fields[*]:0:${#fields[@]}-count}"]="${fields[*]: -count}"
    done <"$E2E_GEOMETRY_FILE"
}
[ ! -r "$E2E_GEOMETRY_FILE" ] || e2e_read_geometry

# e2e_geometry KIND NAME...: the numbers of that line, e.g.
# e2e_geometry control mixer IDC_COPY gives "417 11 53 20".
e2e_geometry()
{
    [ ${#E2E_GEOMETRY[@]} -gt 0 ] \
        || e2e_fail "no dialog geometry in $E2E_GEOMETRY_FILE: build the tests (target dialog_geometry_file) or set HUEMIX_GEOMETRY"
    local key="$*"
    [ -n "${E2E_GEOMETRY[$key]:-}" ] || e2e_fail "the program's geometry has no '$key'"
    echo "${E2E_GEOMETRY[$key]}"
}

# e2e_centre KIND NAME...: "X Y" in the middle of that rectangle.
e2e_centre()
{
    local r
    r=$(e2e_geometry "$@") || exit 1
    read -r -a r <<<"$r"
    echo "$((r[0] + r[2] / 2)) $((r[1] + r[3] / 2))"
}

# e2e_scaled SCALE X Y: the point on a screen scaled by SCALE.
e2e_scaled() { echo "$(($1 * $2)) $(($1 * $3))"; }

# Client sizes of the main window, collapsed and expanded, and of the
# options dialog.
# shellcheck disable=SC2034 # read by the scripts
read -r -a E2E_COLLAPSED_CLIENT <<<"${E2E_GEOMETRY[client mixer-collapsed]:-}"
# shellcheck disable=SC2034
read -r -a E2E_EXPANDED_CLIENT <<<"${E2E_GEOMETRY[client mixer-expanded]:-}"
# shellcheck disable=SC2034
read -r -a E2E_OPTION_CLIENT <<<"${E2E_GEOMETRY[client option]:-}"

# The loupe shown while a colour is picked from the screen: its window title,
# and a point in the swatch of the colour under the pointer.
E2E_LOUPE_TITLE='^Pick a colour$'
E2E_LOUPE_SWATCH=()
[ -z "${E2E_GEOMETRY[loupe swatch]:-}" ] || read -r -a E2E_LOUPE_SWATCH <<<"$(e2e_centre loupe swatch)"

# e2e_control_rect DIALOG NAME: "X Y WIDTH HEIGHT", the control's place in client pixels.
e2e_control_rect() { e2e_geometry control "$1" "$2"; }

# e2e_control_centre DIALOG NAME: "X Y" in the middle of the control.
e2e_control_centre() { e2e_centre control "$1" "$2"; }

# e2e_indicator_point DIALOG NAME: "X Y" on the box of a check box or radio
# button (its text may be narrower than the control).
e2e_indicator_point() { e2e_centre indicator "$1" "$2"; }

# e2e_thumb_point DIALOG NAME min|max: "X Y" in the middle of a trackbar's
# thumb when it stands at that end.
e2e_thumb_point()
{
    case $3 in
    min | max) e2e_centre thumb "$1" "$2" "$3" ;;
    *) e2e_fail "e2e_thumb_point: end '$3' is neither min nor max" ;;
    esac
}

# e2e_bare_point: "X Y" on the main dialog where no control lies, for the
# window drag and the context menu: between the code edit's right end and
# the palette frame, at the frame's middle row.
e2e_bare_point() { e2e_geometry spot mixer bare; }

# e2e_click_control WINDOW DIALOG NAME: a click in the middle of the control.
e2e_click_control()
{
    local p
    p=$(e2e_control_centre "$2" "$3") || exit 1
    read -r -a p <<<"$p"
    e2e_click "$1" "${p[0]}" "${p[1]}"
}

# e2e_click_indicator WINDOW DIALOG NAME: a click on a check box's or radio button's box.
e2e_click_indicator()
{
    local p
    p=$(e2e_indicator_point "$2" "$3") || exit 1
    read -r -a p <<<"$p"
    e2e_click "$1" "${p[0]}" "${p[1]}"
}

# e2e_drag_thumb WINDOW DIALOG NAME min|max min|max: drags a trackbar's thumb
# from the one end to the other.
e2e_drag_thumb()
{
    local from to
    from=$(e2e_thumb_point "$2" "$3" "$4") || exit 1
    to=$(e2e_thumb_point "$2" "$3" "$5") || exit 1
    read -r -a from <<<"$from"
    read -r -a to <<<"$to"
    e2e_drag "$1" "${from[0]}" "${from[1]}" "${to[0]}" "${to[1]}"
}

# e2e_preview_point [SCALE]: "X Y", the first pixel inside the preview's outline.
# shellcheck disable=SC2120 # the scale is optional
e2e_preview_point()
{
    local r
    r=$(e2e_geometry preview) || exit 1
    read -r -a r <<<"$r"
    e2e_scaled "${1:-1}" $((r[0] + 1)) $((r[1] + 1))
}

# e2e_preview_outline_point [SCALE]: "X Y", the outline's top-left corner.
# shellcheck disable=SC2120 # the scale is optional
e2e_preview_outline_point()
{
    local r
    r=$(e2e_geometry preview) || exit 1
    read -r -a r <<<"$r"
    e2e_scaled "${1:-1}" "${r[0]}" "${r[1]}"
}

# e2e_cell_point INDEX [SCALE]: "X Y" in the middle of palette cell INDEX (0..39).
e2e_cell_point()
{
    local p
    p=$(e2e_centre cell "$1") || exit 1
    read -r -a p <<<"$p"
    e2e_scaled "${2:-1}" "${p[0]}" "${p[1]}"
}

# e2e_expect_preview WINDOW COLOUR: waits until the preview shows the colour.
e2e_expect_preview()
{
    local p
    read -r -a p <<<"$(e2e_preview_point)"
    e2e_expect_pixel "$1" "${p[0]}" "${p[1]}" "$2"
}

# e2e_expect_cell WINDOW INDEX COLOUR: waits until the palette cell shows the colour.
e2e_expect_cell()
{
    local p
    read -r -a p <<<"$(e2e_cell_point "$2")"
    e2e_expect_pixel "$1" "${p[0]}" "${p[1]}" "$3"
}

# e2e_click_cell WINDOW INDEX [BUTTON]: a click in the middle of a palette cell.
e2e_click_cell()
{
    local p
    read -r -a p <<<"$(e2e_cell_point "$2")"
    e2e_click "$1" "${p[0]}" "${p[1]}" "${3:-1}"
}

# ---- picking a colour from the screen --------------------------------------------------

# e2e_wait_loupe: prints the id of the loupe once it shows.
e2e_wait_loupe()
{
    e2e_poll "$E2E_TIMEOUT" e2e_loupe_shown \
        || e2e_fail "no loupe within ${E2E_TIMEOUT}s; windows seen: $(e2e_window_list)"
    e2e_find_window "$E2E_LOUPE_TITLE" | tail -n1
}

e2e_loupe_shown() { [ -n "$(e2e_find_window "$E2E_LOUPE_TITLE")" ]; }

e2e_wait_loupe_gone() { e2e_wait_window_gone "$E2E_LOUPE_TITLE"; }

# e2e_expect_loupe LOUPE COLOUR: waits until the loupe's swatch shows the colour.
e2e_expect_loupe() { e2e_expect_pixel "$1" "${E2E_LOUPE_SWATCH[@]}" "$2"; }

# e2e_stripe_root FOREGROUND BACKGROUND: the root window in upright stripes,
# 32 pixels of the foreground, 32 of the background, across the whole root.
e2e_stripe_root()
{
    {
        echo '#define s_width 64'
        echo '#define s_height 1'
        # The reader wants the bytes on a line of their own.
        echo 'static char s_bits[] = {'
        echo '0xff, 0xff, 0xff, 0xff, 0x00, 0x00, 0x00, 0x00, };'
    } >"$E2E_DIR/stripes.xbm"
    xsetroot -bitmap "$E2E_DIR/stripes.xbm" -fg "$1" -bg "$2"
}

# ---- screen ------------------------------------------------------------------------

# e2e_pixel WINDOW X Y: the colour shown at a client point, e.g. ffffff.
e2e_pixel()
{
    local p
    read -r -a p <<<"$(e2e_screen_point "$1" "$2" "$3")"
    import -silent -window root -crop "1x1+${p[0]}+${p[1]}" +repage png:- 2>/dev/null \
        | convert png:- -depth 8 -format '%[hex:p{0,0}]' info: 2>/dev/null \
        | tr 'A-F' 'a-f' | cut -c1-6
}

# e2e_expect_pixel WINDOW X Y COLOUR: waits until the point shows the colour.
e2e_expect_pixel()
{
    e2e_poll "$E2E_TIMEOUT" e2e_pixel_is "$@" \
        || e2e_fail "pixel ($2,$3) of window $1: expected $4, saw $(e2e_pixel "$1" "$2" "$3")"
}

e2e_pixel_is() { [ "$(e2e_pixel "$1" "$2" "$3")" = "$4" ]; }

# e2e_screenshot FILE.png [WINDOW]: the whole screen, or only the window's client area.
e2e_screenshot()
{
    if [ $# -ge 2 ]; then
        local g
        read -r -a g <<<"$(e2e_client_geometry "$2")"
        import -silent -window root -crop "${g[2]}x${g[3]}+${g[0]}+${g[1]}" +repage "$1"
    else
        import -silent -window root "$1"
    fi
}

# ---- clipboard -----------------------------------------------------------------------

e2e_clipboard() { timeout 5 xclip -o -selection clipboard 2>/dev/null; }

# e2e_expect_clipboard TEXT: waits until the clipboard holds exactly the text.
e2e_expect_clipboard()
{
    e2e_poll "$E2E_TIMEOUT" e2e_clipboard_is "$1" \
        || e2e_fail "clipboard: expected '$1', saw '$(e2e_clipboard || true)'"
}

e2e_clipboard_is() { [ "$(e2e_clipboard)" = "$1" ]; }
