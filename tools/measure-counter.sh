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

declare -A total_ns total_ms
for _ in $(seq "$rounds"); do
    for how in closed open; do
        extra=()
        [ "$how" = open ] && extra=(--counter)
        xw_start "$stage" playing --play "${extra[@]}"
        sleep 2
        a=$(xw_thread_ns "$xw_pid") t0=$(xw_now_ms)
        sleep "$secs"
        b=$(xw_thread_ns "$xw_pid") t1=$(xw_now_ms)
        xw_click end
        xw_expect_exit0 "End, counter $how"
        d=$(xw_ns_between "$a" "$b")
        total_ns[$how]=$((${total_ns[$how]:-0} + d))
        total_ms[$how]=$((${total_ms[$how]:-0} + t1 - t0))
        awk -v h="$how" -v d="$d" -v ms=$((t1 - t0)) 'BEGIN {
            printf "counter %-6s %.3f s CPU in %.1f s = %.3f %% of one core\n", h, d / 1e9, ms / 1000, 100 * d / 1e9 / (ms / 1000) }'
    done
done
awk -v c="${total_ns[closed]}" -v cm="${total_ms[closed]}" -v o="${total_ns[open]}" \
    -v om="${total_ms[open]}" -v sc="$xw_scale" 'BEGIN {
    closed = 100 * c / 1e9 / (cm / 1000); open = 100 * o / 1e9 / (om / 1000)
    printf "scale %s: closed %.3f %%, open %.3f %%, open / closed = %.3f\n", sc, closed, open, open / closed }'
