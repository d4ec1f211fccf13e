#!/bin/bash
# CPU share of the real window while play keeps staging reaches: sorayu-stage
# with --play under a private Xvfb, for each stage given (default: floor, playing,
# parade, super). The stage `floor` is the bare window blitting a picture into each
# of the three reels' boxes every 30 ms (as tools/measure-floor.sh runs it, which
# says why); when it is measured, every later stage of the round is also given as
# a ratio to it. The plain program is measured by tools/measure-window.sh.
#
#   tools/measure-play.sh [build-dir (build/release)] [seconds] [stage...]
#
# ROUNDS (1) runs the stages in turn that many times, interleaved, so a change in
# the machine's load shows in every stage alike. Each stage is measured from
# SETTLE_S (1) seconds after its window showed. QT_SCALE_FACTOR (a whole number),
# when set, is passed on (e.g. 2 to measure a 2x screen). Needs Xvfb, xdotool,
# xwininfo and dbus-run-session. Builds nothing.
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
[ ${#stages[@]} -gt 0 ] || stages=(floor playing parade super)
rounds=${ROUNDS:-1}
settle_s=${SETTLE_S:-1}
stage=$bin/sorayu-stage
bare=$bin/sorayu-bare-window
for s in "${stages[@]}"; do
    tool=$stage
    [ "$s" != floor ] || tool=$bare
    [ -x "$tool" ] || { echo "measure-play: $tool not built" >&2; exit 1; }
done

# The buttons are drawn at the program's scale; the screen grows with it.
xw_scale=${QT_SCALE_FACTOR:-1}
xw_start_xvfb "$(xw_px 1280)x$(xw_px 1024)"
work=$xw_work
# xw_cleanup, run at exit, ends the program in $xw_pid and the server.

echo "scale $xw_scale, $play_s s per stage, load average $(cut -d ' ' -f 1-3 /proc/loadavg)"
for ((round = 1; round <= rounds; ++round)); do
    floor_share=
    for s in "${stages[@]}"; do
        : >"$work/stderr"
        if [ "$s" = floor ]; then
            xw_spawn "$bare" --repaint-every 30
            xw_wait_window 'Sorayu bare window'
        else
            xw_start "$stage" "$s" --play
        fi
        sleep "$settle_s"
        xw_cpu_begin
        sleep "$play_s"
        read -r cpu wall share xshare <<<"$(xw_cpu_end)"
        ratio=
        if [ "$s" = floor ]; then
            xw_end_program
            floor_share=$share
        else
            # End closes the window; the program then reports what ran.
            xw_click end
            xw_expect_exit0 "End in $s"
            [ -z "$floor_share" ] || ratio=$(awk -v a="$share" -v f="$floor_share" \
                'BEGIN { if (f > 0) printf " = %.2fx the floor", a / f }')
        fi
        printf 'round %d %-8s %s s CPU in %s s = %s %% of one core%s; Xvfb %s %%\n' \
            "$round" "$s" "$cpu" "$wall" "$share" "$ratio" "$xshare"
        sed -n 's/^sorayu-stage: /         /p' "$work/stderr"
    done
done
echo "load average at the end $(cut -d ' ' -f 1-3 /proc/loadavg)"
