#!/bin/bash
# CPU share of the real window with the data counter closed and open, in one run
# under one private Xvfb: sorayu-stage playing --play, then the same with
# --counter, alternated ROUNDS times (default 2) so that load from elsewhere falls
# on both alike. Prints each measurement and the ratio open / closed.
#
#   tools/measure-counter.sh [build-dir] [seconds] [rounds]
#
# QT_SCALE_FACTOR (a whole number), when set, is passed on. Needs Xvfb, xdotool,
# xwininfo and dbus-run-session. Builds nothing.
set -euo pipefail
xw_name=measure-counter
# shellcheck source=tests/support/xvfb-helpers.sh
. "$(dirname "$0")/../tests/support/xvfb-helpers.sh"
xw_init "$@"

build=${1:-build/release}
secs=${2:-60}
rounds=${3:-2}
stage=$build/bin/sorayu-stage
[ -x "$stage" ] || { echo "measure-counter: $stage not built" >&2; exit 1; }
xw_scale=${QT_SCALE_FACTOR:-1}
xw_start_xvfb "$(xw_px 1600)x$(xw_px 1024)"

declare -A total_s total_wall
for _ in $(seq "$rounds"); do
    for how in closed open; do
        extra=()
        [ "$how" = open ] && extra=(--counter)
        xw_start "$stage" playing --play "${extra[@]}"
        sleep 2
        xw_cpu_begin
        sleep "$secs"
        read -r cpu wall share _ <<<"$(xw_cpu_end)"
        xw_click end
        xw_expect_exit0 "End, counter $how"
        total_s[$how]=$(awk -v a="${total_s[$how]:-0}" -v b="$cpu" 'BEGIN { print a + b }')
        total_wall[$how]=$(awk -v a="${total_wall[$how]:-0}" -v b="$wall" 'BEGIN { print a + b }')
        printf 'counter %-6s %s s CPU in %s s = %s %% of one core\n' "$how" "$cpu" "$wall" "$share"
    done
done
awk -v c="${total_s[closed]}" -v cw="${total_wall[closed]}" -v o="${total_s[open]}" \
    -v ow="${total_wall[open]}" -v sc="$xw_scale" 'BEGIN {
    closed = 100 * c / cw; open = 100 * o / ow
    printf "scale %s: closed %.3f %%, open %.3f %%, open / closed = %.3f\n", sc, closed, open, open / closed }'
