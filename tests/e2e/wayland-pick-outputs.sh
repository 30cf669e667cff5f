#!/usr/bin/env bash
# Picking on two Wayland outputs of different scales: HEADLESS-1 at scale 1,
# a second output beside it at scale 2 (sway's create_output), set a little
# lower, each with a background of its own random pixels. Picks aimed by the
# arrows and by the pointer on either take exactly the pixel grim reads on
# that output; the arrows step over the edge onto the pixel beside it on the
# other output, both ways; the loupe on each output magnifies that output's
# physical pixels around the hot spot.
#
#   wayland-pick-outputs.sh HUEMIX
# shellcheck source-path=SCRIPTDIR
source "$(dirname "$0")/wayland-lib.sh"
wl_setup "$1"
source "$(dirname "$0")/wayland-pick-lib.sh"

one=HEADLESS-1 two=HEADLESS-2
two_x=1200 two_y=100
wl_as_user swaymsg "output $one mode 1200x900 scale 1 pos 0 0" >/dev/null || e2e_fail "sway could not place $one"
wl_as_user swaymsg create_output >/dev/null || e2e_fail "sway could not make a second output"
wl_as_user swaymsg "output $two mode 800x600 scale 2 pos $two_x $two_y" >/dev/null \
    || e2e_fail "sway could not place $two"
e2e_expect_eq "the outputs" "$one 0 0 1200 900 1,$two $two_x $two_y 400 300 2" \
    "$(wl_as_user swaymsg -r -t get_outputs | jq -r '[.[] | "\(.name) \(.rect.x) \(.rect.y) \(.rect.width) \(.rect.height) \(.scale)"] | sort | join(",")')"
wlp_noise_background 1200 900 "$one" 25
wlp_noise_background 800 600 "$two" 26
wl_start_pointer
wlp_park_pointer

e2e_write_settings $'[Huemix]\nExWindow=0\n[Color]\nRGB=1193046\n'
WL_ENV+=(QT_ENABLE_HIGHDPI_SCALING=1 QT_LOGGING_RULES="huemix.picker.info=true")
wl_start_app
win=$(wl_wait_window '^Huemix$')
e2e_expect_pixel "$win" 14 13 563412
wlp_output_reference "$one"
wlp_output_reference "$two"
read -r -a dialog <<<"$(wl_client_geometry "$win")"
[ "${dialog[0]}" -lt 1200 ] || e2e_fail "the dialog is not on $one: ${dialog[*]}"

# pick_on OUTPUT X Y KEY...: a pick by the arrows from the aim to that
# physical point of the output, then the keys; key 1 is checked.
pick_on()
{
    local output=$1 x=$2 y=$3
    shift 3
    wlp_pick_at "$win" "$x" "$y" "$@"
    [ "${*: -1}" != 1 ] || wl_expect_clipboard "#$(wlp_output_pixel "$output" "$x" "$y")"
}

# point_on OUTPUT X Y KEY...: the same aimed by the pointer.
point_on()
{
    local output=$1 x=$2 y=$3
    shift 3
    wlp_point_at "$win" "$output" "$x" "$y" "$(wlp_output_pixel "$output" "$x" "$y")" "$@"
    [ "${*: -1}" != 1 ] || wl_expect_clipboard "#$(wlp_output_pixel "$output" "$x" "$y")"
}

# expect_loupe OUTPUT X Y: with the aim at that physical point of the output
# (scale 1 or 2), the loupe in the picture shows the pixels about it, each
# magnified into a square of the loupe's logical pixels; within some seconds,
# since wtype returns before the program has taken and drawn the last arrows.
expect_loupe()
{
    e2e_poll "$E2E_TIMEOUT" loupe_shows "$@" \
        || e2e_fail "the loupe on $1 does not show its pixels about ($2, $3): $(cat "$E2E_DIR/loupe-wrong")"
}

loupe_shows()
{
    local output=$1 scale=1 shot="$E2E_DIR/loupe-$1.ppm"
    [ "$output" = "$one" ] || scale=2
    wl_as_user grim -o "$output" -t ppm - >"$shot" || e2e_fail "grim could not take $output"
    local cell reach size
    read -r -a cell <<<"${E2E_GEOMETRY[loupe cell]}"
    read -r -a reach <<<"${E2E_GEOMETRY[loupe reach]}"
    read -r -a size <<<"${E2E_GEOMETRY[client loupe]}"
    python3 - "$shot" "$E2E_DIR/reference-$output.ppm" "$2" "$3" "$scale" "${cell[@]}" "${reach[@]}" "${size[@]}" \
        2>"$E2E_DIR/loupe-wrong" <<'PY'
import sys
def ppm(path):
    data = open(path, "rb").read()
    fields, at = [], 0
    while len(fields) < 4:
        while data[at:at + 1].isspace():
            at += 1
        end = at
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[at:end])
        at = end
    return int(fields[1]), int(fields[2]), data[at + 1:]
