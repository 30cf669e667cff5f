#!/usr/bin/env bash
# GIMP palettes through the real file dialogs, the type chosen from the
# keyboard as a user does: in Qt's dialog, Tab leads from the file name to the
# type list. Save writes NAME.gpl in GIMP's format for a name typed without
# extension under GIMP's type; Load under GIMP's type opens NAME.gpl beside
# NAME.pa, and leaves the colour as it was.
# shellcheck source-path=SCRIPTDIR
source "$(dirname "$0")/lib.sh"
e2e_setup "$@"

colour=1193046 # red 0x56, green 0x34, blue 0x12
files=$(e2e_files_dir)

# The colour lines of a GIMP palette: the default ramp, cell 0 holding the
# colour; cells without a name have the numbers alone.
expected_colours()
{
    printf '%3d %3d %3d\n' 86 52 18
    local i level
    for i in $(seq 1 39); do
        level=$((12 * (i % 20)))
        printf '%3d %3d %3d\n' "$level" "$level" 255
    done
}

# choose_type DIALOG DOWNS: from the file name field to the type list,
# that many entries down, and back to the name.
choose_type()
{
    local downs=()
    for _ in $(seq 1 "$2"); do downs+=(Down); done
    e2e_key "$1" Tab "${downs[@]}" shift+Tab
}

# Opens the Load dialog. The pointer leaves the button first: a move with
# --sync to where the pointer already is waits for a motion that never comes.
open_load_dialog()
{
    e2e_mouse_move "$win" 1 1
    e2e_click_control "$win" mixer IDC_LOAD
    e2e_wait_window '^Open$'
}

e2e_write_settings "[Huemix]
ColorMakerLoad=1
[Color]
RGB=$colour
"
e2e_start_app
win=$(e2e_wait_window '^Huemix$')
e2e_click_cell "$win" 0
e2e_expect_cell "$win" 0 563412

# 1. Save under GIMP's type (second), typing a name without extension.
e2e_click_control "$win" mixer IDC_SAVE
dialog=$(e2e_wait_window '^Save As$')
e2e_type "$dialog" mypalette
choose_type "$dialog" 1
e2e_key "$dialog" Return
e2e_wait_window_gone '^Save As$'
saved="$files/mypalette.gpl"
e2e_poll "$E2E_TIMEOUT" test -s "$saved" || e2e_fail "mypalette.gpl was not written; files: $(ls "$files")"
[ ! -e "$files/mypalette.pa" ] || e2e_fail "mypalette.pa written as well"
e2e_expect_eq "first line" "GIMP Palette" "$(head -n1 "$saved")"
grep -qx 'Name: mypalette' "$saved" || e2e_fail "no 'Name: mypalette' line in: $(head -n3 "$saved")"
expected_colours >"$files/expected-colours"
grep -E '^[ 0-9]{3} [ 0-9]{3} [ 0-9]{3}($|'$'\t)' "$saved" >"$files/saved-colours"
cmp -s "$files/expected-colours" "$files/saved-colours" \
    || e2e_fail "colour lines differ: $(diff "$files/expected-colours" "$files/saved-colours" | head -5)"

# 2. Two palettes of one name: the open dialog's first type takes .pa's
#    extension, GIMP's type (third) .gpl's.
printf '0\r\n255\r\n' >"$files/both.pa"
printf 'GIMP Palette\r\nName: Both\r\n# a comment\r\n  0 255   0\tGreen\r\n' >"$files/both.gpl"
dialog=$(open_load_dialog)
e2e_type "$dialog" both
e2e_key "$dialog" Return
e2e_wait_window_gone '^Open$'
e2e_expect_cell "$win" 0 ff0000
e2e_expect_cell "$win" 1 ffffff
e2e_expect_preview "$win" 000000

dialog=$(open_load_dialog)
e2e_type "$dialog" both
choose_type "$dialog" 2
e2e_key "$dialog" Return
e2e_wait_window_gone '^Open$'
e2e_expect_cell "$win" 0 00ff00
e2e_expect_cell "$win" 1 ffffff
e2e_expect_preview "$win" 000000

# 3. The saved GIMP palette reads back: the first cell as saved.
dialog=$(open_load_dialog)
e2e_type "$dialog" mypalette.gpl
e2e_key "$dialog" Return
e2e_wait_window_gone '^Open$'
e2e_expect_cell "$win" 0 563412
e2e_expect_cell "$win" 1 0c0cff
e2e_expect_preview "$win" 000000

e2e_log "passed"
