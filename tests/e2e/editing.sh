#!/usr/bin/env bash
# The expanded dialog with the mouse: a template typed and a radio button
# clicked survive dragging a trackbar, and Exit saves all three.
# shellcheck source-path=SCRIPTDIR
source "$(dirname "$0")/lib.sh"
e2e_setup "$@"

typed='<b>%r%g%b</b> Huemix'

e2e_write_settings $'[Huemix]\nExWindow=1\n'
e2e_start_app
win=$(e2e_wait_window '^Huemix$')
e2e_expect_client_size "$win" "${E2E_EXPANDED_CLIENT[@]}"
e2e_expect_preview "$win" ffffff

# 1. Replace the second template and choose the third.
e2e_click_control "$win" mixer IDC_COPYFORMAT2
e2e_key "$win" ctrl+a
e2e_type "$win" "$typed"
e2e_click_indicator "$win" mixer IDC_SELECT3

# 2. Drag the red thumb from the right end to the left end: red 0.
e2e_drag_thumb "$win" mixer IDC_SLIDER_RED max min
e2e_expect_preview "$win" 00ffff
e2e_screenshot "$(e2e_files_dir)/expanded.png" "$win"
[ -s "$(e2e_files_dir)/expanded.png" ] || e2e_fail "no screenshot written"

# 3. Exit keeps what the panel shows.
e2e_click_control "$win" mixer IDOK
e2e_wait_exit 0
e2e_expect_ini Color RGB 16776960
e2e_expect_ini Huemix CopyFormat2 "$typed"
e2e_expect_ini Huemix StringSelect 2
e2e_expect_ini Huemix ExWindow 1

e2e_log "passed"
