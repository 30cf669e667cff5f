#!/usr/bin/env bash
# The history file on the built program: two instances running at once keep
# each other's colours, newest first, each written without waiting for an
# exit; an exit with nothing new writes nothing; SIGKILL within a second of
# an addition leaves the colour in the file.
# shellcheck source-path=SCRIPTDIR
source "$(dirname "$0")/lib.sh"
e2e_setup "$@"

# The first instance, while the second is the one lib.sh follows.
first_pid=""
history_cleanup()
{
    local status=$?
    trap - EXIT INT TERM
    e2e_end "$status" "$first_pid" "$E2E_APP_PID" "$E2E_WM_PID" "$E2E_XVFB_PID"
}
trap history_cleanup EXIT

history_file="$XDG_CONFIG_HOME/huemix-history.txt"
history_text() { cat "$history_file" 2>/dev/null || true; }
history_is() { [ "$(history_text)" = "$1" ]; }

# expect_history LINES: the file comes to hold them while the programs run
# on (how soon is the kill's test, below; a busy machine may be slow here).
expect_history()
{
    e2e_poll "$E2E_TIMEOUT" history_is "$1" || e2e_fail "history file: expected '$1', saw '$(history_text)'"
}

ms_now() { echo $(($(date +%s%N) / 1000000)); }

# Cell 2 pure blue, cell 3 white; a right click recalls a cell.
e2e_write_settings $'[Huemix]\n[Color]\nPalette02=16711680\nPalette03=16777215\n'

# 1. Two instances, each with a colour from its command line.
e2e_start_app '#111111'
first=$(e2e_wait_window '^Huemix$')
first_pid=$E2E_APP_PID
expect_history '#111111'
e2e_start_app '#222222'
second=$(e2e_wait_window '^Huemix$')
expect_history $'#222222\n#111111'

# 2. A recall in the first goes on top of the second's colour.
e2e_activate "$first"
e2e_click_cell "$first" 2 3
e2e_expect_preview "$first" 0000ff
expect_history $'#0000ff\n#222222\n#111111'

# 3. A recall in the second, then Exit at once: the exit writes it, on top.
e2e_activate "$second"
e2e_click_cell "$second" 3 3
e2e_click_control "$second" mixer IDOK
e2e_wait_exit 0
expect_history $'#ffffff\n#0000ff\n#222222\n#111111'

# 4. The first exits with nothing new: the file is not written again (a
#    write would replace it, a new inode), so the second's colour stays.
inode=$(stat -c %i "$history_file")
E2E_APP_PID=$first_pid
first_pid=""
e2e_activate "$first"
e2e_click_control "$first" mixer IDOK
e2e_wait_exit 0
e2e_expect_eq "history after the first's exit" $'#ffffff\n#0000ff\n#222222\n#111111' "$(history_text)"
e2e_expect_eq "history file's inode after an exit with nothing new" "$inode" "$(stat -c %i "$history_file")"

# 5. SIGKILL one second after the click of a recall: the colour is in the file.
e2e_start_app
win=$(e2e_wait_window '^Huemix$')
e2e_activate "$win"
start=$(ms_now)
e2e_click_cell "$win" 2 3
left=$((1000 - ($(ms_now) - start)))
[ "$left" -le 0 ] || sleep "$(printf '%d.%03d' $((left / 1000)) $((left % 1000)))"
kill -KILL "$E2E_APP_PID"
wait "$E2E_APP_PID" 2>/dev/null || true
E2E_APP_PID=""
e2e_expect_eq "history after SIGKILL" $'#0000ff\n#ffffff\n#0000ff\n#222222\n#111111' "$(history_text)"

e2e_log "passed"
