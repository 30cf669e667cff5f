#!/usr/bin/env bash
# `huemix --pick`, as a desktop shortcut runs it: no main window, the loupe at
# once; the picked colour's text through the template the settings select
# (or --template N, --format TEMPLATE, a key 1 to 5) goes to standard output
# with a newline, and to the clipboard, where it stays after the exit (a
# clipboard manager runs, as on a desktop); the colour goes into the history
# and the settings file stays byte for byte. Escape prints nothing and ends
# with 1; --no-copy leaves the clipboard as it was.
# shellcheck source-path=SCRIPTDIR
source "$(dirname "$0")/lib.sh"
e2e_setup "$@"

manager=/usr/bin/csd-clipboard
[ -x "$manager" ] || e2e_fail "$manager is missing: scripts/install-deps installs cinnamon-settings-daemon"
"$manager" >"$E2E_DIR/manager.log" 2>&1 &
manager_pid=$!
stop_manager() { local status=$?; kill "$manager_pid" 2>/dev/null || true; (exit "$status"); e2e_cleanup; }
trap stop_manager EXIT

history_file="$XDG_CONFIG_HOME/huemix-history.txt"
# shellcheck disable=SC2016 # templates, not expansions
e2e_write_settings '[Huemix]
CodeStyle=0
CopyFormat2=c=$r/$g/$b;
CopyFormat3=%R-%G-%B
StringSelect=2
[Color]
RGB=255
'
settings_before=$(sha256sum <"$(e2e_settings_file)")
runs=0

# pick_run DESKTOP ACTION EXPECTED ARGS...: the desktop in that colour, the
# clipboard holding "before", then `huemix ARGS...` aimed at the desktop and
# ended by ACTION (an xdotool command); its standard output must be EXPECTED
# and a newline (nothing when EXPECTED is empty), its standard error empty.
# Sets status.
pick_run()
{
    local desktop=$1 action=$2 expected=$3 loupe
    shift 3
    xsetroot -solid "#$desktop"
    printf before | xclip -selection clipboard
    e2e_expect_clipboard before
    # Another spot each run: a --sync move to where the pointer is waits long.
    runs=$((runs + 1))
    xdotool mousemove --sync $((100 + 37 * runs)) 400
    (cd "$E2E_DIR/files" && exec "$E2E_APP" "$@") >"$E2E_DIR/out" 2>"$E2E_DIR/err" &
    E2E_APP_PID=$!
    loupe=$(e2e_wait_loupe)
    e2e_no_window '^Huemix$' || e2e_fail "$* opened the main window"
    e2e_expect_loupe "$loupe" "$desktop"
    # shellcheck disable=SC2086 # an xdotool command and its words
    xdotool $action
    status=0
    e2e_poll "$E2E_TIMEOUT" e2e_gone "$E2E_APP_PID" || e2e_fail "$* still running after '$action'"
    wait "$E2E_APP_PID" || status=$?
    E2E_APP_PID=""
    e2e_expect_eq "$*, $action: standard error" "" "$(cat "$E2E_DIR/err")"
    if [ -n "$expected" ]; then printf '%s\n' "$expected"; fi >"$E2E_DIR/expected"
    cmp -s "$E2E_DIR/expected" "$E2E_DIR/out" \
        || e2e_fail "$*, $action: printed '$(cat -A "$E2E_DIR/out")', expected '$(cat -A "$E2E_DIR/expected")'"
}

# One row a pick: the desktop's colour, what ends the pick, the text printed
# and copied, the arguments after --pick.
while IFS='|' read -r desktop action expected args; do
    # shellcheck disable=SC2086 # the arguments are words
    pick_run "$desktop" "$action" "$expected" --pick $args
    e2e_expect_eq "--pick $args, $action: exit status" 0 "$status"
    case " $args " in
    *" --no-copy "*) e2e_expect_clipboard before ;;
    *) e2e_expect_clipboard "$expected" ;;
    esac
    e2e_expect_eq "--pick $args, $action: newest in the history" "#$desktop" "$(head -n1 "$history_file")"
done <<'ROWS'
123456|key Return|12-34-56|
a0b1c2|click 1|A0-B1-C2|
0f1e2d|key space|c=15/30/45;|--template 2
fedcba|key Return|RGB(254, 220, 186)|--template=4
336699|key Return|x336699y|--format x%r%g%by
102030|key 2|c=16/32/48;|
405060|key 5|RGB(0x40, 0x50, 0x60)|--format ignored
708090|key Return|70/80/90|--no-copy --format %R/%G/%B
ROWS

# Escape and a right click: nothing printed, status 1, the clipboard and the
# history as they were.
history_before=$(cat "$history_file")
for action in "key Escape" "click 3"; do
    pick_run 998877 "$action" "" --pick
    e2e_expect_eq "--pick ended by $action: exit status" 1 "$status"
    e2e_expect_clipboard before
    e2e_expect_eq "--pick ended by $action: history" "$history_before" "$(cat "$history_file")"
done

e2e_expect_eq "settings file after the picks" "$settings_before" "$(sha256sum <"$(e2e_settings_file)")"

# With no settings file: the first template's default, and still no file.
rm "$(e2e_settings_file)"
pick_run 13579b "key Return" "#13579b" --pick
e2e_expect_eq "--pick without settings: exit status" 0 "$status"
e2e_expect_clipboard "#13579b"
[ ! -e "$(e2e_settings_file)" ] || e2e_fail "--pick wrote a settings file: $(cat "$(e2e_settings_file)")"
kill -0 "$manager_pid" 2>/dev/null || e2e_fail "$manager ended during the test: $(cat "$E2E_DIR/manager.log")"
e2e_log "passed"
