#!/bin/bash
# The floor under the game's CPU share: the bare Qt window repainting the three
# reels' boxes at the reels' 30 ms step, under a private Xvfb, painted on the wake
# as the game's face is. Each step blits a symbol-sized picture into each box, at
# the screen's pixels and in the format the game keeps its symbols in: the reels'
# own work, which no drawing of the game's can avoid, so this is the fairer floor
# than flat fills (which cost less per frame, most at scale 2). What it costs is
# that and what the toolkit and the X server take for each frame on this machine;
# compare the game's figures (tools/measure-play.sh) against it. Start-up and
# memory are compared against the same window without --repaint-every
# (tools/measure-window.sh), which makes no pictures.
#
#   tools/measure-floor.sh [build-dir (build/release)] [seconds] [step-ms]
#
# QT_SCALE_FACTOR (a whole number), when set, is passed on. Needs Xvfb, xdotool,
# xwininfo and dbus-run-session. Builds nothing.
set -euo pipefail
xw_name=measure-floor
# shellcheck source=tests/support/xvfb-helpers.sh
. "$(dirname "$0")/../tests/support/xvfb-helpers.sh"
xw_init "$@"

secs=${2:-60}
step_ms=${3:-30}
bare=$(xw_bin_dir "${1:-}")/sorayu-bare-window
[ -x "$bare" ] || { echo "measure-floor: $bare not built" >&2; exit 1; }

xw_scale=${QT_SCALE_FACTOR:-1}
xw_start_xvfb "$(xw_px 1280)x$(xw_px 1024)"

xw_spawn "$bare" --repaint-every "$step_ms"
xw_wait_window 'Sorayu bare window'
sleep 10  # past start-up
xw_cpu_begin
sleep "$secs"
read -r cpu wall share xshare <<<"$(xw_cpu_end)"
xw_end_program
printf 'bare window, reels repainted every %d ms, scale %s: %s s CPU in %s s = %s %% of one core; Xvfb %s %%\n' \
    "$step_ms" "$xw_scale" "$cpu" "$wall" "$share" "$xshare"
