#!/usr/bin/env bash
# Making a palette in the built program: the context menu's Fill this row by
# the keyboard alone (Shift+F10, its letters) fills the focused cell's row
# with named shades, which Ctrl+Z takes back; an image file dragged from
# another program onto the palette fills it with the image's colours; one
# dragged onto the trackbars is not taken.
# shellcheck source-path=SCRIPTDIR
source "$(dirname "$0")/lib.sh"
e2e_setup "$@"
drag_source=$2
files=$(e2e_files_dir)

# The colour 0x2060C0 (red 0xC0, green 0x60, blue 0x20), the default palette.
e2e_write_settings "[Color]
RGB=$((0x2060C0))
"
e2e_start_app
win=$(e2e_wait_window '^Huemix$')

# cell_color INDEX: the colour the palette cell shows.
cell_color()
{
    local p
    read -r -a p <<<"$(e2e_cell_point "$1")"
    e2e_pixel "$win" "${p[0]}" "${p[1]}"
}
row_colors() { for i in $(seq "$1" $(($1 + 19))); do cell_color "$i"; done; }
row_holds() { [[ " $(row_colors "$1" | tr '\n' ' ') " == *" $2 "* ]]; }

# 1. Shades and tints of the colour on the focused cell's row by keys, the
#    colour itself among them at its own lightness; the other row as it was.
second_row=$(row_colors 20)
e2e_key "$win" Tab Tab Tab Right Right
e2e_key "$win" shift+F10 f s
e2e_poll "$E2E_TIMEOUT" row_holds 0 c06020 || e2e_fail "no cell of the row holds the colour: $(row_colors 0 | tr '\n' ' ')"
e2e_expect_eq "the other row" "$(row_colors 20)" "$second_row"
[ "$(row_colors 0 | sort -u | wc -l)" = 20 ] || e2e_fail "the shades repeat: $(row_colors 0 | tr '\n' ' ')"

# 2. Ctrl+Z brings the row back, Ctrl+Shift+Z the shades.
first_shade=$(cell_color 0)
e2e_key "$win" ctrl+z
e2e_expect_cell "$win" 0 0000ff
e2e_key "$win" ctrl+shift+z
e2e_expect_cell "$win" 0 "$first_shade"

# 3. An image dragged onto the palette's second row: the dialog, Enter for
#    all forty cells by lightness; four flat colours, the darkest first.
python3 - "$files/bands.png" <<'PY'
import struct, sys, zlib
w, h = 40, 10
bands = [(10, 10, 10)] * 4 + [(20, 40, 160)] * 8 + [(200, 30, 40)] * 16 + [(240, 230, 90)] * 12
raw = b"".join(b"\0" + b"".join(bytes(c) for c in bands) for _ in range(h))
chunk = lambda t, d: struct.pack(">I", len(d)) + t + d + struct.pack(">I", zlib.crc32(t + d) & 0xFFFFFFFF)
png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0))
png += chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b"")
open(sys.argv[1], "wb").write(png)
PY
source_window() { xdotool search --onlyvisible --pid "$1" --name '^Drag source$' 2>/dev/null | tail -n1; }
source_shown() { [ -n "$(source_window "$1")" ]; }
# drag_to CELL_OR_CONTROL: drags bands.png from the source window to there.
drag_to()
{
    "$drag_source" "$files/bands.png" >"$files/drag.out" 2>/dev/null &
    local source_pid=$! source point
    e2e_poll "$E2E_TIMEOUT" source_shown "$source_pid" || e2e_fail "the drag source shows no window"
    source=$(source_window "$source_pid")
    # Away from the main window, so that the drop lands on it.
    xdotool windowmove --sync "$source" 900 700
    e2e_mouse_move "$source" 80 60
    xdotool mousedown 1
    e2e_mouse_move "$source" 90 70
    read -r -a point <<<"$1"
    e2e_mouse_move "$win" $(( point[0] - 10 )) "${point[1]}"
    e2e_mouse_move "$win" "${point[0]}" "${point[1]}"
    sleep 0.3
    e2e_mouse_move "$win" "${point[0]}" $(( point[1] + 1 ))
    sleep 0.5
    xdotool mouseup 1
    wait "$source_pid"
    cat "$files/drag.out"
}
taken=$(drag_to "$(e2e_cell_point 25)")
e2e_expect_eq "the drop's action" "$taken" copy
dialog=$(e2e_wait_window "^Colours from an image$")
e2e_key "$dialog" Return
e2e_wait_window_gone '^Colours from an image$'
e2e_expect_cell "$win" 0 0a0a0a
e2e_expect_cell "$win" 1 1428a0
e2e_expect_cell "$win" 2 c81e28
e2e_expect_cell "$win" 3 f0e65a
e2e_expect_eq "cells past the colours" "$(row_colors 20 | tail -n 15)" "$(printf '%s\n' "$second_row" | tail -n 15)"

# 4. Onto a trackbar it is no drop, and nothing changes.
taken=$(drag_to "$(e2e_control_centre mixer IDC_SLIDER_RED)")
e2e_expect_eq "the refused drop's action" "$taken" none
e2e_no_exact_title_window "Colours from an image" || e2e_fail "the dialog opened"
e2e_expect_cell "$win" 0 0a0a0a

# 5. At exit the names are the fill's: the image's shares.
e2e_close_request "$win"
e2e_wait_exit 0
e2e_expect_ini PaletteNames Palette00 "image 10 %"
e2e_expect_ini PaletteNames Palette01 "image 20 %"
e2e_expect_ini PaletteNames Palette02 "image 40 %"
e2e_expect_ini PaletteNames Palette03 "image 30 %"
