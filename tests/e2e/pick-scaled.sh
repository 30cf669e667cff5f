#!/usr/bin/env bash
# Picking physical pixels on a scaled screen (Qt draws at SCALE; the X
# server's pixels stay physical): over a one-pixel checkerboard on the root
# window, every pixel of a 16x16 square is reached by the arrows from its
# corner, and by the pointer, and taken exactly (key 1: template 1's text).
# Then the sampled square: + twice makes it 5x5, kept in the settings file
# for the next pick; its mean over a known pattern is the test's own.
#
#   pick-scaled.sh HUEMIX SCALE [BY [POINTED]]
#
# BY, where the scale comes from: factor (QT_SCALE_FACTOR, the default),
# screens (QT_SCREEN_SCALE_FACTORS=SCALE), screen (the same for the screen by
# its name: NAME=SCALE), dpi (Xft.dpi of 96 times SCALE in the resources, with
# Qt's own high-DPI scaling on, as a desktop that sets it). POINTED: the side
# of the square from the corner that the pointer sweeps (16, all of it).
# shellcheck source-path=SCRIPTDIR
source "$(dirname "$0")/lib.sh"
scale=${2:?a scale, e.g. 2 or 1.5}
by=${3:-factor}
pointed=${4:-16}
e2e_setup "$1"

scaled=()
case $by in
factor) scaled=(QT_SCALE_FACTOR="$scale") ;;
screens) scaled=(QT_SCREEN_SCALE_FACTORS="$scale") ;;
screen)
    name=$(xrandr --listmonitors | awk 'NR == 2 { print $NF }')
    [ -n "$name" ] || e2e_fail "the X server names no monitor"
    scaled=(QT_SCREEN_SCALE_FACTORS="$name=$scale")
    ;;
dpi)
    echo "Xft.dpi: $(awk -v s="$scale" 'BEGIN { print 96 * s }')" | xrdb -merge - || e2e_fail "xrdb could not set Xft.dpi"
    scaled=(QT_ENABLE_HIGHDPI_SCALING=1)
    ;;
*) e2e_fail "no such way to scale: $by" ;;
esac

# White where x + y is odd.
cat >"$E2E_DIR/checker.xbm" <<'XBM'
#define c_width 2
#define c_height 2
static char c_bits[] = {
  0x02, 0x01, };
XBM
xsetroot -bitmap "$E2E_DIR/checker.xbm" -fg white -bg black

e2e_write_settings $'[Huemix]\nExWindow=0\n[Color]\nRGB=1193046\n'
e2e_launch env "${scaled[@]}" "$E2E_APP"
win=$(e2e_wait_window '^Huemix$')
read -r -a g <<<"$(e2e_client_geometry "$win")"
# Qt draws at that scale: the window is as many times as wide (or the picks
# below would pass unscaled).
wide=$(awk -v s="$scale" -v w="${E2E_COLLAPSED_CLIENT[0]}" 'BEGIN { printf "%d", s * w + 0.5 }')
if [ $((g[2] - wide)) -gt 1 ] || [ $((wide - g[2])) -gt 1 ]; then
    e2e_fail "at scale $scale by $by the window is ${g[2]} pixels wide, not $wide"
fi
corner_x=40 corner_y=40
[ "${g[1]}" -gt $((corner_y + 40)) ] || e2e_fail "the window covers the square: ${g[*]}"
e2e_activate "$win"

checker() { (((($1 + $2) % 2) == 1)) && echo '#ffffff' || echo '#000000'; }

# arrows FROM TO LESS MORE: the keys for one axis, by ten with Shift.
arrows()
{
    local delta=$(($2 - $1)) key=$4 i
    [ "$delta" -ge 0 ] || { delta=$((-delta)); key=$3; }
    for ((i = 0; i < delta / 10; i++)); do keys+=("shift+$key"); done
    for ((i = 0; i < delta % 10; i++)); do keys+=("$key"); done
}

# Row by row, each row the other way: the next pixel is always of the other
# colour, so a pick that did not happen shows.
for how in arrows pointer; do
    side=16
    [ "$how" = arrows ] || side=$pointed
    for ((dy = 0; dy < side; dy++)); do
        for ((i = 0; i < side; i++)); do
            dx=$(((dy % 2) ? side - 1 - i : i))
            x=$((corner_x + dx)) y=$((corner_y + dy))
            if [ "$how" = arrows ]; then
                keys=()
                arrows 0 "$dx" Left Right
                arrows 0 "$dy" Up Down
                # The keys in a row: the X server keeps their order.
                xdotool mousemove --sync "$corner_x" "$corner_y" key ctrl+p sleep 0.02 key --delay 2 "${keys[@]}" 1
            else
                xdotool mousemove --sync "$x" "$y" key ctrl+p sleep 0.02 key 1
            fi
            e2e_expect_clipboard "$(checker "$x" "$y")"
        done
    done
    e2e_log "${side}x$side pixels by $how at scale $scale by $by"
done

# mean WHITES COUNT: the code of that many white pixels among COUNT, the rest
# black, averaged in linear light (white 1, black 0) and rounded to 8 bits.
mean()
{
    awk -v w="$1" -v n="$2" 'BEGIN {
        l = w / n
        c = (l <= 0.0031308) ? 12.92 * l : 1.055 * exp(log(l) / 2.4) - 0.055
        v = int(c * 255 + 0.5)
        printf "#%02x%02x%02x\n", v, v, v }'
}

# The 5x5 square about a black pixel holds 12 white ones, about a white one
# 13; at the screen's corner only the 3x3 on it count, 4 of them white.
xdotool mousemove --sync $((corner_x + 8)) $((corner_y + 8)) key ctrl+p sleep 0.02 key plus plus 1
e2e_expect_clipboard "$(mean 12 25)"
e2e_expect_ini Picker Square 5
xdotool mousemove --sync $((corner_x + 8)) $((corner_y + 9)) key ctrl+p sleep 0.02 key 1
e2e_expect_clipboard "$(mean 13 25)"
xdotool mousemove --sync 0 0 key ctrl+p sleep 0.02 key 1
e2e_expect_clipboard "$(mean 4 9)"
# The wheel: two notches down, back to one pixel.
xdotool mousemove --sync $((corner_x + 8)) $((corner_y + 9)) key ctrl+p sleep 0.02 click 5 click 5 key 1
e2e_expect_clipboard '#ffffff'
e2e_expect_ini Picker Square 1

e2e_close_request "$win"
e2e_wait_exit 0
e2e_log "passed"
