#!/bin/bash
# CPU share of the real window while play keeps staging reaches: sorayu-stage
# with --play under a private Xvfb, for each stage given (default: playing,
# parade, super). The plain program is measured by tools/measure-window.sh.
#
#   tools/measure-play.sh [build-dir] [seconds] [stage...]
#
# QT_SCALE_FACTOR (a whole number), when set, is passed on (e.g. 2 to measure a 2x
# screen). Needs Xvfb, xdotool, xwininfo and dbus-run-session. Builds nothing.
set -euo pipefail
# A private X server, so nothing else shares its time (xw_init runs the script again
# under a session bus, with the arguments as given).
xw_name=measure-play
# shellcheck source=tests/support/xvfb-helpers.sh
. "$(dirname "$0")/../tests/support/xvfb-helpers.sh"
xw_init "$@"

build=${1:-build}
play_s=${2:-60}
shift $(($# < 2 ? $# : 2))
stages=("$@")
[ ${#stages[@]} -gt 0 ] || stages=(playing parade super)
stage=$build/bin/sorayu-stage
[ -x "$stage" ] || { echo "measure-play: $stage not built" >&2; exit 1; }

# The buttons are drawn at the program's scale; the screen grows with it.
xw_scale=${QT_SCALE_FACTOR:-1}
xw_start_xvfb "$((1280 * xw_scale))x$((1024 * xw_scale))"
work=$xw_work
xvfb_pid=$xw_xvfb
# xw_cleanup, run at exit, ends the program in $xw_pid and the server.


cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }  # utime + stime
now_ms() { echo $(($(date +%s%N) / 1000000)); }
hz=$(getconf CLK_TCK)

for s in "${stages[@]}"; do
    : >"$work/stderr"
    xw_start "$stage" "$s" --play
    sleep 1
    a=$(cpu_ticks "$xw_pid") xa=$(cpu_ticks "$xvfb_pid") t0=$(now_ms)
    sleep "$play_s"
    b=$(cpu_ticks "$xw_pid") xb=$(cpu_ticks "$xvfb_pid") t1=$(now_ms)
    # End closes the window; the program then reports what ran.
    xw_click end
    xw_expect_exit0 "End in $s"
    awk -v s="$s" -v d=$((b - a)) -v xd=$((xb - xa)) -v hz="$hz" -v ms=$((t1 - t0)) 'BEGIN {
        printf "%-8s sorayu-stage %.2f s CPU in %.1f s = %.2f %% of one core; Xvfb %.2f %%\n",
            s, d / hz, ms / 1000, 100 * d / hz / (ms / 1000), 100 * xd / hz / (ms / 1000)
    }'
    sed -n 's/^sorayu-stage: /         /p' "$work/stderr"
done
