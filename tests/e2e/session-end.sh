#!/usr/bin/env bash
# SIGTERM, SIGHUP and SIGINT close the program as a close request does: the
# colour and the templates as displayed are saved once, and it exits with 0.
# shellcheck source-path=SCRIPTDIR
source "$(dirname "$0")/lib.sh"
e2e_setup "$@"

preview_x=14 preview_y=13
format1_x=254 format1_y=172                  # first template edit, (30, 109, 230, 12)
select2_x=25 select2_y=191                   # radio button "2", (12, 123, 17, 8)

for signal in TERM HUP INT; do
    typed="<i>%r%g%b</i> $signal"
    rm -f "$(e2e_settings_file)"
    e2e_write_settings $'[Huemix]\nExWindow=1\n'
    e2e_start_app
    win=$(e2e_wait_window '^Huemix$')

    e2e_click "$win" "$format1_x" "$format1_y"
    e2e_key "$win" ctrl+a
    e2e_type "$win" "$typed"
    e2e_click "$win" "$select2_x" "$select2_y"
    # Back to the red trackbar, then red to 0.
    e2e_key "$win" shift+Tab shift+Tab shift+Tab Home
    e2e_expect_pixel "$win" "$preview_x" "$preview_y" 00ffff

    kill -s "$signal" "$E2E_APP_PID"
    e2e_wait_exit 0
    e2e_expect_ini Color RGB 16776960
    e2e_expect_ini Huemix CopyFormat "$typed"
    e2e_expect_ini Huemix StringSelect 1
done

# With the options dialog open: it is cancelled, then the program closes and saves.
option_x=443 option_y=44                     # Option, (238, 23, 30, 13) units
rm -f "$(e2e_settings_file)"
e2e_start_app
win=$(e2e_wait_window '^Huemix$')
e2e_key "$win" Home
e2e_expect_pixel "$win" "$preview_x" "$preview_y" 00ffff
e2e_click "$win" "$option_x" "$option_y"
e2e_wait_window 'ｵﾌﾟｼｮﾝ' >/dev/null
kill -s TERM "$E2E_APP_PID"
e2e_wait_exit 0
e2e_expect_ini Color RGB 16776960
[ -z "$(e2e_ini_value Huemix PageSize)" ] || e2e_fail "the cancelled options dialog wrote its keys"

e2e_log "passed"
