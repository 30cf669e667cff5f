#!/usr/bin/env bash
# The palette with the real mouse and the real file dialogs: a click stores
# the colour in a cell, Save writes NAME.pa for a name typed without its
# extension, and Load reads a file with CR LF line breaks, as Windows writes them.
# shellcheck source-path=SCRIPTDIR
source "$(dirname "$0")/lib.sh"
e2e_setup "$@"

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
e2e_expect_cell "$win" 0 0000ff

# 1. A left click on cell 0 stores the current colour there.
e2e_click_cell "$win" 0
e2e_expect_cell "$win" 0 563412
e2e_expect_cell "$win" 1 0c0cff

# 2. Save through the real dialog, typing a name without extension.
e2e_click_control "$win" mixer IDC_SAVE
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
e2e_click_control "$win" mixer IDC_LOAD
dialog=$(e2e_wait_window '^Open$')
e2e_type "$dialog" windows
e2e_key "$dialog" Return
e2e_wait_window_gone '^Open$'
e2e_expect_cell "$win" 0 ff0000
e2e_expect_cell "$win" 1 ffffff
e2e_expect_preview "$win" 563412

e2e_log "passed"
