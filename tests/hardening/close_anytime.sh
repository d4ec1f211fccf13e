#!/bin/bash
# Closes the real program at random moments of play, by End or by the window's
# close (WM_DELETE_WINDOW, as a window manager sends it): it ends with exit 0 each
# time, leaves nothing running, and no sanitizer report is on stderr.
#
#   close_anytime.sh path/to/sorayu [runs] [max-delay-s]
#
# The delays after Start are random up to max-delay-s (40 s by default, so some
# land in reaches, re-lotteries, payouts and parades); SEED repeats a set of them.
set -euo pipefail
sorayu=${1:?usage: close_anytime.sh path/to/sorayu [runs] [max-delay-s]}
runs=${2:-4}
max_delay=${3:-40}
xw_name=close_anytime
# shellcheck source=tests/support/xvfb-helpers.sh
. "$(dirname "$0")/../support/xvfb-helpers.sh"
xw_init "$@"
seed=${SEED:-$$}
RANDOM=$seed
echo "close_anytime: seed $seed"
# Halt at the first report, so a fault cannot hide behind a clean exit.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}:halt_on_error=1
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}:halt_on_error=1
xw_start_xvfb 1024x768
for run in $(seq "$runs"); do
    delay_ms=$((RANDOM * 32768 + RANDOM))
    delay_ms=$((delay_ms % (max_delay * 1000 + 1)))
    how=end
    [ $((run % 2)) = 0 ] && how=window
    xw_start "$sorayu"
    xw_wait_painted
    xw_click start
    sleep "$((delay_ms / 1000)).$(printf '%03d' $((delay_ms % 1000)))"
    xw_alive || xw_fail "run $run: the program died during play"
    if [ "$how" = end ]; then xw_click end; else xw_close_window; fi
    xw_expect_exit0 "run $run (close by $how after ${delay_ms} ms)"
    xw_expect_no_sanitizer_report "run $run"
    echo "run $run: closed by $how ${delay_ms} ms after Start: exit 0"
done
echo "close_anytime: ok"
