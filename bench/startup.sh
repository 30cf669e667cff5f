#!/usr/bin/env bash
# Start-up benchmark: the time from starting a program to its window being
# mapped (framed by openbox on a fresh Xvfb), and its peak resident memory,
# the median of several runs, for Huemix and, when zenity is installed, for the
# desktop's stock colour chooser (zenity --color-selection), run in turns.
#
#   bench/startup.sh [path/to/huemix]       RUNS=9 bench/startup.sh
#
# Goal: Huemix opens in less than half the time of the chooser and uses less
# memory. Not part of the test suite: timings belong here, not in tests.
# shellcheck source-path=SCRIPTDIR
source "$(dirname "$0")/../tests/e2e/lib.sh"
E2E_NAME=startup-bench
huemix=${1:-$(dirname "$0")/../build/huemix}
runs=${RUNS:-7}
e2e_setup "$huemix"
huemix=$E2E_APP

# GTK looks for the accessibility bus on D-Bus, which this bare X server has
# not got; without this it would wait for it, which is not its real start-up.
export NO_AT_BRIDGE=1 GDK_BACKEND=x11

# Every frame openbox maps on the root window, with the time it was seen.
maps="$E2E_DIR/maps"
: >"$maps"
(stdbuf -oL xev -root -event substructure 2>/dev/null | while IFS= read -r line; do
    case $line in
    MapNotify*) pending=1 ;;
    *"override NO"*) [ "${pending:-0}" = 1 ] && date +%s%N >>"$maps"; pending=0 ;;
    *"override YES"*) pending=0 ;;
    esac
done) &
watcher=$!
trap 'kill $watcher 2>/dev/null; e2e_cleanup' EXIT

map_count() { wc -l <"$maps"; }
more_maps() { [ "$(map_count)" -gt "$1" ]; }

# run_once PROGRAM ARGS...: prints "milliseconds kibibytes" of one start.
run_once()
{
    local before start mapped kib win
    before=$(map_count)
    start=$(date +%s%N)
    /usr/bin/time -f '%M' -o "$E2E_DIR/rss" "$@" >/dev/null 2>&1 &
    E2E_APP_PID=$!
    e2e_poll "$E2E_TIMEOUT" more_maps "$before" || e2e_fail "no window mapped for $1 within ${E2E_TIMEOUT}s"
    mapped=$(sed -n "$((before + 1))p" "$maps")
    # Close it as a user would, once it has drawn; its peak memory is then known.
    win=$(xdotool search --sync --onlyvisible --name '.' 2>/dev/null | tail -n1)
    sleep 0.3
    wmctrl -i -c "$win" 2>/dev/null || kill "$E2E_APP_PID"
    wait "$E2E_APP_PID" || true
    E2E_APP_PID=""
    kib=$(tail -n1 "$E2E_DIR/rss")
    echo "$(( (mapped - start) / 1000000 )) $kib"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

programs=(huemix)
command -v zenity >/dev/null && programs+=(zenity)
declare -A cmd=([huemix]="$huemix" [zenity]="zenity --color-selection")

# One start each to warm the caches, then the measured runs in turns.
for p in "${programs[@]}"; do
    # shellcheck disable=SC2086 # the command is words
    run_once ${cmd[$p]} >/dev/null
done
for ((i = 1; i <= runs; i++)); do
    for p in "${programs[@]}"; do
        # shellcheck disable=SC2086
        run_once ${cmd[$p]} >>"$E2E_DIR/$p.runs"
    done
done

printf '%-28s %14s %16s\n' "median of $runs runs" "start-up (ms)" "peak RSS (MiB)"
declare -A ms mib
for p in "${programs[@]}"; do
    ms[$p]=$(cut -d' ' -f1 "$E2E_DIR/$p.runs" | median)
    mib[$p]=$(cut -d' ' -f2 "$E2E_DIR/$p.runs" | median | awk '{ printf "%.1f", $1 / 1024 }')
    printf '%-28s %14s %16s\n' "${cmd[$p]##*/}" "${ms[$p]}" "${mib[$p]}"
done
if [ -n "${ms[zenity]:-}" ]; then
    time_ratio=$(awk -v a="${ms[huemix]}" -v b="${ms[zenity]}" 'BEGIN { printf "%.2f", a / b }')
    mem_ratio=$(awk -v a="${mib[huemix]}" -v b="${mib[zenity]}" 'BEGIN { printf "%.2f", a / b }')
    printf '%-28s %14s %16s\n' "ratio huemix / zenity" "$time_ratio" "$mem_ratio"
    goal=met
    awk -v t="$time_ratio" -v m="$mem_ratio" 'BEGIN { exit !(t < 0.5 && m < 1) }' || goal="NOT met"
    echo "goal (time ratio < 0.5, memory ratio < 1): $goal"
else
    echo "zenity is not installed: no comparison"
fi
