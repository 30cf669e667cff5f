#!/usr/bin/env bash
# Making a palette in the built program: the context menu's Fill this row by
# the keyboard alone (Shift+F10, its letters) fills the focused cell's row
# with named shades, which Ctrl+Z takes back and Ctrl+Shift+Z brings again.
# shellcheck source-path=SCRIPTDIR
source "$(dirname "$0")/lib.sh"
e2e_setup "$@"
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

# 3. At exit the names are the fill's.
e2e_close_request "$win"
e2e_wait_exit 0
case "$(e2e_ini_value PaletteNames Palette00)" in "shade "*" %") ;; *) e2e_fail "cell 1's name: $(e2e_ini_value PaletteNames Palette00)" ;; esac
