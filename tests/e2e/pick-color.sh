#!/usr/bin/env bash
# Picking a colour from the screen with the real pointer: Ctrl+P from a
# template edit, a left click on the desktop or on a window takes the pixel
# under it; Escape and a right click leave the colour as it was, and while
# picking no key reaches the dialog. Afterwards the mouse works on the
# dialog as before. The context menu's item starts a pick too. The same on a
# screen scaled by 2.
# shellcheck source-path=SCRIPTDIR
source "$(dirname "$0")/lib.sh"
e2e_setup "$@"

desktop=123456
xsetroot -solid "#$desktop"

# The colour at the start: red 0x56, green 0x34, blue 0x12; the default palette.
e2e_write_settings $'[Huemix]\nExWindow=1\n[Color]\nRGB=1193046\n'
e2e_start_app
win=$(e2e_wait_window '^Huemix$')
e2e_expect_preview "$win" 563412
e2e_expect_cell "$win" 5 3c3cff

# desktop_point: a point of the desktop, halfway between the screen's corner
# and the window's, in desk_x and desk_y.
desktop_point()
{
    local g
    read -r -a g <<<"$(e2e_client_geometry "$win")"
    desk_x=$((g[0] / 2))
    desk_y=$((g[1] / 2))
    if [ "$desk_x" -le 0 ] || [ "$desk_y" -le 0 ]; then
        e2e_fail "no desktop left of and above the window: $(e2e_client_geometry "$win")"
    fi
}
desktop_point

start_pick()
{
    e2e_key "$win" ctrl+p
    e2e_wait_loupe
}

# 1. From a template edit, Ctrl+P; the loupe follows the pointer onto the
#    desktop and shows its colour; a left click takes it.
e2e_click_control "$win" mixer IDC_COPYFORMAT2
template=$(xdotool getwindowname "$win")
loupe=$(start_pick)
xdotool mousemove --sync "$desk_x" "$desk_y"
e2e_expect_loupe "$loupe" "$desktop"
xdotool click 1
e2e_wait_loupe_gone
e2e_expect_preview "$win" "$desktop"
e2e_expect_eq "title after the pick" "$template" "$(xdotool getwindowname "$win")"

# 2. On a window: the pixel of palette cell 5 is taken, and the click stores
#    nothing in the cell.
start_pick >/dev/null
e2e_click_cell "$win" 5
e2e_wait_loupe_gone
e2e_expect_preview "$win" 3c3cff
e2e_expect_cell "$win" 5 3c3cff

# 3. Where the loupe stood: from just above and left of cell 0 the loupe
#    covers cells 0 to 6; the pointer goes onto cell 3 and clicks at once. The
#    loupe shows, and the click takes, the cell's colour, not the loupe's own.
read -r -a cell0 <<<"$(e2e_cell_point 0)"
read -r -a cell4 <<<"$(e2e_cell_point 4)"
loupe=$(start_pick)
e2e_mouse_move "$win" $((cell0[0] - 30)) $((cell0[1] - 30))
e2e_click_cell "$win" 3
e2e_wait_loupe_gone
e2e_expect_preview "$win" 2424ff
loupe=$(start_pick)
e2e_mouse_move "$win" $((cell0[0] - 30)) $((cell0[1] - 30))
e2e_mouse_move "$win" "${cell4[@]}"
e2e_expect_loupe "$loupe" 3030ff
xdotool key Escape
e2e_wait_loupe_gone

# 4. While picking, Alt+E (Exit) does nothing; Escape ends the pick and the
#    colour stays; the dialog is still open and a click stores into a cell again.
loupe=$(start_pick)
xdotool mousemove --sync "$desk_x" "$desk_y"
e2e_expect_loupe "$loupe" "$desktop"
xdotool key alt+e
xdotool key Escape
e2e_wait_loupe_gone
e2e_expect_running
e2e_expect_preview "$win" 2424ff
e2e_click_cell "$win" 7
e2e_expect_cell "$win" 7 2424ff

# 5. A right click cancels too, on the desktop as on a cell; then a right
#    click on a cell recalls it as before (another cell: a second click on the
#    same spot so soon would make a double click).
start_pick >/dev/null
xdotool mousemove --sync "$desk_x" "$desk_y"
xdotool click 3
e2e_wait_loupe_gone
e2e_expect_preview "$win" 2424ff
start_pick >/dev/null
e2e_click_cell "$win" 10 3
e2e_wait_loupe_gone
e2e_expect_preview "$win" 2424ff
e2e_click_cell "$win" 11 3
e2e_expect_preview "$win" 8484ff

# 6. The context menu of an empty spot, Pick from screen (the first item): the
#    next click, on the desktop, is the pick's.
read -r spot_x spot_y <<<"$(e2e_bare_point)"
e2e_click "$win" "$spot_x" "$spot_y" 3
# The menu holds the keyboard while it is open.
xdotool key Down Return
loupe=$(e2e_wait_loupe)
xdotool mousemove --sync "$desk_x" "$desk_y"
e2e_expect_loupe "$loupe" "$desktop"
xdotool click 1
e2e_wait_loupe_gone
e2e_expect_preview "$win" "$desktop"
e2e_click_cell "$win" 11 3
e2e_expect_preview "$win" 8484ff

# 7. Exit keeps the colour the last recall made.
e2e_click_control "$win" mixer IDOK
e2e_wait_exit 0
e2e_expect_ini Color RGB $((0x84 + 0x84 * 256 + 0xff * 65536))

# 8. Scale 2: the loupe, twice its size, shows the desktop; a click takes the
#    desktop's colour, then that of cell 12 under the scaled pointer.
QT_SCALE_FACTOR=2 e2e_start_app
win=$(e2e_wait_window '^Huemix$')
read -r preview_x preview_y <<<"$(e2e_preview_point 2)"
read -r cell_x cell_y <<<"$(e2e_cell_point 12 2)"
e2e_expect_pixel "$win" "$preview_x" "$preview_y" 8484ff
desktop_point
loupe=$(start_pick)
xdotool mousemove --sync "$desk_x" "$desk_y"
e2e_expect_pixel "$loupe" $((2 * E2E_LOUPE_SWATCH[0])) $((2 * E2E_LOUPE_SWATCH[1])) "$desktop"
xdotool click 1
e2e_wait_loupe_gone
e2e_expect_pixel "$win" "$preview_x" "$preview_y" "$desktop"
start_pick >/dev/null
e2e_click "$win" "$cell_x" "$cell_y"
e2e_wait_loupe_gone
e2e_expect_pixel "$win" "$preview_x" "$preview_y" 9090ff
e2e_close_request "$win"
e2e_wait_exit 0

e2e_log "passed"
