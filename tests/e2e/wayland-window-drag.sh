#!/usr/bin/env bash
# On Wayland, with a pointer: a left press on an empty spot hands the window
# to the compositor's interactive move, which follows the pointer until the
# release; presses on a palette cell or a trackbar act on them and move
# nothing; with the option off, the empty spot does nothing.
# shellcheck source-path=SCRIPTDIR
source "$(dirname "$0")/wayland-lib.sh"
wl_setup "$@"
wl_start_pointer

read -r spot_x spot_y <<<"$(e2e_bare_point)"
# Cell 19, the last of the upper row: far enough from the press on the empty
# spot that a click on it soon after is not taken for the second click of a
# double click.
read -r -a cell19 <<<"$(e2e_cell_point 19)"
# The red thumb at either end of its trackbar.
read -r -a red_max <<<"$(e2e_thumb_point mixer IDC_SLIDER_RED max)"
read -r -a red_min <<<"$(e2e_thumb_point mixer IDC_SLIDER_RED min)"

# client_at WINDOW X Y: the client area's top-left corner is at X, Y.
client_at()
{
    local g
    read -r -a g <<<"$(wl_client_geometry "$1")"
    [ "${g[0]:-}" = "$2" ] && [ "${g[1]:-}" = "$3" ]
}

# moved_to WINDOW DX DY X Y: sends the held pointer to the press point plus
# DX, DY and tells whether the client area is now at X, Y. The compositor's
# move begins once it has the program's request, which may come after the
# first motions: so the motion is sent again until the window is there, by
# way of a pixel beside it, since a pointer already in place makes no motion.
moved_to()
{
    local x=$((press[0] + $2)) y=$((press[1] + $3))
    "$WL_POINTER_TOOL" "$WL_VNC_SOCKET" $((x + 1)) "$y" 1 "$x" "$y" 1 || return 1
    client_at "$1" "$4" "$5"
}

# 1. Press on the empty spot and move twice: the window follows each move.
wl_start_app
win=$(wl_wait_window '^Huemix$')
e2e_expect_cell "$win" 0 0000ff
read -r -a start <<<"$(wl_client_geometry "$win")"
press=($((start[0] + spot_x)) $((start[1] + spot_y)))
wl_pointer "$win" "$spot_x" "$spot_y" 0
wl_pointer "$win" "$spot_x" "$spot_y" 1
e2e_poll "$E2E_TIMEOUT" moved_to "$win" 60 40 $((start[0] + 60)) $((start[1] + 40)) \
    || e2e_fail "window did not follow the pointer: at $(wl_client_geometry "$win"), started at ${start[*]}"
e2e_poll "$E2E_TIMEOUT" moved_to "$win" -30 90 $((start[0] - 30)) $((start[1] + 90)) \
    || e2e_fail "window did not follow the second move: at $(wl_client_geometry "$win")"
e2e_expect_client_size "$win" "${E2E_COLLAPSED_CLIENT[@]}"

# 2. Released: the pointer moves on alone. Once a click on a cell shows, the
#    compositor has handled every motion before it.
"$WL_POINTER_TOOL" "$WL_VNC_SOCKET" $((press[0] - 30)) $((press[1] + 90)) 0 \
    $((press[0] + 200)) $((press[1] + 200)) 0
[ "$(wl_pixel "$win" "${cell19[0]}" "${cell19[1]}")" != ffffff ] || e2e_fail "cell 19 is white before the click"
e2e_click_cell "$win" 19
e2e_expect_cell "$win" 19 ffffff
client_at "$win" $((start[0] - 30)) $((start[1] + 90)) \
    || e2e_fail "window followed the pointer after the release: $(wl_client_geometry "$win")"

# 3. The red thumb dragged from the right end to the left: red 0, and the
#    window stays where it is.
wl_pointer "$win" "${red_max[0]}" "${red_max[1]}" 0
wl_pointer "$win" "${red_max[0]}" "${red_max[1]}" 1
wl_pointer "$win" $(( (red_max[0] + red_min[0]) / 2 )) "${red_max[1]}" 1
wl_pointer "$win" "${red_min[0]}" "${red_min[1]}" 1
wl_pointer "$win" "${red_min[0]}" "${red_min[1]}" 0
"$WL_POINTER_TOOL" "$WL_VNC_SOCKET" 0 0 0
e2e_expect_preview "$win" 00ffff
client_at "$win" $((start[0] - 30)) $((start[1] + 90)) \
    || e2e_fail "the trackbar drag moved the window: $(wl_client_geometry "$win")"

# 4. A click on Exit closes and saves what the mouse did.
e2e_click_control "$win" mixer IDOK
e2e_wait_exit 0
e2e_expect_ini Color RGB 16776960
e2e_expect_ini Color Palette19 16777215

# 5. The option off: a press and move on the empty spot leaves the window.
rm -f "$(e2e_settings_file)"
e2e_write_settings $'[Huemix]\nDragMode=0\n[Color]\nRGB=16776960\n'
wl_start_app
win=$(wl_wait_window '^Huemix$')
e2e_expect_cell "$win" 0 0000ff
read -r -a start <<<"$(wl_client_geometry "$win")"
wl_pointer "$win" "$spot_x" "$spot_y" 0
wl_pointer "$win" "$spot_x" "$spot_y" 1
wl_pointer "$win" $((spot_x + 60)) $((spot_y + 40)) 1
wl_pointer "$win" $((spot_x + 60)) $((spot_y + 40)) 0
e2e_click_cell "$win" 19
e2e_expect_cell "$win" 19 00ffff
client_at "$win" "${start[0]}" "${start[1]}" \
    || e2e_fail "with the option off the window moved: $(wl_client_geometry "$win"), started at ${start[*]}"
wl_close_request "$win"
e2e_wait_exit 0

e2e_log "passed"
