#!/usr/bin/env bash
# Copy puts the expanded template on the CLIPBOARD selection; the options
# dialog, opened and confirmed with the real buttons, takes effect at once and
# is in the settings file; Escape in it changes nothing.
# shellcheck source-path=SCRIPTDIR
source "$(dirname "$0")/lib.sh"
e2e_setup "$@"

copy_x=443 copy_y=21                 # "&Copy", (238, 7, 30, 13) units
option_x=443 option_y=45             # "&Option", (238, 23, 30, 13)
exit_x=443 exit_y=117
codestyle_x=30 codestyle_y=46        # options: (13, 26, 85, 9)
titlechange_x=30 titlechange_y=84    # options: (13, 51, 105, 10)
pagesize_x=194 pagesize_y=105        # options: (101, 64, 20, 12)
ok_x=73 ok_y=233                     # options: (7, 149, 70, 12)
options_title='^Huemix ｵﾌﾟｼｮﾝ$'

title_is() { [ "$(e2e_title "$1")" = "$2" ]; }

# Red 255, green 128, blue 10; template 1 with Japanese text, which other
# programs must read as UTF-8.
e2e_write_settings $'[Huemix]\nCopyFormat=赤=$r #%r%g%b\n[Color]\nRGB=688383\n'
expanded='赤=255 #ff800a'
e2e_start_app
win=$(e2e_wait_window '^Huemix$')

# 1. Copy: template 1, expanded.
e2e_click "$win" "$copy_x" "$copy_y"
e2e_expect_clipboard "$expanded"

# 2. Options: caption on, code in lower case, page size 20, then OK.
e2e_click "$win" "$option_x" "$option_y"
opt=$(e2e_wait_window "$options_title")
read -r -a main_g <<<"$(e2e_client_geometry "$win")"
read -r -a opt_g <<<"$(e2e_client_geometry "$opt")"
dx=$(( (main_g[0] + main_g[2] / 2) - (opt_g[0] + opt_g[2] / 2) ))
dy=$(( (main_g[1] + main_g[3] / 2) - (opt_g[1] + opt_g[3] / 2) ))
if [ "${dx#-}" -gt 2 ] || [ "${dy#-}" -gt 2 ]; then
    e2e_fail "options dialog not centred over the main window (off by $dx, $dy)"
fi
e2e_click "$opt" "$titlechange_x" "$titlechange_y"
e2e_click "$opt" "$codestyle_x" "$codestyle_y"
e2e_click "$opt" "$pagesize_x" "$pagesize_y"
e2e_key "$opt" ctrl+a
e2e_type "$opt" 20
e2e_click "$opt" "$ok_x" "$ok_y"
e2e_wait_window_gone "$options_title"

e2e_poll "$E2E_TIMEOUT" title_is "$win" "Huemix - $expanded" \
    || e2e_fail "caption after OK: '$(e2e_title "$win")'"
e2e_expect_ini Huemix TitleChange 1
e2e_expect_ini Huemix CodeStyle 0
e2e_expect_ini Huemix PageSize 20
e2e_expect_ini Huemix DragMode 1
before=$(cat "$(e2e_settings_file)")

# 3. Options again: a change left with Escape leaves caption and file alone.
e2e_click "$win" "$option_x" "$option_y"
opt=$(e2e_wait_window "$options_title")
e2e_click "$opt" "$titlechange_x" "$titlechange_y"
e2e_key "$opt" Escape
e2e_wait_window_gone "$options_title"
e2e_expect_eq "caption after Escape" "Huemix - $expanded" "$(e2e_title "$win")"
e2e_expect_eq "settings after Escape" "$before" "$(cat "$(e2e_settings_file)")"

# 4. Copy once more, then Exit: the options stay.
e2e_click "$win" "$copy_x" "$copy_y"
e2e_expect_clipboard "$expanded"
e2e_click "$win" "$exit_x" "$exit_y"
e2e_wait_exit 0
e2e_expect_ini Huemix TitleChange 1
e2e_expect_ini Huemix PageSize 20

e2e_log "passed"
