#!/usr/bin/env bash
# The program as a desktop user meets it: the expanded window, pictured for
# the README, with the three-disc window icon; the Alt mnemonics of Copy and
# Exit working like clicks; and the whole window at twice the size, drawn
# sharp, with QT_SCALE_FACTOR=2.
# shellcheck source-path=SCRIPTDIR
source "$(dirname "$0")/lib.sh"
e2e_setup "$@"

screenshot="${E2E_ARTIFACTS:-$PWD}/huemix-screenshot.png"

# screenshot_framed FILE WINDOW: the window with its window-manager frame.
screenshot_framed()
{
    local g e
    read -r -a g <<<"$(e2e_client_geometry "$2")"
    read -r -a e <<<"$(xprop -id "$2" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')"
    import -silent -window root \
        -crop "$((g[2] + e[0] + e[1]))x$((g[3] + e[2] + e[3]))+$((g[0] - e[0]))+$((g[1] - e[2]))" \
        +repage "$1"
}

# 1. Expanded, with red 51, green 153, blue 255 and the default palette.
e2e_write_settings $'[Huemix]\nExWindow=1\n[Color]\nRGB=16750899\n'
e2e_start_app
win=$(e2e_wait_window '^Huemix$')
e2e_expect_client_size "$win" "${E2E_EXPANDED_CLIENT[@]}"
e2e_expect_preview "$win" 3399ff
e2e_expect_cell "$win" 0 0000ff   # the default palette
screenshot_framed "$screenshot" "$win"
[ -s "$screenshot" ] || e2e_fail "no screenshot written to $screenshot"
e2e_log "screenshot: $screenshot"

# 2. The window icon is the rendered icon in its sizes.
# (Qt hands the window manager the sizes up to 128.)
icon=$(xprop -id "$win" _NET_WM_ICON | grep 'Icon (')
for size in 16 22 24 32 48 64 128; do
    grep -q "Icon ($size x $size)" <<<"$icon" || e2e_fail "no ${size}x$size window icon; sizes set: $icon"
done

# 3. End takes red to 255 on the focused trackbar; Alt+C copies; Alt+E closes
#    as a click on Exit does, saving the colour.
e2e_key "$win" End
e2e_expect_preview "$win" ff99ff
e2e_key "$win" alt+c
e2e_expect_clipboard '#ff99ff'
e2e_key "$win" alt+e
e2e_wait_exit 0
e2e_expect_ini Color RGB 16751103
e2e_expect_ini Huemix ExWindow 1

# 4. Scale 2: the client area is twice the size, the preview square at twice
#    its place with a two-pixel black outline and exact colours.
QT_SCALE_FACTOR=2 e2e_start_app
win=$(e2e_wait_window '^Huemix$')
e2e_expect_client_size "$win" $((2 * E2E_EXPANDED_CLIENT[0])) $((2 * E2E_EXPANDED_CLIENT[1]))
read -r outline_x outline_y <<<"$(e2e_preview_outline_point 2)"
read -r preview_x preview_y <<<"$(e2e_preview_point 2)"
read -r cell_x cell_y <<<"$(e2e_cell_point 0 2)"
e2e_expect_pixel "$win" "$outline_x" "$outline_y" 000000
e2e_expect_pixel "$win" $((outline_x + 1)) $((outline_y + 1)) 000000
e2e_expect_pixel "$win" "$preview_x" "$preview_y" ff99ff
e2e_expect_pixel "$win" "$cell_x" "$cell_y" 0000ff
e2e_close_request "$win"
e2e_wait_exit 0

e2e_log "passed"
