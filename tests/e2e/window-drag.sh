#!/usr/bin/env bash
# Dragging the window by an empty spot of the dialog: the window follows the
# cursor's movement step by step, keeps its size, and stays where it was left
# once the button is released.
# shellcheck source-path=SCRIPTDIR
source "$(dirname "$0")/lib.sh"
e2e_setup "$@"

read -r spot_x spot_y <<<"$(e2e_bare_point)"

# client_at WINDOW X Y: the client area's top-left corner is at X, Y.
client_at()
{
    local g
    read -r -a g <<<"$(e2e_client_geometry "$1")"
    [ "${g[0]}" = "$2" ] && [ "${g[1]}" = "$3" ]
}

expect_client_at()
{
    e2e_poll "$E2E_TIMEOUT" client_at "$@" \
        || e2e_fail "window $1 expected at $2,$3, is at $(e2e_client_geometry "$1")"
}

e2e_start_app
win=$(e2e_wait_window '^Huemix$')
e2e_activate "$win"
read -r -a start <<<"$(e2e_client_geometry "$win")"
read -r -a press <<<"$(e2e_screen_point "$win" "$spot_x" "$spot_y")"

# 1. Press on the empty spot and move twice: the window follows each move.
xdotool mousemove --sync "${press[0]}" "${press[1]}"
xdotool mousedown 1
xdotool mousemove --sync $((press[0] + 60)) $((press[1] + 40))
expect_client_at "$win" $((start[0] + 60)) $((start[1] + 40))
xdotool mousemove --sync $((press[0] + 20)) $((press[1] + 90))
expect_client_at "$win" $((start[0] + 20)) $((start[1] + 90))
e2e_expect_client_size "$win" "${E2E_COLLAPSED_CLIENT[@]}"

# 2. Released: the cursor moves on alone.
xdotool mouseup 1
xdotool mousemove --sync $((press[0] + 200)) $((press[1] + 200))
# Once a click on cell 0 shows, many ticks would have moved a following window.
e2e_click_cell "$win" 0
e2e_expect_cell "$win" 0 ffffff
client_at "$win" $((start[0] + 20)) $((start[1] + 90)) \
    || e2e_fail "window followed the cursor after the release: $(e2e_client_geometry "$win")"

e2e_log "passed"
