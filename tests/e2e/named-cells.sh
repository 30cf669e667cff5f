#!/usr/bin/env bash
# Named cells and the palette's undo in the built program, by the keyboard
# alone and through AT-SPI: a name from the settings, its tooltip; F2 and the
# menu's Name this cell… name the focused cell; Ctrl+Z, Ctrl+Shift+Z, Ctrl+Y
# and the menu's Undo and Redo take back and redo a store, a load and a
# rename; the names at exit are in the settings and back after a restart.
# shellcheck source-path=SCRIPTDIR
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/atspi-lib.sh"
e2e_setup "$@"
atspi_setup
files=$(e2e_files_dir)

# red 0x56, green 0x34, blue 0x12, the default palette; cell 3 named.
e2e_write_settings "[Color]
RGB=1193046
[PaletteNames]
Palette02=Brand blue
"
QT_ACCESSIBILITY=1 e2e_start_app
win=$(e2e_wait_window '^Huemix$')
atspi_wait_tree

# expect_cell INDEX NAME: the cell as a screen reader names it.
expect_cell() { atspi_expect_tree_line "list item" "$2"; }

# The menu by Shift+F10 at the focused cell, its Nth item chosen by Down
# from the top: Pick, Paste, Copy, Copy as, Template, Save, Load, Name this
# cell… (8), Undo (9), Redo (10), Colour details.
choose_menu_item()
{
    local downs=()
    for _ in $(seq 1 "$1"); do downs+=(Down); done
    e2e_key "$win" shift+F10
    e2e_poll "$E2E_TIMEOUT" menu_shown || e2e_fail "no menu; windows seen: $(e2e_window_list)"
    xdotool key --clearmodifiers "${downs[@]}" Return
    e2e_poll "$E2E_TIMEOUT" menu_gone || e2e_fail "the menu stays open"
}

# The menu: the program's shown window besides the main one.
menu_window()
{
    xdotool search --all --onlyvisible --pid "$E2E_APP_PID" --class huemix 2>/dev/null | grep -vx "$win" | tail -n1
}
menu_shown() { [ -n "$(menu_window)" ]; }
menu_gone() { [ -z "$(menu_window)" ] || e2e_has_exact_title_window "Name this cell"; }

# name_focused_cell OPENER TEXT: the naming dialog from F2 or the menu, its
# name replaced by the text.
name_focused_cell()
{
    if [ "$1" = F2 ]; then e2e_key "$win" F2; else choose_menu_item 8; fi
    local dialog
    dialog=$(e2e_wait_window '^Name this cell$')
    e2e_key "$dialog" ctrl+a BackSpace
    [ -z "$2" ] || e2e_type "$dialog" "$2"
    e2e_key "$dialog" Return
    e2e_wait_window_gone '^Name this cell$'
}

# 1. The name from the settings, for screen readers and in the cell's tooltip.
expect_cell 2 "Cell 3, Brand blue, #1818FF"
read -r -a p <<<"$(e2e_cell_point 2)"
e2e_mouse_move "$win" "${p[0]}" "${p[1]}"
tip_shown() { atspi_tree_has "tool tip" "Cell 3, Brand blue, #1818FF"; }
e2e_poll "$E2E_TIMEOUT" tip_shown || e2e_fail "no tooltip; the tree: $(atspi_tree 2>&1 | grep -v '^list item')"
e2e_mouse_move "$win" 1 1

# 2. F2 on cell 2 names it; Space stores the colour there and keeps the name.
e2e_key "$win" Tab Tab Tab Right
name_focused_cell F2 "Danger"
expect_cell 1 "Cell 2, Danger, #0C0CFF"
e2e_key "$win" space
e2e_expect_cell "$win" 1 563412
expect_cell 1 "Cell 2, Danger, #563412"

# 3. Back by Ctrl+Z: the store, then the name; forward by Ctrl+Shift+Z and Ctrl+Y.
e2e_key "$win" ctrl+z
e2e_expect_cell "$win" 1 0c0cff
expect_cell 1 "Cell 2, Danger, #0C0CFF"
e2e_key "$win" ctrl+z
expect_cell 1 "Cell 2, #0C0CFF"
e2e_key "$win" ctrl+shift+z
expect_cell 1 "Cell 2, Danger, #0C0CFF"
e2e_key "$win" ctrl+y
e2e_expect_cell "$win" 1 563412

# 4. A GIMP palette loaded by Ctrl+O brings its name; the menu undoes and redoes it.
printf 'GIMP Palette\n255 0 0\tRed one\n' >"$files/named.gpl"
e2e_key "$win" ctrl+o
dialog=$(e2e_wait_window '^Open$')
e2e_type "$dialog" "$files/named.gpl"
e2e_key "$dialog" Return
e2e_wait_window_gone '^Open$'
e2e_expect_cell "$win" 0 ff0000
expect_cell 0 "Cell 1, Red one, #FF0000"
choose_menu_item 9
e2e_expect_cell "$win" 0 0000ff
expect_cell 0 "Cell 1, #0000FF"
choose_menu_item 10
e2e_expect_cell "$win" 0 ff0000

# 5. The menu's Name this cell… renames the focused cell, which Undo takes back.
name_focused_cell menu "Renamed"
expect_cell 1 "Cell 2, Renamed, #563412"
choose_menu_item 9
expect_cell 1 "Cell 2, Danger, #563412"
choose_menu_item 10
expect_cell 1 "Cell 2, Renamed, #563412"

# 6. The names at exit are in their own section, the colours' keys as ever,
#    and back after a restart.
e2e_close_request "$win"
e2e_wait_exit 0
e2e_expect_ini PaletteNames Palette00 "Red one"
e2e_expect_ini PaletteNames Palette01 "Renamed"
e2e_expect_ini PaletteNames Palette02 "Brand blue"
e2e_expect_ini Color Palette01 "$((0x123456))"
QT_ACCESSIBILITY=1 e2e_start_app
win=$(e2e_wait_window '^Huemix$')
atspi_wait_tree
expect_cell 0 "Cell 1, Red one, #FF0000"
expect_cell 1 "Cell 2, Renamed, #563412"
expect_cell 2 "Cell 3, Brand blue, #1818FF"
e2e_close_request "$win"
e2e_wait_exit 0
