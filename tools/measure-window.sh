#!/bin/bash
# Measures the built program against a bare Qt window under Xvfb: time from start
# to a visible window, peak resident memory, and the program's CPU share during
# play. Builds nothing.
#
#   tools/measure-window.sh [build-dir (build/release)] [play-seconds]
#   QT_SCALE_FACTOR=2 tools/measure-window.sh build/release 0   # both at 2x, no CPU part
#
# QT_SCALE_FACTOR (a whole number), when set, applies to both programs. A
# play-seconds of 0 skips the CPU part. Needs Xvfb, xdotool, xwininfo,
# dbus-run-session and /usr/bin/time (Debian package "time"); the programs run with
# a private session bus, as on a desktop.
set -euo pipefail

# A private X server, so nothing else shares its time.
xw_name=measure-window
# shellcheck source=tests/support/xvfb-helpers.sh
. "$(dirname "$0")/../tests/support/xvfb-helpers.sh"

bin=$(xw_bin_dir "${1:-}")
play_s=${2:-60}
runs=${RUNS:-7}
sorayu=$bin/sorayu
bare=$bin/sorayu-bare-window
for exe in "$sorayu" "$bare"; do
    [ -x "$exe" ] || { echo "measure-window: $exe not built" >&2; exit 1; }
done
[ -x /usr/bin/time ] || { echo "measure-window: /usr/bin/time missing (apt-get install time)" >&2; exit 1; }

xw_init "$@"
xw_scale=${QT_SCALE_FACTOR:-1}
xw_start_xvfb "$(xw_px 1280)x$(xw_px 1024)"
work=$xw_work
# xw_cleanup, run at exit, ends the program in $xw_pid and the server.
# Start-up times want a finer poll than a test's.
xw_poll_s=0.005

median() { sort -n | awk '{a[NR] = $1} END {print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2}'; }

# Milliseconds from exec until the named window is mapped and viewable.
start_to_visible() { # exe title
    local t0 t1
    t0=$(xw_now_ms)
    xw_spawn "$1" >/dev/null
    xw_wait_window "$2"
    t1=$(xw_now_ms)
    xw_end_program
    echo $((t1 - t0))
}

echo "== $sorayu, QT_SCALE_FACTOR=${QT_SCALE_FACTOR:-1}, load $(cut -d' ' -f1-3 /proc/loadavg)"
echo "== start to visible window (median of $runs runs each, interleaved, ms)"
# In turn, bare then sorayu, so a change in the machine's load falls on both alike.
: >"$work/times-bare"
: >"$work/times-sorayu"
for _ in $(seq "$runs"); do
    start_to_visible "$bare" 'Sorayu bare window' >>"$work/times-bare"
    start_to_visible "$sorayu" Sorayu >>"$work/times-sorayu"
done
for name in bare sorayu; do
    printf '%-22s median %s ms   (runs: %s)\n' "$name" "$(median <"$work/times-$name")" \
        "$(tr '\n' ' ' <"$work/times-$name")"
done
awk -v b="$(median <"$work/times-bare")" -v s="$(median <"$work/times-sorayu")" \
    'BEGIN { printf "sorayu / bare = %.2f\n", s / b }'

echo "== peak resident memory (/usr/bin/time -v)"
xw_spawn /usr/bin/time -v -o "$work/bare.time" "$bare" >/dev/null
xw_wait_window 'Sorayu bare window'
sleep 1
# Stop the window, not /usr/bin/time, so that time still reports.
kill "$(pgrep -P "$xw_pid")"; wait "$xw_pid" 2>/dev/null || true; xw_pid=
xw_spawn /usr/bin/time -v -o "$work/sorayu.time" "$sorayu" >/dev/null
xw_wait_window
xw_wait_painted
xw_click start
sleep 5  # a few spins, so the scaled pictures are cached
xw_click end
xw_expect_exit0 "End"
for f in bare sorayu; do
    printf '%-22s %s KiB\n' "$f" "$(sed -n 's/.*Maximum resident set size (kbytes): *//p' "$work/$f.time")"
done

[ "$play_s" -gt 0 ] || exit 0
echo "== CPU share of sorayu during ${play_s} s of play"
xw_spawn "$sorayu" >/dev/null
xw_wait_window
xw_wait_painted
xw_click start
sleep 1
xw_cpu_begin
sleep "$play_s"
read -r cpu wall share xshare <<<"$(xw_cpu_end)"
xw_click end
xw_expect_exit0 "End"
echo "sorayu  $cpu s CPU in $wall s = $share % of one core"
echo "Xvfb    $xshare % of one core in the same $wall s (drawing the updates)"
