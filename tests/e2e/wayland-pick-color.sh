#!/usr/bin/env bash
# On Wayland, without the compositor's screen copy (set aside here by
# HUEMIX_PICK_CAPTURE=portal; sway offers it, wayland-pick-frozen.sh picks
# by it), picking goes through the desktop portal. Where none answers (no
# session bus at all; a session bus with no portal on it), Ctrl+P shows a
# message box captioned with the program's name, and the colour stays as it
# was. (Its text is checked by tst_pickportal: nothing here reads it.)
# shellcheck source-path=SCRIPTDIR
source "$(dirname "$0")/wayland-lib.sh"
wl_setup "$@"

preview_x=14 preview_y=13            # inside the preview square at (13, 12)
colour=1193046                       # red 0x56, green 0x34, blue 0x12

# expect_refusal WINDOW: Ctrl+P, the message, Return; nothing changed.
expect_refusal()
{
    local box
    wl_key "$1" ctrl+p
    box=$(wl_wait_window '^huemix$')
    wl_key "$box" Return
    wl_wait_window_gone '^huemix$'
    e2e_expect_pixel "$1" "$preview_x" "$preview_y" 563412
    e2e_expect_running
}

for bus in none empty; do
    e2e_log "session bus: $bus"
    [ "$bus" = none ] || wl_start_session_bus
    WL_ENV+=(HUEMIX_PICK_CAPTURE=portal)
    e2e_write_settings "[Color]
RGB=$colour
"
    wl_start_app
    win=$(wl_wait_window '^Huemix$')
    e2e_expect_pixel "$win" "$preview_x" "$preview_y" 563412
    expect_refusal "$win"
    # Again: the first question left nothing open.
    expect_refusal "$win"
    wl_key "$win" alt+e
    e2e_wait_exit 0
    e2e_expect_ini Color RGB "$colour"
done

e2e_log "passed"
