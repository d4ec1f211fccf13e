#!/bin/bash
# The floor under the game's CPU share: the bare Qt window repainting the three
# reels' boxes in flat colours at the reels' 30 ms step, under a private Xvfb,
# painted on the wake as the game's face is. What it costs is what the toolkit and
# the X server take for each frame on this machine, before any drawing of the
# game's own; compare the game's figures (tools/measure-play.sh) against it.
#
#   tools/measure-floor.sh [build-dir] [seconds] [step-ms]
#
# QT_SCALE_FACTOR (a whole number), when set, is passed on. Needs Xvfb, xdotool,
# xwininfo and dbus-run-session. Builds nothing.
set -euo pipefail
xw_name=measure-floor
# shellcheck source=tests/support/xvfb-helpers.sh
. "$(dirname "$0")/../tests/support/xvfb-helpers.sh"
xw_init "$@"

build=${1:-build}
secs=${2:-60}
step_ms=${3:-30}
bare=$build/bin/sorayu-bare-window
[ -x "$bare" ] || { echo "measure-floor: $bare not built" >&2; exit 1; }

xw_scale=${QT_SCALE_FACTOR:-1}
xw_start_xvfb "$((1280 * xw_scale))x$((1024 * xw_scale))"
xvfb_pid=$xw_xvfb

cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }  # utime + stime
now_ms() { echo $(($(date +%s%N) / 1000000)); }
hz=$(getconf CLK_TCK)

xw_spawn "$bare" --repaint-every "$step_ms"
xw_wait_window 'Sorayu bare window'
sleep 10  # past start-up
a=$(cpu_ticks "$xw_pid") xa=$(cpu_ticks "$xvfb_pid") t0=$(now_ms)
sleep "$secs"
b=$(cpu_ticks "$xw_pid") xb=$(cpu_ticks "$xvfb_pid") t1=$(now_ms)
xw_end_program
awk -v step="$step_ms" -v d=$((b - a)) -v xd=$((xb - xa)) -v hz="$hz" -v ms=$((t1 - t0)) \
    -v sc="$xw_scale" 'BEGIN {
    printf "bare window, reels repainted every %d ms, scale %s: %.2f s CPU in %.1f s = %.2f %% of one core; Xvfb %.2f %%\n",
        step, sc, d / hz, ms / 1000, 100 * d / hz / (ms / 1000), 100 * xd / hz / (ms / 1000)
}'
