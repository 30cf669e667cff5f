#!/usr/bin/env bash
# On Wayland: first start with no settings, the trackbars from the keyboard,
# Exit saving; a start that restores the colour and the caption option; SIGTERM
# and the compositor's close request saving.
# shellcheck source-path=SCRIPTDIR
source "$(dirname "$0")/wayland-lib.sh"
wl_setup "$@"

# 1. Fresh settings folder: the defaults, a white preview, the default palette.
[ -z "$(ls -A "$XDG_CONFIG_HOME")" ] || e2e_fail "settings folder not empty at start"
wl_start_app
win=$(wl_wait_window '^Huemix$')
e2e_expect_client_size "$win" "${E2E_COLLAPSED_CLIENT[@]}"
read -r outline_x outline_y <<<"$(e2e_preview_outline_point)"
e2e_expect_pixel "$win" "$outline_x" "$outline_y" 000000
e2e_expect_preview "$win" ffffff
e2e_expect_cell "$win" 0 0000ff
e2e_log "placed by the compositor at $(wl_client_geometry "$win")"

# 2. Escape on the focused red trackbar leaves the dialog open; Home then takes
#    red to 0; Tab and Page Down take green down a page (10).
wl_key "$win" Escape Home
e2e_expect_preview "$win" 00ffff
e2e_expect_running
wl_key "$win" Tab Next
e2e_expect_preview "$win" 00f5ff

# 3. Alt+E closes as Exit does, saving the colour and the templates.
wl_key "$win" alt+e
e2e_wait_exit 0
e2e_expect_ini Color RGB 16774400
e2e_expect_ini Huemix CopyFormat '#%r%g%b'
e2e_expect_ini Huemix CopyFormat2 '<font color=#%r%g%b>'
e2e_expect_ini Huemix CopyFormat3 '<font color=#%r%g%b></font>'
# shellcheck disable=SC2016 # a template, not an expansion
e2e_expect_ini Huemix CopyFormat4 'RGB($r, $g, $b)'
e2e_expect_ini Huemix CopyFormat5 'RGB(0x%r, 0x%g, 0x%b)'

# 4. Stored settings: red 255, green 128, blue 10, the caption showing the
#    expanded template.
rm -f "$(e2e_settings_file)"
e2e_write_settings $'[Huemix]\nTitleChange=1\n[Color]\nRGB=688383\n'
wl_start_app
win=$(wl_wait_window '^Huemix - #ff800a$')
e2e_expect_preview "$win" ff800a

# 5. Blue to 255 (third trackbar, End); SIGTERM closes and saves.
wl_key "$win" Tab Tab End
e2e_expect_preview "$win" ff80ff
kill -s TERM "$E2E_APP_PID"
e2e_wait_exit 0
e2e_expect_ini Color RGB 16744703
e2e_expect_ini Huemix TitleChange 1

# 6. The compositor's close request closes and saves as well.
wl_start_app
win=$(wl_wait_window '^Huemix - #ff80ff$')
wl_key "$win" Home
e2e_expect_preview "$win" 0080ff
wl_close_request "$win"
e2e_wait_exit 0
e2e_expect_ini Color RGB 16744448

e2e_log "passed"
