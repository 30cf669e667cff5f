#!/usr/bin/env bash
# The palette with the real mouse and the real file dialogs: a click stores
# the colour in a cell, Save writes NAME.pa for a name typed without its
# extension, and Load reads a file with CR LF line breaks, as Windows writes them.
# shellcheck source-path=SCRIPTDIR
source "$(dirname "$0")/lib.sh"
e2e_setup "$@"

cell0_x=100 cell0_y=100      # filled area of cell 0
cell1_x=113 cell1_y=100
save_x=379 save_y=101        # "Save", (204, 63, 25, 9) units
load_x=379 load_y=118        # "Load", (204, 73, 25, 9) units
colour=1193046               # red 0x56, green 0x34, blue 0x12
files=$(e2e_files_dir)

# The default ramp, with cell 0 holding the colour after the click.
expected_file()
{
    printf '%d\r\n' "$colour" "$colour"
    local i level
    for i in $(seq 1 39); do
        level=$((12 * (i % 20)))
        printf '%d\r\n' $((level + 256 * level + 65536 * 255))
    done
}

e2e_write_settings "[Color]
RGB=$colour
"
e2e_start_app
win=$(e2e_wait_window '^Huemix$')
e2e_expect_pixel "$win" "$cell0_x" "$cell0_y" 0000ff

# 1. A left click on cell 0 stores the current colour there.
e2e_click "$win" "$cell0_x" "$cell0_y"
e2e_expect_pixel "$win" "$cell0_x" "$cell0_y" 563412
e2e_expect_pixel "$win" "$cell1_x" "$cell1_y" 0c0cff

# 2. Save through the real dialog, typing a name without extension.
e2e_click "$win" "$save_x" "$save_y"
dialog=$(e2e_wait_window '^Save As$')
e2e_type "$dialog" mypalette
e2e_key "$dialog" Return
e2e_wait_window_gone '^Save As$'
e2e_poll "$E2E_TIMEOUT" test -s "$files/mypalette.pa" || e2e_fail "mypalette.pa was not written"
expected_file >"$files/expected.pa"
cmp -s "$files/expected.pa" "$files/mypalette.pa" \
    || e2e_fail "mypalette.pa differs: $(od -c "$files/mypalette.pa" | head -5)"

# 3. Load a Windows file (CR LF, fewer lines) through the open dialog.
printf '0\r\n255\r\n-1\r\n' >"$files/windows.pa"
e2e_click "$win" "$load_x" "$load_y"
dialog=$(e2e_wait_window '^Open$')
e2e_type "$dialog" windows
e2e_key "$dialog" Return
e2e_wait_window_gone '^Open$'
e2e_expect_pixel "$win" "$cell0_x" "$cell0_y" ff0000
e2e_expect_pixel "$win" "$cell1_x" "$cell1_y" ffffff
e2e_expect_pixel "$win" 14 13 563412

e2e_log "passed"
