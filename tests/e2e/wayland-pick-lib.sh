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

# wlp_background FILE.png: the output's background, once swaybg shows it.
wlp_background()
{
    chmod 644 "$1"
    local before
    before=$(wl_as_user grim -g "0,0 1x1" -t ppm - | tail -c 3 | od -An -tx1 | tr -d ' \n')
    wl_as_user swaymsg "output * bg $1 stretch" >/dev/null || e2e_fail "sway could not set the background $1"
    e2e_poll "$E2E_TIMEOUT" wlp_corner_changed "$before" || e2e_fail "the background $1 does not show"
    sleep 0.3
}

wlp_corner_changed()
{
    [ "$(wl_as_user grim -g "0,0 1x1" -t ppm - | tail -c 3 | od -An -tx1 | tr -d ' \n')" != "$1" ]
}

# wlp_noise_background WIDTH HEIGHT: a background of random pixels, each
# unlike its neighbours, so that a pick one pixel off shows.
wlp_noise_background()
{
    local file="$E2E_DIR/files/noise.png"
    python3 - "$1" "$2" "$file" <<'PY' || e2e_fail "could not write the picture"
import random, struct, sys, zlib
width, height, path = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3]
rng = random.Random(25)
rows = b"".join(b"\0" + rng.randbytes(3 * width) for _ in range(height))
def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
with open(path, "wb") as out:
    out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
              + chunk(b"IDAT", zlib.compress(rows, 1)) + chunk(b"IEND", b""))
PY
    wlp_background "$file"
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
    e2e_expect_running
    # The window has the keyboard again once the last picture has gone.
    e2e_poll "$E2E_TIMEOUT" wl_no_window '^Pick a colour$' || e2e_fail "the last picture is still shown"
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
    # No pause between the keys: the program takes them in order.
    wl_as_user wtype -s "$WL_KEY_LEAD_MS" "${WLP_KEYS[@]}" || e2e_fail "wtype could not pick"
    wlp_at "$x" "$y"
}

# wtype makes a keymap of the keys in the order it first meets them, and now
# and then the program read a call's first keys by the last call's keymap.
# Every call starts with the same keys, then, all held with Ctrl: Ctrl+P,
# and during a pick Ctrl with another key does nothing.
WLP_KEYMAP=(-M ctrl -k p -k Right -k Left -k Down -k Up -k 1 -m ctrl)
wlp_ctrl_p() { wl_as_user wtype -s "$WL_KEY_LEAD_MS" "${WLP_KEYMAP[@]}" || e2e_fail "wtype could not press Ctrl+P"; }

# The picture shows and has the keyboard: a key typed while the compositor
# moves the focus may lose Shift on the way.
wlp_picture_shown()
{
    local id
    id=$(wl_find_window '^Pick a colour$' | tail -n1)
    [ -n "$id" ] && wl_is_focused "$id"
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
    # shellcheck disable=SC2016 # sh expands them
    unshare --mount --propagation private sh -c 'mount --bind "$1" /mnt && mount -t tmpfs -o mode=1777 tmpfs /tmp \
        && mkdir -p "$1" && mount --move /mnt "$1" && : >"$1/tmp-private" && exec sleep 86400' sh "$E2E_DIR" \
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
