#!/bin/bash
# The program under Xvfb at a Qt scale factor: the window named Sorayu has the
# design's client area times the factor, and End, clicked where it is drawn at that
# factor, ends it with exit 0. Needs only Xvfb, xdotool, xwininfo and dbus-run-session
# (none with XW_SESSION_BUS=none), so tools/check-deb.sh runs it in a bare root too. (tests/window/xvfb_smoke.sh checks
# the built program unscaled, and play as well.)
#
#   scaled_window.sh path/to/sorayu FACTOR
set -euo pipefail

sorayu=${1:?usage: scaled_window.sh path/to/sorayu FACTOR}
factor=${2:?usage: scaled_window.sh path/to/sorayu FACTOR}
xw_name=scaled_window
# shellcheck source=tests/support/xvfb-helpers.sh
. "$(dirname "$0")/../support/xvfb-helpers.sh"
xw_init "$@"
xw_scale=$factor
want_w=$((xw_client_w * factor)) want_h=$((xw_client_h * factor))
# A screen larger than the window, so nothing clips or moves it.
xw_start_xvfb "$((want_w + 200))x$((want_h + 200))"
xw_start env QT_SCALE_FACTOR="$factor" "$sorayu"
echo "window $xw_win at scale $factor: ${xw_w}x${xw_h} at $xw_x,$xw_y"
[ "$xw_w" = "$want_w" ] && [ "$xw_h" = "$want_h" ] ||
    xw_fail "client area is ${xw_w}x${xw_h}, not ${want_w}x${want_h}"

xw_click end
xw_expect_exit0 "End at scale $factor"
echo "scaled_window: ok"