shot_w, shot_h, shot = ppm(sys.argv[1])
ref_w, ref_h, ref = ppm(sys.argv[2])
hx, hy, scale = int(sys.argv[3]), int(sys.argv[4]), int(sys.argv[5])
cx, cy, cw, ch, radius, gap, lw, lh = map(int, sys.argv[6:14])
def place(hot, side, screen):
    near = hot + gap
    return near if near + side - 1 <= screen - 1 else hot - gap - side + 1
left = place(hx // scale, lw, shot_w // scale)
top = place(hy // scale, lh, shot_h // scale)
wrong = []
for j in range(2 * radius + 1):
    for i in range(2 * radius + 1):
        x, y = hx - radius + i, hy - radius + j
        if not (0 <= x < ref_w and 0 <= y < ref_h):
            continue
        sx = (left + cx + i * cw + cw // 2) * scale
        sy = (top + cy + j * ch + ch // 2) * scale
        want = ref[(y * ref_w + x) * 3:(y * ref_w + x) * 3 + 3]
        seen = shot[(sy * shot_w + sx) * 3:(sy * shot_w + sx) * 3 + 3]
        if want != seen:
            wrong.append(f"({x},{y}) {want.hex()} shown {seen.hex()}")
if wrong:
    print(f"{len(wrong)} cells wrong: " + "; ".join(wrong[:6]), file=sys.stderr)
    sys.exit(1)
PY
}

# 1. The arrows on the first output, from its centre (the first pick's aim).
RANDOM=25
wlp_at 600 450
for ((i = 0; i < 3; i++)); do
    wlp_random_point_outside "${dialog[@]}" 80 1199 899
    pick_on "$one" "$WLP_X" "$WLP_Y" 1
done

# 2. Right over the edge: four steps to the last column, the fifth onto the
#    second output's first, beside it (logical row 150, 50 down the second
#    output: physical row 100 there), five more on it.
pick_on "$one" 1195 150 1
wlp_pick_at "$win" 1195 150 Right Right Right Right Right Right Right Right Right Right 1
wl_expect_clipboard "#$(wlp_output_pixel "$two" 5 100)"
wlp_at 5 100
for ((i = 0; i < 3; i++)); do
    wlp_random_point_outside -1000 -1000 1 1 80 799 599
    pick_on "$two" "$WLP_X" "$WLP_Y" 1
done
wlp_pick_at "$win" 300 200
expect_loupe "$two" 300 200
wl_as_user wtype -k Escape || e2e_fail "wtype could not press Escape"
wl_wait_window_gone '^Pick a colour$'
wlp_at 300 200

# 3. Left over the edge from an odd row: the physical pixel (3, 201) is the
#    logical 201.5, 100 + 100.25 down; three steps to the first column, the
#    fourth onto the first output's last, six more on it.
pick_on "$two" 3 201 1
wlp_pick_at "$win" 3 201 Left Left Left Left Left Left Left Left Left Left 1
wl_expect_clipboard "#$(wlp_output_pixel "$one" 1193 200)"
wlp_at 1193 200
pick_on "$one" 1000 600
expect_loupe "$one" 1000 600
wl_as_user wtype -k Escape || e2e_fail "wtype could not press Escape"
wl_wait_window_gone '^Pick a colour$'
e2e_log "arrows on both outputs and across their edge, loupes on both"

# 4. The pointer: a few pixels of the first output, the four physical pixels
#    of a logical one on the second, then a click there into the dialog.
for point in "1100 50" "90 800" "1199 899" "0 898"; do
    # shellcheck disable=SC2086 # X and Y
    point_on "$one" $point 1
done
for point in "100 60" "101 60" "101 61" "100 61" "799 599" "0 0"; do
    # shellcheck disable=SC2086
    point_on "$two" $point 1
done
point_on "$two" 251 333 click
e2e_expect_pixel "$win" 14 13 "$(wlp_output_pixel "$two" 251 333)"
e2e_log "pointer picks on both outputs"

wl_key "$win" alt+e
e2e_wait_exit 0
e2e_log "passed"
