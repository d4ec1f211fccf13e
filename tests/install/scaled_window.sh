#!/bin/bash
# The program under Xvfb at a Qt scale factor: the window named Sorayu has the
# design's client area times the factor, and End, clicked where it is drawn at that
# factor, exits 0 within a second. Needs only Xvfb, xdotool and xwininfo, so
# tools/check-deb.sh runs it in a bare root too. (tests/window/xvfb_smoke.sh checks
# the built program unscaled, and play as well.)
#
#   scaled_window.sh path/to/sorayu FACTOR
set -euo pipefail

sorayu=${1:?usage: scaled_window.sh path/to/sorayu FACTOR}
factor=${2:?usage: scaled_window.sh path/to/sorayu FACTOR}
# The design's client area and the End button's centre, in logical pixels.
client_w=709 client_h=666 end_cx=678 end_cy=83
want_w=$((client_w * factor)) want_h=$((client_h * factor))

xw_name=scaled_window
. "$(dirname "$0")/../support/xvfb-helpers.sh"
xw_init
# A screen larger than the window, so nothing clips or moves it.
xw_start_xvfb "$((want_w + 200))x$((want_h + 200))"
xw_start env QT_SCALE_FACTOR="$factor" "$sorayu"

info=$(xwininfo -id "$xw_win")
w=$(sed -n 's/^ *Width: *//p' <<<"$info" | head -n 1)
h=$(sed -n 's/^ *Height: *//p' <<<"$info" | head -n 1)
echo "window $xw_win at scale $factor: ${w}x${h} at $xw_x,$xw_y"
[ "$w" = "$want_w" ] && [ "$h" = "$want_h" ] || xw_fail "client area is ${w}x${h}, not ${want_w}x${want_h}"

xdotool mousemove "$((xw_x + end_cx * factor))" "$((xw_y + end_cy * factor))" click 1
xw_expect_exit0 1 "End at scale $factor"
echo "scaled_window: ok"
