#!/usr/bin/env bash
# A file size limit (RLIMIT_FSIZE, as prlimit --fsize sets it) makes every
# write past it fail, as a full disk does, and would kill the program with
# SIGXFSZ: the program keeps running, a palette Save says it could not write
# and leaves the old file whole (replaced aside, or written in place because
# it has a second name), and the settings written at Exit stay as they were.
# shellcheck source-path=SCRIPTDIR
source "$(dirname "$0")/lib.sh"
e2e_setup "$@"

files=$(e2e_files_dir)
limit=100

# A palette well beyond the limit, under three names: one file, and one file
# with two names, which a save writes in place.
old_palette() { printf '%d\r\n' $(seq 1000000 1000040); }
old_palette >"$files/expected"
cp "$files/expected" "$files/kept.pa"
cp "$files/expected" "$files/linked.pa"
ln "$files/linked.pa" "$files/second-name.pa"
listing=$(ls -A "$files")

e2e_write_settings "; the user's own note
[Huemix]
CopyFormat=#%r%g%b
[Color]
RGB=1193046
"
cp "$(e2e_settings_file)" "$E2E_DIR/settings-before"

# e2e_has_message: a message box is shown, and the program still runs.
e2e_has_message()
{
    e2e_expect_running
    e2e_has_exact_title_window huemix
}

# The settings log, asked for, says why the write at Exit failed; it goes
# through a pipe, as the limit would cut a log file too.
warnings=$E2E_DIR/settings-warnings
# shellcheck disable=SC2016 # expanded by the inner shell
QT_LOGGING_RULES=huemix.settings.warning=true \
    e2e_launch bash -c 'exec "$0" 2> >(exec cat >"$1")' "$E2E_APP" "$warnings"
win=$(e2e_wait_window '^Huemix$')
prlimit --pid "$E2E_APP_PID" --fsize="$limit" || e2e_fail "prlimit could not limit the program's files"

for name in kept linked; do
    e2e_click_control "$win" mixer IDC_SAVE
    dialog=$(e2e_wait_window '^Save As$')
    e2e_type "$dialog" "$name"
    e2e_key "$dialog" Return
    e2e_poll "$E2E_TIMEOUT" e2e_has_message \
        || e2e_fail "no message for the failed save of $name.pa; windows seen: $(e2e_window_list)"
    box=$(e2e_exact_title_window huemix | tail -n1)
    e2e_key "$box" Return
    e2e_poll "$E2E_TIMEOUT" e2e_no_exact_title_window huemix || e2e_fail "message box still shown"
    e2e_expect_running
done
for name in kept.pa linked.pa second-name.pa; do
    cmp -s "$files/expected" "$files/$name" \
        || e2e_fail "$name changed by the failed save: $(od -c "$files/$name" | head -3)"
done
e2e_expect_eq "files after the failed saves" "$listing" "$(ls -A "$files")"

# The settings at Exit: the write fails, the file stays whole, the program
# ends as usual. (The file dialog keeps a file of its own there.)
config_listing=$(ls -A "$XDG_CONFIG_HOME")
e2e_key "$win" alt+e
e2e_wait_exit 0
cmp -s "$E2E_DIR/settings-before" "$(e2e_settings_file)" \
    || e2e_fail "settings changed by the failed write: $(cat "$(e2e_settings_file)")"
e2e_expect_eq "settings folder after the failed write" "$config_listing" "$(ls -A "$XDG_CONFIG_HOME")"
e2e_poll "$E2E_TIMEOUT" grep -q '^huemix.settings: ' "$warnings" || e2e_fail "no settings warning for the failed write"
warning=$(grep -m1 '^huemix.settings: ' "$warnings")
case $warning in
*'writing the settings failed, the old file kept: '*'"File too large"') ;;
*) e2e_fail "the settings warning names another reason than the size limit: '$warning'" ;;
esac

# Started under the limit, as `prlimit --fsize=100 huemix` does: the same.
program=$E2E_APP
E2E_APP=$(command -v prlimit)
e2e_start_app --fsize="$limit" "$program"
E2E_APP=$program
win=$(e2e_wait_window '^Huemix$')
e2e_key "$win" alt+e
e2e_wait_exit 0
cmp -s "$E2E_DIR/settings-before" "$(e2e_settings_file)" \
    || e2e_fail "settings changed by the failed write: $(cat "$(e2e_settings_file)")"

e2e_log "passed"
