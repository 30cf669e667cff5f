#!/usr/bin/env bash
# The expanded dialog with the mouse: a template typed and a radio button
# clicked survive dragging a trackbar, and Exit saves all three.
# shellcheck source-path=SCRIPTDIR
source "$(dirname "$0")/lib.sh"
e2e_setup "$@"

preview_x=14 preview_y=13
red_right_x=389 red_left_x=189 red_y=28     # red trackbar, (107, 12, 120, 14) units
format2_x=254 format2_y=191                  # second template edit, (30, 121, 230, 12)
select3_x=25 select3_y=209                   # radio button "3", (12, 135, 16, 8)
exit_x=443 exit_y=117
typed='<b>%r%g%b</b> Huemix'

e2e_write_settings $'[Huemix]\nExWindow=1\n'
e2e_start_app
win=$(e2e_wait_window '^Huemix$')
e2e_expect_client_size "$win" 481 277
e2e_expect_pixel "$win" "$preview_x" "$preview_y" ffffff

# 1. Replace the second template and choose the third.
e2e_click "$win" "$format2_x" "$format2_y"
e2e_key "$win" ctrl+a
e2e_type "$win" "$typed"
e2e_click "$win" "$select3_x" "$select3_y"

# 2. Drag the red thumb from the right end to the left end: red 0.
e2e_drag "$win" "$red_right_x" "$red_y" "$red_left_x" "$red_y"
e2e_expect_pixel "$win" "$preview_x" "$preview_y" 00ffff
e2e_screenshot "$(e2e_files_dir)/expanded.png" "$win"
[ -s "$(e2e_files_dir)/expanded.png" ] || e2e_fail "no screenshot written"

# 3. Exit keeps what the panel shows.
e2e_click "$win" "$exit_x" "$exit_y"
e2e_wait_exit 0
e2e_expect_ini Color RGB 16776960
e2e_expect_ini Huemix CopyFormat2 "$typed"
e2e_expect_ini Huemix StringSelect 2
e2e_expect_ini Huemix ExWindow 1

e2e_log "passed"
