#!/usr/bin/env bash
# How soon `huemix --pick` is ready to aim, beside how soon `huemix` shows its
# main window, measured in turns in one run on a fresh Xvfb with openbox: the
# time from starting the program to the loupe being mapped (an override-
# redirect window on the root; the grab follows in the same turn of the
# event loop), and to the main window's frame being mapped. The median of
# several runs each.
#
#   bench/pick-start.sh [path/to/huemix]    RUNS=21 bench/pick-start.sh
#
# Goal: --pick takes at most 1.2 times the main window's time. Not part of
# the test suite: timings belong here, not in tests.
# shellcheck source-path=SCRIPTDIR
source "$(dirname "$0")/../tests/e2e/lib.sh"
E2E_NAME=pick-start-bench
huemix=${1:-$(dirname "$0")/../build/huemix}
runs=${RUNS:-11}
e2e_setup "$huemix"
huemix=$E2E_APP

# Every window mapped on the root, with the time it was seen and whether it
# is override-redirect (the loupe: "YES") or framed by openbox ("NO").
maps="$E2E_DIR/maps"
: >"$maps"
(stdbuf -oL xev -root -event substructure 2>/dev/null | while IFS= read -r line; do
    case $line in
    MapNotify*) pending=1 ;;
    *"override NO"* | *"override YES"*)
        if [ "${pending:-0}" = 1 ]; then
            echo "$(date +%s%N) ${line##*override }" >>"$maps"
        fi
        pending=0
        ;;
    esac
done) &
watcher=$!
stop_watcher() { local status=$?; kill "$watcher" 2>/dev/null || true; (exit "$status"); e2e_cleanup; }
trap stop_watcher EXIT

# grab_probe OUT LINE: started before the program; once a loupe's map stands
# in the map list after line LINE, waits until another client holds the
# pointer (an attempt of its own to grab it is refused as AlreadyGrabbed) and
# writes that time to OUT. Attempts only after the map, so that none stands
# in the way of the program's; one that succeeds is undone at once.
grab_probe()
{
    python3 - "$maps" "$2" >"$1" <<'PY'
import ctypes, sys, time
maps, line = sys.argv[1], int(sys.argv[2])
x11 = ctypes.CDLL("libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XGrabPointer.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_uint, ctypes.c_int,
                             ctypes.c_int, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_ulong]
x11.XUngrabPointer.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
display = x11.XOpenDisplay(None)
root = x11.XDefaultRootWindow(display)
deadline = time.time() + 15
def loupe_mapped():
    with open(maps) as f:
        return any(l.split()[1] == "YES" for l in f.readlines()[line:])
while time.time() < deadline and not loupe_mapped():
    time.sleep(0.0005)
while time.time() < deadline:
    # GrabModeAsync 1, CurrentTime 0; AlreadyGrabbed is 1.
    if x11.XGrabPointer(display, root, 0, 0, 1, 1, 0, 0, 0) == 1:
        print(time.time_ns())
        break
    x11.XUngrabPointer(display, 0)
    x11.XSync(display, 0)
    time.sleep(0.0005)
PY
}

# first_map_after LINE KIND: the time of the first map of that kind after line LINE.
first_map_after() { tail -n +"$(($1 + 1))" "$maps" | awk -v kind="$2" '$2 == kind { print $1; exit }'; }
has_map_after() { [ -n "$(first_map_after "$1" "$2")" ]; }

# run_once pick|window: prints the milliseconds from the start to being ready
# (the pointer held for --pick, the map for the window), and to the map.
run_once()
{
    local before start kind mapped held probe
    before=$(wc -l <"$maps")
    if [ "$1" = pick ]; then kind=YES; else kind=NO; fi
    if [ "$1" = pick ]; then
        : >"$E2E_DIR/held"
        grab_probe "$E2E_DIR/held" "$before" &
        probe=$!
        sleep 0.5 # the probe's own start is not the program's
    fi
    start=$(date +%s%N)
    if [ "$1" = pick ]; then
        "$huemix" --pick --no-copy >/dev/null 2>&1 &
    else
        "$huemix" >/dev/null 2>&1 &
    fi
    E2E_APP_PID=$!
    e2e_poll "$E2E_TIMEOUT" has_map_after "$before" "$kind" || e2e_fail "no map for $1 within ${E2E_TIMEOUT}s"
    mapped=$(first_map_after "$before" "$kind")
    # Ready to aim once the pointer is held too.
    held=$mapped
    if [ "$1" = pick ]; then
        wait "$probe" || true
        held=$(cat "$E2E_DIR/held")
        [ -n "$held" ] || e2e_fail "--pick never held the pointer"
    fi
    sleep 0.2
    if [ "$1" = pick ]; then
        xdotool key Escape
    else
        kill "$E2E_APP_PID"
    fi
    wait "$E2E_APP_PID" 2>/dev/null || true
    E2E_APP_PID=""
    echo "$(((held - start) / 1000000)) $(((mapped - start) / 1000000))"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# The settings once, as a user has them; one start of each to warm the caches.
e2e_write_settings $'[Huemix]\nExWindow=1\n'
run_once window >/dev/null
run_once pick >/dev/null
: >"$E2E_DIR/window.runs"
: >"$E2E_DIR/pick.runs"
for ((i = 1; i <= runs; i++)); do
    run_once window >>"$E2E_DIR/window.runs"
    run_once pick >>"$E2E_DIR/pick.runs"
done

window_ms=$(cut -d' ' -f1 "$E2E_DIR/window.runs" | median)
pick_ms=$(cut -d' ' -f1 "$E2E_DIR/pick.runs" | median)
loupe_ms=$(cut -d' ' -f2 "$E2E_DIR/pick.runs" | median)
printf '%-40s %8s\n' "median of $runs runs" "ms"
printf '%-40s %8s\n' "huemix: main window mapped" "$window_ms"
printf '%-40s %8s\n' "huemix --pick: loupe mapped" "$loupe_ms"
printf '%-40s %8s\n' "huemix --pick: pointer held, ready to aim" "$pick_ms"
ratio=$(awk -v a="$pick_ms" -v b="$window_ms" 'BEGIN { printf "%.2f", a / b }')
printf '%-40s %8s\n' "ratio --pick / main window" "$ratio"
goal=met
awk -v r="$ratio" 'BEGIN { exit !(r <= 1.2) }' || goal="NOT met"
echo "goal (ratio <= 1.2): $goal"
