# shellcheck shell=bash
# Steps shared by the end-to-end tests of picking on Wayland: a known picture
# on the output, grim's reference of it, the desktop portal stack, and picks
# aimed by the arrow keys (the program's loupe starts each pick where the last
# one aimed; the output's centre the first time). Source after wl_setup.

WLP_PIDS=()
WLP_X=0 WLP_Y=0            # the point a pick aims at
WLP_AIM_X=0 WLP_AIM_Y=0    # where the program's aim stands now
WLP_REFERENCE=""
WLP_REFERENCE_WIDTH=0
WLP_REFERENCE_OFFSET=0
WLP_TAIL=()                # wtype arguments typed at once after a pick's keys

# Each wtype brings a keyboard of its own and takes it away when it ends; with
# none left the compositor takes the seat's keyboard from the program, which
# must bind it again when the next wtype comes. On a busy machine the next
# call's keys now and then came before that and were lost, all of them. A
# wtype that only waits keeps a keyboard there, as a desktop's own does.
wlp_hold_keyboard()
{
    (exec "${WL_AS_USER[@]}" env -i "${WL_ENV[@]}" wtype -s 86400000) >/dev/null 2>&1 &
    WLP_PIDS+=($!)
}

wlp_cleanup()
{
    local status=$? pid
    for pid in "${WLP_PIDS[@]}"; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    # wl_cleanup reads the status from $?; a failing command on its own line
    # would end this trap there (set -e), leaving sway and the program behind.
    if [ "$status" -eq 0 ]; then
        wl_cleanup
    else
        (exit "$status") || wl_cleanup
    fi
}
trap wlp_cleanup EXIT
wlp_hold_keyboard

# wlp_background FILE.png [OUTPUT]: the background of every output (or of
# that one), once swaybg shows it.
wlp_background()
{
    chmod 644 "$1"
    local output=${2:-*} corner=0,0 before
    [ "$output" = "*" ] || corner=$(wl_as_user swaymsg -r -t get_outputs \
        | jq -r --arg name "$output" '.[] | select(.name == $name) | "\(.rect.x),\(.rect.y)"')
    before=$(wlp_corner "$corner")
    wl_as_user swaymsg "output $output bg $1 stretch" >/dev/null || e2e_fail "sway could not set the background $1"
    e2e_poll "$E2E_TIMEOUT" wlp_corner_changed "$corner" "$before" || e2e_fail "the background $1 does not show"
    sleep 0.3
}

wlp_corner() { wl_as_user grim -g "$1 1x1" -t ppm - | tail -c 3 | od -An -tx1 | tr -d ' \n'; }
wlp_corner_changed() { [ "$(wlp_corner "$1")" != "$2" ]; }

# wlp_noise_background WIDTH HEIGHT [OUTPUT [SEED]]: a background of random
# pixels, each unlike its neighbours, so that a pick one pixel off shows.
wlp_noise_background()
{
    local file="$E2E_DIR/files/noise${3:+-$3}.png"
    python3 - "$1" "$2" "$file" "${4:-25}" <<'PY' || e2e_fail "could not write the picture"
import random, struct, sys, zlib
width, height, path = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3]
rng = random.Random(int(sys.argv[4]))
rows = b"".join(b"\0" + rng.randbytes(3 * width) for _ in range(height))
def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
with open(path, "wb") as out:
    out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
              + chunk(b"IDAT", zlib.compress(rows, 1)) + chunk(b"IEND", b""))
PY
    wlp_background "$file" "${3:-*}"
}

