#!/usr/bin/env bash
# First start with no settings, mixing with the keyboard, Exit, and a second
# start that restores the colour and saves again on a window-manager close.
# shellcheck source-path=SCRIPTDIR
source "$(dirname "$0")/lib.sh"
e2e_setup "$@"

read -r outline_x outline_y <<<"$(e2e_preview_outline_point)"

# 1. Fresh settings folder: the defaults, a white preview.
[ -z "$(ls -A "$XDG_CONFIG_HOME")" ] || e2e_fail "settings folder not empty at start"
e2e_start_app
win=$(e2e_wait_window '^Huemix$')
e2e_expect_client_size "$win" "${E2E_COLLAPSED_CLIENT[@]}"
e2e_expect_pixel "$win" "$outline_x" "$outline_y" 000000
e2e_expect_preview "$win" ffffff

# 2. Escape on the focused red trackbar leaves the dialog open; Home then takes
#    red to 0. The pixel changing proves Escape was handled and did not close.
e2e_key "$win" Escape Home
e2e_expect_preview "$win" 00ffff
e2e_expect_running

# 3. Exit closes the program, which saves the colour and the templates.
e2e_click_control "$win" mixer IDOK
e2e_wait_exit 0
e2e_expect_ini Color RGB 16776960
e2e_expect_ini Huemix CopyFormat '#%r%g%b'
e2e_expect_ini Huemix CopyFormat2 '<font color=#%r%g%b>'
e2e_expect_ini Huemix CopyFormat3 '<font color=#%r%g%b></font>'
# shellcheck disable=SC2016 # a template, not an expansion
e2e_expect_ini Huemix CopyFormat4 'RGB($r, $g, $b)'
e2e_expect_ini Huemix CopyFormat5 'RGB(0x%r, 0x%g, 0x%b)'

# 4. A second start reads the colour back.
e2e_start_app
win=$(e2e_wait_window '^Huemix$')
e2e_expect_preview "$win" 00ffff

# 5. End takes red to 255; the window manager's close request closes and saves.
e2e_key "$win" End
e2e_expect_preview "$win" ffffff
e2e_close_request "$win"
e2e_wait_exit 0
e2e_expect_ini Color RGB 16777215
e2e_expect_ini_key Huemix CopyFormat5

e2e_log "passed"
