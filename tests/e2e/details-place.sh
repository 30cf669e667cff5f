#!/usr/bin/env bash
# Where the colour details window opens, on a screen of the size given
# (E2E_SCREEN, as WIDTHxHEIGHT): wholly on the screen, frame and all, beside
# the main dialog where there is room, else over as little of it as any place
# on the screen would; across restarts exactly where it stood; a stored place
# that would leave part of it off the screen is not taken.
# details-place.sh PROGRAM WIDTHxHEIGHT
# shellcheck source-path=SCRIPTDIR
source "$(dirname "$0")/lib.sh"
E2E_SCREEN=$2
e2e_setup "$1"
read -r screen_w screen_h <<<"${E2E_SCREEN/x/ }"

# frame WINDOW: the rectangle of the window with its frame, "x y w h".
frame()
{
    local c e
    read -r -a c <<<"$(e2e_client_geometry "$1")"
    read -r -a e <<<"$(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')"
    echo "$((c[0] - e[0])) $((c[1] - e[2])) $((c[2] + e[0] + e[1])) $((c[3] + e[2] + e[3]))"
}

# covered A B: how many pixels of frame A frame B covers.
covered()
{
    local a b w h
    read -r -a a <<<"$1"
    read -r -a b <<<"$2"
    w=$(($(min $((a[0] + a[2])) $((b[0] + b[2]))) - $(max "${a[0]}" "${b[0]}")))
    h=$(($(min $((a[1] + a[3])) $((b[1] + b[3]))) - $(max "${a[1]}" "${b[1]}")))
    [ "$w" -gt 0 ] && [ "$h" -gt 0 ] && echo $((w * h)) || echo 0
}
min() { [ "$1" -lt "$2" ] && echo "$1" || echo "$2"; }
max() { [ "$1" -gt "$2" ] && echo "$1" || echo "$2"; }

# least_covered OWNER SIZE: the fewest pixels of frame OWNER that a window of
# SIZE ("w h") covers anywhere on the screen. Covering is the product of the
# overlaps across and down, each smallest at one end of its range.
least_covered()
{
    local o s
    read -r -a o <<<"$1"
    read -r -a s <<<"$2"
    local across down
    across=$(min "$(span 0 "${s[0]}" "${o[0]}" "${o[2]}")" "$(span $((screen_w - s[0])) "${s[0]}" "${o[0]}" "${o[2]}")")
    down=$(min "$(span 0 "${s[1]}" "${o[1]}" "${o[3]}")" "$(span $((screen_h - s[1])) "${s[1]}" "${o[1]}" "${o[3]}")")
    echo $((across * down))
}
# span AT LENGTH OWNER_AT OWNER_LENGTH: the overlap of two stretches of a line.
span()
{
    local n=$(($(min $(($1 + $2)) $(($3 + $4))) - $(max "$1" "$3")))
    [ "$n" -gt 0 ] && echo "$n" || echo 0
}

expect_on_screen()
{
    local f
    read -r -a f <<<"$1"
    if [ "${f[0]}" -lt 0 ] || [ "${f[1]}" -lt 0 ] || [ $((f[0] + f[2])) -gt "$screen_w" ] \
        || [ $((f[1] + f[3])) -gt "$screen_h" ]; then
        e2e_fail "$2: the details window's frame ${f[*]} leaves the ${E2E_SCREEN} screen"
    fi
}

# open_details: starts the program, opens the window, sets $win and $details.
open_details()
{
    e2e_start_app
    win=$(e2e_wait_window '^Huemix$')
    e2e_activate "$win"
    e2e_key "$win" ctrl+i
    details=$(e2e_wait_window '^Colour details$')
    sleep 0.3
}

# By its key: the details window may cover Exit.
exit_app()
{
    e2e_key "$win" alt+e
    e2e_wait_exit 0
}

# 1. The first opening: on the screen, covering the least there is to cover.
open_details
placed=$(frame "$details")
expect_on_screen "$placed" "first opening"
read -r -a size <<<"$placed"
least=$(least_covered "$(frame "$win")" "${size[2]} ${size[3]}")
e2e_log "covers $(covered "$(frame "$win")" "$placed") pixels of the main dialog, at least $least anywhere"
e2e_expect_eq "pixels of the main dialog covered" "$least" "$(covered "$(frame "$win")" "$placed")"
first=$(e2e_client_geometry "$details")
exit_app

# 2. Two restarts: exactly where it stood, nothing creeps.
for run in 1 2; do
    open_details
    e2e_expect_eq "place after restart $run" "$first" "$(e2e_client_geometry "$details")"
    exit_app
done
read -r -a corner <<<"$placed"
e2e_expect_ini Details Left "${corner[0]}"
e2e_expect_ini Details Top "${corner[1]}"

# 3. A stored place with only its corner on the screen is not taken.
e2e_write_settings "[Details]"$'\n'"Left=$((screen_w - 1))"$'\n'"Top=$((screen_h - 1))"$'\n'
open_details
expect_on_screen "$(frame "$details")" "a stored place off the screen"
e2e_expect_eq "place instead of one off the screen" "$first" "$(e2e_client_geometry "$details")"
exit_app

e2e_log "passed"
