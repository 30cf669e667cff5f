#!/usr/bin/env bash
# The application name is the executable's file name without its extension:
# a copy named huemix.bin keeps its settings in huemix.ini and captions its
# message boxes "huemix".
# shellcheck source-path=SCRIPTDIR
source "$(dirname "$0")/lib.sh"
e2e_setup "$@"

files=$(e2e_files_dir)

mkdir "$E2E_DIR/bin"
cp "$E2E_APP" "$E2E_DIR/bin/huemix.bin"
E2E_APP="$E2E_DIR/bin/huemix.bin"
: >"$files/empty.pa"

e2e_start_app
win=$(e2e_wait_window '^Huemix$')

# 1. An empty palette file is refused by a message box captioned with the name.
e2e_click_control "$win" mixer IDC_LOAD
dialog=$(e2e_wait_window '^Open$')
e2e_type "$dialog" empty
e2e_key "$dialog" Return
e2e_poll "$E2E_TIMEOUT" e2e_has_exact_title_window huemix \
    || e2e_fail "no message box titled 'huemix'; windows seen: $(e2e_window_list)"
box=$(e2e_exact_title_window huemix | tail -n1)
e2e_key "$box" Return
e2e_poll "$E2E_TIMEOUT" e2e_no_exact_title_window huemix || e2e_fail "message box still shown"

# 2. Exit saves into huemix.ini, and into no file named after the whole name.
e2e_click_control "$win" mixer IDOK
e2e_wait_exit 0
e2e_expect_ini_key Huemix ExWindow
[ -z "$(find "$XDG_CONFIG_HOME" -name 'huemix.bin*')" ] \
    || e2e_fail "settings written under the whole file name: $(ls -A "$XDG_CONFIG_HOME")"

e2e_log "passed"
