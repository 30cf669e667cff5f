#!/usr/bin/env bash
# Picking physical pixels on a scaled Wayland output (sway's output scale
# SCALE, 2 or 1.5): over a one-pixel checkerboard as the background, every
# pixel of a 16x16 square is reached by the arrows from its corner and taken
# as grim reads it (key 1: template 1's text). At scale 2 the output shows
# the checkerboard itself; at 1.5 sway 1.7 draws the background at scale 2
# and shrinks it, and the test takes grim's pixels for what the screen shows.
# With HOW pointer, the pointer aims instead, at the middle of each physical
# pixel of the square's 4x4 corner (every one of the four a logical pixel
# covers at scale 2), and a click takes one into the dialog.
#
#   wayland-pick-scaled.sh HUEMIX SCALE [HOW]
# shellcheck source-path=SCRIPTDIR
source "$(dirname "$0")/wayland-lib.sh"
scale=${2:?a scale, e.g. 2 or 1.5}
how=${3:-arrows}
wl_setup "$1"
source "$(dirname "$0")/wayland-pick-lib.sh"
if [ "$how" != arrows ]; then
    wl_start_pointer
    wlp_park_pointer
fi

# 1200x900: a whole number of logical pixels at either scale (sway rounds
# 1280x1024 at 1.5 to 853x682, and grim would then stretch its picture).
wl_as_user swaymsg "output HEADLESS-1 mode 1200x900 scale $scale" >/dev/null || e2e_fail "sway could not scale the output"
file="$E2E_DIR/files/checker.png"
python3 - "$file" <<'PY' || e2e_fail "could not write the checkerboard"
import struct, sys, zlib
width, height = 1200, 900
rows = b"".join(b"\0" + bytes(255 if (x + y) % 2 else 0 for x in range(width) for _ in range(3))
                for y in range(height))
def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
with open(sys.argv[1], "wb") as out:
    out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
              + chunk(b"IDAT", zlib.compress(rows, 1)) + chunk(b"IEND", b""))
PY
wlp_background "$file"

e2e_write_settings $'[Huemix]\nExWindow=0\n[Color]\nRGB=1193046\n'
# Qt draws at the output's scale, as on a desktop.
WL_ENV+=(QT_ENABLE_HIGHDPI_SCALING=1 QT_LOGGING_RULES="huemix.picker.info=true")
wl_start_app
win=$(wl_wait_window '^Huemix$')
read -r -a mode <<<"$(wl_as_user swaymsg -r -t get_outputs | jq -r '.[0].current_mode | "\(.width) \(.height)"')"
wlp_reference -s "$scale"
corner_x=40 corner_y=40
if [ "$scale" = 2 ]; then
    for ((y = corner_y; y < corner_y + 16; y++)); do
        for ((x = corner_x; x < corner_x + 16; x++)); do
            [ "$(wlp_reference_pixel "$x" "$y")" = "$( (((x + y) % 2)) && echo ffffff || echo 000000)" ] \
                || e2e_fail "the output does not show the checkerboard at ($x, $y)"
        done
    done
fi

# From the output's centre (the first pick's aim) to the corner, then row by
# row, each row the other way: every pick one arrow from the last.
wlp_at $((mode[0] / 2)) $((mode[1] / 2))
last=""
side=16
[ "$how" = arrows ] || side=4
for ((dy = 0; dy < side; dy++)); do
    for ((i = 0; i < side; i++)); do
        dx=$(((dy % 2) ? side - 1 - i : i))
        x=$((corner_x + dx)) y=$((corner_y + dy))
        expected="#$(wlp_reference_pixel "$x" "$y")"
        # A pick that did not happen must not pass for one of the same colour.
        [ "$expected" != "$last" ] || wl_clear_clipboard
        if [ "$how" = arrows ]; then
            wlp_pick_at "$win" "$x" "$y" 1
        else
            wlp_point_at "$win" HEADLESS-1 "$x" "$y" "${expected#\#}" 1
        fi
        wl_expect_clipboard "$expected"
        last=$expected
    done
done
e2e_log "${side}x$side pixels by the $how at output scale $scale"
if [ "$how" = pointer ]; then
    x=$((corner_x + 3)) y=$((corner_y + 2))
    wlp_point_at "$win" HEADLESS-1 "$x" "$y" "$(wlp_reference_pixel "$x" "$y")" click
    e2e_expect_pixel "$win" 14 13 "$(wlp_reference_pixel "$x" "$y")"
fi

wl_key "$win" alt+e
e2e_wait_exit 0
e2e_log "passed"
