#!/usr/bin/env bash
# `huemix --pick` under headless sway, as a shortcut of a wlroots desktop runs
# it. HUEMIX_WAYLAND_PICK says what the build's picker can do here:
# - "refuses": the only Wayland path is the desktop portal's PickColor, which
#   no portal of sway offers (none at all without a session bus): one line on
#   standard error, nothing on standard output, status 1;
# - "picks": the program reads the screen itself: with the desktop in a known
#   colour, Enter prints its text through the selected template, status 0.
# Either way no window but the picker's opens, the settings file stays byte
# for byte, and the history has a colour only when one was picked.
# shellcheck source-path=SCRIPTDIR
source "$(dirname "$0")/wayland-lib.sh"
wl_setup "$@"

mode=${HUEMIX_WAYLAND_PICK:-refuses}
desktop=123456
history_file="$XDG_CONFIG_HOME/huemix-history.txt"
# shellcheck disable=SC2016 # templates, not expansions
e2e_write_settings '[Huemix]
CopyFormat2=c=$r/$g/$b;
StringSelect=1
'
settings_before=$(sha256sum <"$(e2e_settings_file)")

# start_pick: `huemix --pick` as a Wayland client, its two outputs apart.
start_pick()
{
    [ ${#WL_AS_USER[@]} -eq 0 ] || chown -R "$WL_USER:$WL_USER" "$E2E_DIR/config" "$E2E_DIR/files"
    (cd "$E2E_DIR/files" && exec "${WL_AS_USER[@]}" env -i "${WL_ENV[@]}" QT_QPA_PLATFORM=wayland "$E2E_APP" --pick) \
        >"$E2E_DIR/out" 2>"$E2E_DIR/err" &
    E2E_APP_PID=$!
}

case $mode in
refuses)
    for bus in none empty; do
        [ "$bus" = none ] || wl_start_session_bus
        start_pick
        e2e_wait_exit 1
        e2e_expect_eq "session bus $bus: standard output" "" "$(cat "$E2E_DIR/out")"
        e2e_expect_eq "session bus $bus: standard error" \
            "huemix: Picking a colour from the screen is not available on this desktop." "$(cat "$E2E_DIR/err")"
        [ ! -e "$history_file" ] || e2e_fail "session bus $bus: a history without a pick: $(cat "$history_file")"
    done
    ;;
picks)
    wl_as_user swaymsg "output * bg #$desktop solid_color" >/dev/null || e2e_fail "swaymsg could not set the background"
    start_pick
    picker=$(wl_wait_window '.')
    e2e_expect_eq "windows of --pick" "" "$(wl_find_window '^Huemix$')"
    wl_key "$picker" Return
    e2e_wait_exit 0
    e2e_expect_eq "standard output" "c=$((0x12))/$((0x34))/$((0x56));" "$(cat "$E2E_DIR/out")"
    e2e_expect_eq "newest in the history" "#$desktop" "$(head -n1 "$history_file")"
    ;;
*) e2e_fail "HUEMIX_WAYLAND_PICK is '$mode': refuses or picks" ;;
esac

e2e_expect_eq "settings file after --pick" "$settings_before" "$(sha256sum <"$(e2e_settings_file)")"
e2e_log "passed ($mode)"
