#!/bin/bash
# The real program on a real X server: the window's name and client size, Start
# sets play going and disables itself, a second click on it is harmless, End ends
# the program with exit 0 and leaves nothing running.
set -euo pipefail

sorayu=${1:?usage: xvfb_smoke.sh path/to/sorayu}
xw_name=xvfb_smoke
# shellcheck source=tests/support/xvfb-helpers.sh
. "$(dirname "$0")/../support/xvfb-helpers.sh"
xw_init "$@"
xw_start_xvfb 1024x768
xw_start "$sorayu"
[ "$xw_w" = "$xw_client_w" ] && [ "$xw_h" = "$xw_client_h" ] ||
    xw_fail "client area is ${xw_w}x${xw_h}, not ${xw_client_w}x${xw_client_h}"
echo "window $xw_win: ${xw_w}x${xw_h} at $xw_x,$xw_y"

xw_wait_painted
xw_shot_box start_before start
xw_click start
xw_wait_change "Start looking disabled after a click" start_before start
xw_shot_box reels_a reels
xw_wait_change "the reels moving after Start" reels_a reels
# Clicking the disabled Start again is harmless: play goes on.
xw_click start
xw_shot_box reels_b reels
xw_wait_change "the reels moving after a second click on Start" reels_b reels

xw_click end
xw_expect_exit0 "End"
xw_expect_no_sanitizer_report
echo "xvfb_smoke: ok"
