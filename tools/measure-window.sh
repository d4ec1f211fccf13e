#!/bin/bash
# Measures the built program against a bare Qt window under Xvfb: time from start
# to a visible window, peak resident memory, and the program's CPU share during
# play. Builds nothing.
#
#   tools/measure-window.sh [build-dir] [play-seconds]
#   QT_SCALE_FACTOR=2 tools/measure-window.sh build/release 0   # both at 2x, no CPU part
#
# QT_SCALE_FACTOR, when set, applies to both programs. A play-seconds of 0 skips
# the CPU part. Needs Xvfb, xdotool, xwininfo and /usr/bin/time (Debian package "time").
set -euo pipefail

build=${1:-build}
play_s=${2:-60}
runs=${RUNS:-7}
bin=$build/bin
[ -d "$bin" ] || bin=$build  # builds from before the programs moved to bin/
sorayu=$bin/sorayu
bare=$bin/sorayu-bare-window
for exe in "$sorayu" "$bare"; do
    [ -x "$exe" ] || { echo "measure-window: $exe not built" >&2; exit 1; }
done
[ -x /usr/bin/time ] || { echo "measure-window: /usr/bin/time missing (apt-get install time)" >&2; exit 1; }

# Logical pixels to the server's pixels at QT_SCALE_FACTOR.
px() { awk -v v="$1" -v s="${QT_SCALE_FACTOR:-1}" 'BEGIN { printf "%d", v * s + 0.5 }'; }

# A private X server, so nothing else shares its time.
xw_name=measure-window
# shellcheck source=tests/support/xvfb-helpers.sh
. "$(dirname "$0")/../tests/support/xvfb-helpers.sh"
xw_init
xw_start_xvfb "$(px 1280)x$(px 1024)"
work=$xw_work
xvfb_pid=$xw_xvfb
# xw_cleanup, run at exit, ends the program in $xw_pid and the server.

now_ms() { echo $(($(date +%s%N) / 1000000)); }
median() { sort -n | awk '{a[NR] = $1} END {print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2}'; }

# Waits for a mapped, viewable window of that exact name and prints its id.
# xdotool's own --sync polls only twice a second, too coarse for start-up times.
wait_window() { # title
    local win deadline=$(($(now_ms) + 20000))
    while [ "$(now_ms)" -lt "$deadline" ]; do
        win=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1) || true
        if [ -n "$win" ]; then echo "$win"; return; fi
        sleep 0.005
    done
}

# Milliseconds from exec until the named window is mapped and viewable.
start_to_visible() { # exe title
    local t0 t1 win
    t0=$(now_ms)
    "$1" >/dev/null 2>>"$work/stderr" &
    xw_pid=$!
    win=$(wait_window "$2")
    t1=$(now_ms)
    [ -n "$win" ] || { echo "measure-window: $2 never appeared" >&2; tail -n 5 "$work/stderr" >&2; exit 1; }
    kill "$xw_pid"
    wait "$xw_pid" 2>/dev/null || true
    xw_pid=
    echo $((t1 - t0))
}

# Clicks a button of the window by its box in logical pixels (left top width height).
click_in() { # win left top width height
    local info x y
    info=$(xwininfo -id "$1")
    x=$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$info")
    y=$(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$info")
    xdotool mousemove $((x + $(px $(($2 + $4 / 2))))) $((y + $(px $(($3 + $5 / 2))))) click 1
}
start_button() { click_in "$1" 656 40 45 25; }
end_button() { click_in "$1" 656 71 45 25; }
# Waits (at most 20 s) for the program ended by End.
wait_ended() {
    local n
    for n in $(seq 200); do
        kill -0 "$xw_pid" 2>/dev/null || break
        sleep 0.1
    done
    [ "$n" -lt 200 ] || { echo "measure-window: End did not end the program" >&2; exit 1; }
    wait "$xw_pid" 2>/dev/null || true
    xw_pid=
}

cpu_ticks() { # pid: utime + stime
    awk '{print $14 + $15}' "/proc/$1/stat"
}

echo "== $sorayu, QT_SCALE_FACTOR=${QT_SCALE_FACTOR:-1}, load $(cut -d' ' -f1-3 /proc/loadavg)"
echo "== start to visible window (median of $runs runs, ms)"
for pair in "$bare|Sorayu bare window" "$sorayu|Sorayu"; do
    exe=${pair%%|*} title=${pair#*|}
    for _ in $(seq "$runs"); do start_to_visible "$exe" "$title"; done >"$work/times"
    printf '%-22s median %s ms   (runs: %s)\n' "$(basename "$exe")" "$(median <"$work/times")" \
        "$(tr '\n' ' ' <"$work/times")"
done

echo "== peak resident memory (/usr/bin/time -v)"
/usr/bin/time -v -o "$work/bare.time" "$bare" >/dev/null 2>&1 &
xw_pid=$!
wait_window 'Sorayu bare window' >/dev/null
sleep 1
# Stop the window, not /usr/bin/time, so that time still reports.
kill "$(pgrep -P "$xw_pid")"; wait "$xw_pid" 2>/dev/null || true; xw_pid=
/usr/bin/time -v -o "$work/sorayu.time" "$sorayu" >/dev/null 2>&1 &
xw_pid=$!
win=$(wait_window Sorayu)
# Without an id, xwininfo would wait for a click on some window.
[ -n "$win" ] || { echo "measure-window: Sorayu never appeared" >&2; exit 1; }
sleep 0.5
start_button "$win"
sleep 5  # a few spins, so the scaled pictures are cached
end_button "$win"
wait_ended
for f in bare sorayu; do
    printf '%-22s %s KiB\n' "$f" "$(sed -n 's/.*Maximum resident set size (kbytes): *//p' "$work/$f.time")"
done

[ "$play_s" -gt 0 ] || exit 0
echo "== CPU share of sorayu during ${play_s} s of play"
"$sorayu" >/dev/null 2>&1 &
xw_pid=$!
win=$(wait_window Sorayu)
# Without an id, xwininfo would wait for a click on some window.
[ -n "$win" ] || { echo "measure-window: Sorayu never appeared" >&2; exit 1; }
sleep 0.5
start_button "$win"
sleep 1
hz=$(getconf CLK_TCK)
a=$(cpu_ticks "$xw_pid") xa=$(cpu_ticks "$xvfb_pid") t0=$(now_ms)
sleep "$play_s"
b=$(cpu_ticks "$xw_pid") xb=$(cpu_ticks "$xvfb_pid") t1=$(now_ms)
end_button "$win"
wait_ended
awk -v d=$((b - a)) -v xd=$((xb - xa)) -v hz="$hz" -v ms=$((t1 - t0)) 'BEGIN {
    printf "sorayu  %.2f s CPU in %.1f s = %.2f %% of one core\n", d / hz, ms / 1000, 100 * d / hz / (ms / 1000)
    printf "Xvfb    %.2f s CPU in %.1f s = %.2f %% of one core (drawing the updates)\n", xd / hz, ms / 1000, 100 * xd / hz / (ms / 1000)
}'
