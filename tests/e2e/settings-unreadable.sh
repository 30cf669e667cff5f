#!/usr/bin/env bash
# A settings file its user cannot read (run as an unprivileged user: root
# reads through any permission bits): the program starts on the defaults,
# and its settings log, asked for as a user asks (QT_LOGGING_RULES), names
# the system's reason from the first warning on. The first warning said "No
# such file or directory" when errno was read after the log had started.
# shellcheck source-path=SCRIPTDIR
source "$(dirname "$0")/lib.sh"
e2e_setup "$@"

as_user=()
if [ "$(id -u)" -eq 0 ]; then
    user=65534
    chmod 755 "$E2E_DIR"
    chown -R "$user:$user" "$E2E_DIR/config" "$E2E_DIR/home" "$E2E_DIR/cache" "$E2E_DIR/data" \
        "$E2E_DIR/runtime" "$E2E_DIR/files"
    as_user=(setpriv --reuid="$user" --regid="$user" --clear-groups)
    "${as_user[@]}" test -x "$E2E_APP" || { e2e_log "skipped: user $user cannot run $E2E_APP"; exit 77; }
fi

settings=$(e2e_settings_file)
e2e_write_settings $'[Huemix]\nExWindow=1\n[Color]\nRGB=1193046\n'
[ ${#as_user[@]} -eq 0 ] || chown "$user:$user" "$settings"
chmod 000 "$settings"
before=$(cat "$settings")

QT_QPA_PLATFORM=offscreen QT_LOGGING_RULES=huemix.settings.warning=true \
    e2e_launch "${as_user[@]}" "$E2E_APP"
e2e_poll "$E2E_TIMEOUT" grep -q '^huemix.settings: ' "$E2E_APP_LOG" || e2e_fail "no settings warning"
first=$(grep -m1 '^huemix.settings: ' "$E2E_APP_LOG")
e2e_expect_eq "the first settings warning" \
    "huemix.settings: cannot read the settings, not written over: \"$settings\" Permission denied" "$first"
e2e_expect_running
e2e_expect_eq "settings file" "$before" "$(cat "$settings")"

e2e_log "passed"
