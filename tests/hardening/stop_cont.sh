#!/bin/bash
# The real program stopped (SIGSTOP) for five seconds during play and continued:
# it keeps playing (the reels change afterwards) and End still exits 0.
set -euo pipefail
sorayu=${1:?usage: stop_cont.sh path/to/sorayu}
xw_name=stop_cont
# shellcheck source=tests/support/xvfb-helpers.sh
. "$(dirname "$0")/../support/xvfb-helpers.sh"
xw_init "$@"
xw_start_xvfb 1024x768
xw_start "$sorayu"
xw_wait_painted
xw_click start
xw_shot_box a reels
xw_wait_change "the reels moving after Start" a reels
# Where in play the stop lands; it is no wait for anything.
sleep "${STOP_AFTER_S:-6}"
kill -STOP "$xw_pid"
sleep 5
kill -CONT "$xw_pid"
xw_shot_box b reels
xw_wait_change "the reels moving after the stop" b reels
xw_click end
xw_expect_exit0 "End after the stop"
xw_expect_no_sanitizer_report
echo "stop_cont: ok"