# wlp_reference [GRIM_ARGS...]: grim's picture of the whole output, as the
# pixels to expect.
wlp_reference()
{
    WLP_REFERENCE="$E2E_DIR/reference.ppm"
    wl_as_user grim "$@" -t ppm - >"$WLP_REFERENCE" || e2e_fail "grim could not take the output"
    local magic size depth
    { read -r magic; read -r size; read -r depth; } <"$WLP_REFERENCE"
    if [ "$magic" != P6 ] || [ "$depth" != 255 ]; then
        e2e_fail "grim wrote no binary PPM: $magic $size $depth"
    fi
    WLP_REFERENCE_WIDTH=${size%% *}
    WLP_REFERENCE_OFFSET=$((${#magic} + ${#size} + ${#depth} + 3))
}

# wlp_reference_pixel X Y: the reference's pixel, e.g. 3c3cff.
wlp_reference_pixel()
{
    od -An -tx1 -j $((WLP_REFERENCE_OFFSET + ($2 * WLP_REFERENCE_WIDTH + $1) * 3)) -N 3 "$WLP_REFERENCE" \
        | tr -d ' \n'
}

# wlp_output_reference OUTPUT: grim's picture of that output, kept beside
# the others for wlp_output_pixel.
wlp_output_reference()
{
    wlp_reference -o "$1"
    mv "$WLP_REFERENCE" "$E2E_DIR/reference-$1.ppm"
    eval "WLP_WIDTH_${1//-/_}=\$WLP_REFERENCE_WIDTH WLP_OFFSET_${1//-/_}=\$WLP_REFERENCE_OFFSET"
}

# wlp_output_pixel OUTPUT X Y: that output's reference pixel at a physical point.
wlp_output_pixel()
{
    local width="WLP_WIDTH_${1//-/_}" offset="WLP_OFFSET_${1//-/_}"
    od -An -tx1 -j $((${!offset} + ($3 * ${!width} + $2) * 3)) -N 3 "$E2E_DIR/reference-$1.ppm" | tr -d ' \n'
}

# wlp_at X Y: where the program's aim stands.
wlp_at() { WLP_AIM_X=$1 WLP_AIM_Y=$2; }

# wlp_random_point_outside X Y WIDTH HEIGHT [REACH [MAX_X MAX_Y]]: a random
# point within REACH (80, more where the aim is deep inside the rectangle) of
# the aim, on the output, not on that rectangle (the window, which changes
# with each pick), in WLP_X and WLP_Y.
wlp_random_point_outside()
{
    local reach=${5:-80} max_x=${6:-1279} max_y=${7:-1023} tries=0
    while true; do
        tries=$((tries + 1))
        [ $((tries % 50)) -ne 0 ] || reach=$((reach + 40))
        WLP_X=$((WLP_AIM_X + RANDOM % (2 * reach + 1) - reach))
        WLP_Y=$((WLP_AIM_Y + RANDOM % (2 * reach + 1) - reach))
        if [ "$WLP_X" -lt 0 ] || [ "$WLP_Y" -lt 0 ] || [ "$WLP_X" -gt "$max_x" ] || [ "$WLP_Y" -gt "$max_y" ]; then
            continue
        fi
        [ "$WLP_X" -ge $(($1 - 20)) ] && [ "$WLP_X" -lt $(($1 + $3 + 20)) ] \
            && [ "$WLP_Y" -ge $(($2 - 20)) ] && [ "$WLP_Y" -lt $(($2 + $4 + 20)) ] && continue
        return 0
    done
}

# wlp_arrows FROM TO LESS MORE: wtype's arrow keys for one axis, by ten with Shift.
wlp_arrows()
{
    local delta=$(($2 - $1)) key=$4
    [ "$delta" -ge 0 ] || { delta=$((-delta)); key=$3; }
    local i
    for ((i = 0; i < delta / 10; i++)); do WLP_KEYS+=(-M shift -k "$key" -m shift); done
    for ((i = 0; i < delta % 10; i++)); do WLP_KEYS+=(-k "$key"); done
}

# wlp_pick_at WINDOW X Y KEY...: Ctrl+P on the window; once the picture
# shows, the arrows from the aim to the point, then the keys (wtype names: 1,
# Return, Escape).
wlp_pick_at()
{
    local win=$1 x=$2 y=$3
    shift 3
    WLP_KEYS=("${WLP_KEYMAP[@]}")
    wlp_arrows "$WLP_AIM_X" "$x" Left Right
    wlp_arrows "$WLP_AIM_Y" "$y" Up Down
    local key
    for key in "$@"; do WLP_KEYS+=(-k "$key"); done
    WLP_KEYS+=("${WLP_TAIL[@]}")
    wlp_show_picture "$win"
    # No pause between the keys: the program takes them in order.
    wl_as_user wtype -s "$WL_KEY_LEAD_MS" "${WLP_KEYS[@]}" || e2e_fail "wtype could not pick"
    wlp_at "$x" "$y"
}

# wlp_show_picture WINDOW: Ctrl+P on the window, until the picture shows.
wlp_show_picture()
{
    local win=$1
    e2e_expect_running
    # The window has the keyboard again once the last picture has gone.
    e2e_poll "$E2E_TIMEOUT" wl_no_window '^Pick a colour$' || e2e_fail "the last picture is still shown"
    wlp_park_pointer
    wlp_ctrl_p
    # On a busy machine Qt now and then makes the window active again only
    # after a key came: it takes no shortcut before. Once more then, unless
    # the picture is only slow to come (a second Ctrl+P would go to it).
    if ! e2e_poll 3 wlp_picture_shown; then
        if wl_no_window '^Pick a colour$'; then
            e2e_log "no picture 3 s after Ctrl+P: once more"
            wl_focus "$win"
            wlp_ctrl_p
        fi
        e2e_poll "$E2E_TIMEOUT" wlp_picture_shown || e2e_fail "no picture of the screen after Ctrl+P on window $win"
    fi
}

# wlp_point_at WINDOW OUTPUT X Y COLOUR KEY...: as wlp_pick_at, but aimed by
# the seat's pointer (wl_start_pointer) at the middle of the physical pixel
# X, Y of the output, which shows COLOUR (e.g. 3c3cff); once the loupe there
# shows that colour, the keys (wtype names), or click: a left press and release.
wlp_point_at()
{
    local win=$1 output=$2 x=$3 y=$4 colour=$5
    shift 5
    local place
    read -r -a place <<<"$(wl_as_user swaymsg -r -t get_outputs | jq -r --arg name "$output" \
        '.[] | select(.name == $name) | "\(.rect.x) \(.rect.y) \(.rect.width) \(.rect.height) \(.scale)"')"
    [ ${#place[@]} -eq 5 ] || e2e_fail "no output $output"
    local aim swatch
    aim=$(awk -v x="$x" -v y="$y" -v l="${place[0]}" -v t="${place[1]}" -v s="${place[4]}" \
        'BEGIN { print l + (x + 0.5) / s, t + (y + 0.5) / s }')
    swatch=$(wlp_swatch_point "$x" "$y" "${place[@]}")
    WLP_KEYS=("${WLP_KEYMAP[@]}")
    local key
    for key in "$@"; do [ "$key" = click ] || WLP_KEYS+=(-k "$key"); done
    wlp_show_picture "$win"
    # sway lists a picture a while before its surface reaches the output
    # (0.2 s for the second output's here), and a picture takes the
    # pointer's entry for no motion: a pixel away, then there, until the
    # loupe follows.
    local tries=0
    until wlp_move_pointer "$aim" && wlp_swatch_soon "$swatch" "$colour"; do
        tries=$((tries + 1))
        [ "$tries" -lt 20 ] || e2e_fail "the loupe did not follow the pointer to ($x, $y) on $output: $(wlp_corner "$swatch")"
    done
    if [ "$*" = click ]; then
        wl_as_user swaymsg "seat - cursor press button1" >/dev/null || e2e_fail "sway could not press"
        wl_as_user swaymsg "seat - cursor release button1" >/dev/null || e2e_fail "sway could not release"
    else
        wl_as_user wtype -s "$WL_KEY_LEAD_MS" "${WLP_KEYS[@]}" || e2e_fail "wtype could not pick"
    fi
}

wlp_move_pointer()
{
    local aim
    read -r -a aim <<<"$1"
    local near
    near=$(awk -v x="${aim[0]}" -v y="${aim[1]}" 'BEGIN { print x + 1, y + 1 }')
    wl_as_user swaymsg "seat - cursor set $near" >/dev/null || e2e_fail "sway could not move the pointer to $near"
    wl_as_user swaymsg "seat - cursor set $1" >/dev/null || e2e_fail "sway could not move the pointer to $1"
}

wlp_swatch_is() { [ "$(wlp_corner "$1")" = "$2" ]; }

# wlp_swatch_soon POINT COLOUR: the swatch shows it within some 0.3 s.
wlp_swatch_soon()
{
    local i
    for ((i = 0; i < 6; i++)); do
        wlp_swatch_is "$1" "$2" && return 0
        sleep "$E2E_POLL"
    done
    return 1
}

# wlp_swatch_point X Y LEFT TOP WIDTH HEIGHT SCALE: "X,Y" on sway's desktop,
# the middle of the loupe's swatch with the hot spot at that physical pixel
# of the output at LEFT, TOP (logical WIDTH x HEIGHT): the loupe below and
# right of it, or on the other side where it would leave the output.
wlp_swatch_point()
{
    local reach size
    read -r -a reach <<<"${E2E_GEOMETRY[loupe reach]}"
    read -r -a size <<<"${E2E_GEOMETRY[client loupe]}"
    awk -v x="$1" -v y="$2" -v l="$3" -v t="$4" -v w="$5" -v h="$6" -v s="$7" -v gap="${reach[1]}" \
        -v lw="${size[0]}" -v lh="${size[1]}" -v sx="${E2E_LOUPE_SWATCH[0]}" -v sy="${E2E_LOUPE_SWATCH[1]}" '
        function place(hot, side, screen) { return hot + gap + side - 1 <= screen - 1 ? hot + gap : hot - gap - side + 1 }
        BEGIN { printf "%d,%d\n", l + place(int(x / s), lw, w) + sx, t + place(int(y / s), lh, h) + sy }'
}

# The headless outputs draw the pointer into every picture taken of them:
# out of the way, to the desktop's top right corner, before one is taken
# (where the seat has one: wl_start_pointer).
wlp_park_pointer()
{
    [ -z "$WL_VNC_PID" ] || wl_as_user swaymsg "seat - cursor set 99999 1" >/dev/null \
        || e2e_fail "sway could not move the pointer"
}

# wtype makes a keymap of the keys in the order it first meets them, and now
# and then the program read a call's first keys by the last call's keymap.
# Every call starts with the same keys, then, all held with Ctrl: Ctrl+P,
# and during a pick Ctrl with another key does nothing.
WLP_KEYMAP=(-M ctrl -k p -k Right -k Left -k Down -k Up -k 1 -m ctrl)
wlp_ctrl_p() { wl_as_user wtype -s "$WL_KEY_LEAD_MS" "${WLP_KEYMAP[@]}" || e2e_fail "wtype could not press Ctrl+P"; }

# The picture shows on every output and one has the keyboard: a key typed
# while the compositor moves the focus may lose Shift on the way, and the
# pointer on an output whose picture is not up yet reaches none.
wlp_picture_shown()
{
    local ids id
    ids=$(wl_find_window '^Pick a colour$')
    [ "$(for id in $ids; do wl_client_geometry "$id"; done | sort)" \
        = "$(wl_as_user swaymsg -r -t get_outputs | jq -r '.[].rect | "\(.x) \(.y) \(.width) \(.height)"' | sort)" ] \
        || return 1
    for id in $ids; do
        ! wl_is_focused "$id" || return 0
    done
    return 1
}

# wlp_start_portal: the desktop portal stack on a session bus of its own.
wlp_start_portal()
{
    local tool
    for tool in pipewire /usr/libexec/xdg-desktop-portal /usr/libexec/xdg-desktop-portal-wlr \
        /usr/libexec/xdg-desktop-portal-gtk; do
        command -v "$tool" >/dev/null || e2e_fail "$tool is not installed: run scripts/install-deps"
    done
    wlp_private_tmp
    wl_start_session_bus
    WL_ENV+=(XDG_CURRENT_DESKTOP=sway:GNOME)
    wlp_daemon pipewire pipewire
    e2e_poll "$E2E_TIMEOUT" test -S "$E2E_DIR/runtime/pipewire-0" || e2e_fail "pipewire opened no socket"
    wlp_daemon portal-wlr /usr/libexec/xdg-desktop-portal-wlr
    wlp_daemon portal-gtk /usr/libexec/xdg-desktop-portal-gtk
    wlp_daemon portal /usr/libexec/xdg-desktop-portal -r
    e2e_poll "$E2E_TIMEOUT" wlp_portal_answers || e2e_fail "the desktop portal does not answer: $(tail -n 5 "$E2E_DIR/portal.log")"
}

# xdg-desktop-portal-wlr writes every screenshot to /tmp/out.png, whatever
# TMPDIR says: two portal tests at once on one machine read each other's,
# half written. As root, the portal's services and the program share a /tmp
# of their own (a mount namespace whose /tmp holds only this test's folder);
# otherwise the tests take turns on a lock, whichever build tree they run from.
WLP_PORTAL_LOCK=/tmp/huemix-e2e-portal.lock
WLP_NS=()                  # runs a command in that namespace
wlp_private_tmp()
{
    if [ "$(id -u)" -ne 0 ] || ! command -v unshare >/dev/null || ! command -v nsenter >/dev/null; then
        wlp_lock_portal
        return
    fi
    # What of the real /tmp the namespace still needs: the test's folder, and
    # the program's build tree where that lies in /tmp (a checkout there).
    local keep=("$E2E_DIR" "$(dirname "$E2E_APP")")
    [ -z "${HUEMIX_WAYLAND_PRELOAD:-}" ] || keep+=("$(dirname "$HUEMIX_WAYLAND_PRELOAD")")
    # shellcheck disable=SC2016 # sh expands them
    unshare --mount --propagation private sh -c 'mount --bind /tmp /mnt && mount -t tmpfs -o mode=1777 tmpfs /tmp \
        && for p in "$@"; do case $p in /tmp/*) mkdir -p "$p" && mount --bind "/mnt${p#/tmp}" "$p" || exit 1 ;; esac; done \
        && umount -l /mnt && : >"$1/tmp-private" && exec sleep 86400' sh "${keep[@]}" \
        >"$E2E_DIR/unshare.log" 2>&1 &
    local holder=$!
    WLP_PIDS+=("$holder")
    e2e_poll "$E2E_TIMEOUT" test -e "$E2E_DIR/tmp-private" \
        || e2e_fail "no /tmp of the test's own: $(cat "$E2E_DIR/unshare.log")"
    WLP_NS=(nsenter --target "$holder" --mount --)
    # shellcheck disable=SC2034 # wl_start_app (wayland-lib.sh) reads it
    WL_APP_WRAP=(nsenter --target "$holder" --mount --wd="$E2E_DIR/files" --)
}

# A process of its own holds the lock while this script runs (not the
# script's shell, whose open files its programs would keep after it).
wlp_lock_portal()
{
    local held="$E2E_DIR/portal-locked"
    [ -e "$WLP_PORTAL_LOCK" ] || { : >"$WLP_PORTAL_LOCK" && chmod 666 "$WLP_PORTAL_LOCK"; }
    # shellcheck disable=SC2016 # sh expands them
    flock -o -w 200 "$WLP_PORTAL_LOCK" \
        sh -c ': >"$1"; while kill -0 "$2" 2>/dev/null; do sleep 1; done' sh "$held" $$ >/dev/null 2>&1 &
    WLP_PIDS+=($!)
    e2e_poll 210 test -e "$held" || e2e_fail "another portal test held $WLP_PORTAL_LOCK for 200 s"
}

# wlp_daemon NAME COMMAND...: a service of the test session, its output in NAME.log.
wlp_daemon()
{
    local name=$1
    shift
    (exec "${WLP_NS[@]}" "${WL_AS_USER[@]}" env -i "${WL_ENV[@]}" "$@") >"$E2E_DIR/$name.log" 2>&1 &
    WLP_PIDS+=($!)
}

wlp_portal_answers()
{
    wl_as_user dbus-send --session --print-reply --dest=org.freedesktop.portal.Desktop \
        /org/freedesktop/portal/desktop org.freedesktop.DBus.Properties.Get \
        string:org.freedesktop.portal.Screenshot string:version >/dev/null 2>&1
}
