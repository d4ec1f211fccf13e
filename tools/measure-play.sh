#!/bin/bash
# CPU share of the real window while play keeps staging reaches: sorayu-stage
# with --play under a private Xvfb, for each stage given (default: playing,
# parade, super). The plain program is measured by tools/measure-window.sh.
#
#   tools/measure-play.sh [build-dir (build/release)] [seconds] [stage...]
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

bin=$(xw_bin_dir "${1:-}")
play_s=${2:-60}
shift $(($# < 2 ? $# : 2))
stages=("$@")
[ ${#stages[@]} -gt 0 ] || stages=(playing parade super)
stage=$bin/sorayu-stage
[ -x "$stage" ] || { echo "measure-play: $stage not built" >&2; exit 1; }

# The buttons are drawn at the program's scale; the screen grows with it.
xw_scale=${QT_SCALE_FACTOR:-1}
xw_start_xvfb "$((1280 * xw_scale))x$((1024 * xw_scale))"
work=$xw_work
# xw_cleanup, run at exit, ends the program in $xw_pid and the server.

for s in "${stages[@]}"; do
    : >"$work/stderr"
    xw_start "$stage" "$s" --play
    sleep 1
    xw_cpu_begin
    sleep "$play_s"
    read -r cpu wall share xshare <<<"$(xw_cpu_end)"
    # End closes the window; the program then reports what ran.
    xw_click end
    xw_expect_exit0 "End in $s"
    printf '%-8s sorayu-stage %s s CPU in %s s = %s %% of one core; Xvfb %s %%\n' \
        "$s" "$cpu" "$wall" "$share" "$xshare"
    sed -n 's/^sorayu-stage: /         /p' "$work/stderr"
done
