#!/bin/bash
# The real program stopped (SIGSTOP) for five seconds during play and continued:
# it keeps playing (the reels change afterwards) and End still exits 0.
set -euo pipefail
sorayu=${1:?usage: stop_cont.sh path/to/sorayu}
xw_name=stop_cont
. "$(dirname "$0")/../support/xvfb-helpers.sh"
xw_init
xw_start_xvfb 1024x768
xw_start "$sorayu"
sleep 0.5
xw_click start
sleep "${STOP_AFTER_S:-6}"
kill -STOP "$xw_pid"
sleep 5
kill -CONT "$xw_pid"
sleep 0.5
xw_alive || xw_fail "the program died after SIGCONT"
xw_reels a
sleep 2
xw_reels b
[ "$(xw_differ a b)" != 0 ] || xw_fail "the reels did not move after the stop"
xw_click end
xw_expect_exit0 1 "End after the stop"
report=$(xw_sanitizer_report)
[ -z "$report" ] || xw_fail "sanitizer report: $report"
echo "stop_cont: ok"
