#!/usr/bin/env bash
# One start and close of the program under valgrind's memcheck: no definite
# leak and no memory error in the program's own code.
# shellcheck source-path=SCRIPTDIR
source "$(dirname "$0")/lib.sh"
E2E_TIMEOUT=${E2E_TIMEOUT_MEMCHECK:-120}
e2e_setup "$@"

program=$E2E_APP

# Leaks that system libraries keep for their lifetime are not ours; everything
# reached from the program's own frames counts.
E2E_APP=$(command -v valgrind) || e2e_fail "valgrind is not installed"
e2e_start_app --tool=memcheck --leak-check=full --show-leak-kinds=definite \
    --errors-for-leak-kinds=definite --error-exitcode=99 --child-silent-after-fork=yes \
    --suppressions="$(dirname "$0")/memcheck.supp" "$program"
win=$(e2e_wait_window '^Huemix$')
e2e_expect_preview "$win" ffffff
e2e_click_control "$win" mixer IDOK
# Status 99 is memcheck's: the failure shows its report with the program's output.
e2e_wait_exit 0
grep -E 'ERROR SUMMARY|definitely lost' "$E2E_APP_LOG" >&2
e2e_log "passed"
