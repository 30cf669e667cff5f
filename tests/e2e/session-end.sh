#!/usr/bin/env bash
# SIGTERM, SIGHUP and SIGINT close the program as a close request does: the
# colour and the templates as displayed are saved once, and it exits with 0.
# shellcheck source-path=SCRIPTDIR
source "$(dirname "$0")/lib.sh"
e2e_setup "$@"

for signal in TERM HUP INT; do
    typed="<i>%r%g%b</i> $signal"
    rm -f "$(e2e_settings_file)"
    e2e_write_settings $'[Huemix]\nExWindow=1\n'
    e2e_start_app
    win=$(e2e_wait_window '^Huemix$')

    e2e_click_control "$win" mixer IDC_COPYFORMAT1
    e2e_key "$win" ctrl+a
    e2e_type "$win" "$typed"
    e2e_click_indicator "$win" mixer IDC_SELECT2
    # Back to the red trackbar, then red to 0.
    e2e_key "$win" shift+Tab shift+Tab shift+Tab Home
    e2e_expect_preview "$win" 00ffff

    kill -s "$signal" "$E2E_APP_PID"
    e2e_wait_exit 0
    e2e_expect_ini Color RGB 16776960
    e2e_expect_ini Huemix CopyFormat "$typed"
    e2e_expect_ini Huemix StringSelect 1
done

# With the options dialog open: it is cancelled, then the program closes and saves.
rm -f "$(e2e_settings_file)"
e2e_start_app
win=$(e2e_wait_window '^Huemix$')
e2e_key "$win" Home
e2e_expect_preview "$win" 00ffff
e2e_click_control "$win" mixer IDC_OPTION
e2e_wait_window 'ｵﾌﾟｼｮﾝ' >/dev/null
kill -s TERM "$E2E_APP_PID"
e2e_wait_exit 0
e2e_expect_ini Color RGB 16776960
[ -z "$(e2e_ini_value Huemix PageSize)" ] || e2e_fail "the cancelled options dialog wrote its keys"

e2e_log "passed"
