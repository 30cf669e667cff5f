#!/usr/bin/env bash
# The main window first shows centred on the screen: the centre of its whole
# frame, the window manager's decorations included, lies within 2 px of the
# centre of the screen, collapsed and with the panel open at start.
# shellcheck source-path=SCRIPTDIR
source "$(dirname "$0")/lib.sh"
e2e_setup "$@"

# frame_geometry WINDOW: "X Y WIDTH HEIGHT" of the client grown by the
# window manager's frame extents (left, right, top, bottom).
frame_geometry()
{
    local g e
    read -r -a g <<<"$(e2e_client_geometry "$1")"
    read -r -a e <<<"$(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= *//; s/,/ /g')"
    [ "${#e[@]}" -eq 4 ] || return 1
    echo "$((g[0] - e[0])) $((g[1] - e[2])) $((g[2] + e[0] + e[1])) $((g[3] + e[2] + e[3]))"
}

screen_size() { xdpyinfo | awk '/dimensions:/ { sub(/x/, " ", $2); print $2; exit }'; }

# frame_centre_offset WINDOW: how far, in x and y, the frame's centre lies from the screen's.
frame_centre_offset()
{
    local f s
    read -r -a f <<<"$(frame_geometry "$1")" || return 1
    read -r -a s <<<"$(screen_size)"
    # Doubled, so that odd sizes need no rounding.
    echo "$(((2 * f[0] + f[2] - s[0]) / 2)) $(((2 * f[1] + f[3] - s[1]) / 2))"
}

frame_centred()
{
    local d
    read -r -a d <<<"$(frame_centre_offset "$1")" || return 1
    [ "${d[0]#-}" -le 2 ] && [ "${d[1]#-}" -le 2 ]
}

# expect_centred CASE SETTINGS CLIENT_WIDTH CLIENT_HEIGHT
expect_centred()
{
    e2e_write_settings "$2"
    e2e_start_app
    local win
    win=$(e2e_wait_window '^Huemix$')
    e2e_expect_client_size "$win" "$3" "$4"
    e2e_poll "$E2E_TIMEOUT" frame_centred "$win" \
        || e2e_fail "$1: frame $(frame_geometry "$win") on a $(screen_size) screen is off centre by $(frame_centre_offset "$win")"
    e2e_log "$1: frame $(frame_geometry "$win"), off centre by $(frame_centre_offset "$win")"
    e2e_close_request "$win"
    e2e_wait_exit 0
}

expect_centred collapsed "" "${E2E_COLLAPSED_CLIENT[@]}"
expect_centred expanded "[Huemix]
ExWindow=1
" "${E2E_EXPANDED_CLIENT[@]}"

e2e_log "passed"
