#!/bin/bash
# 演出鑑賞 in the real program on a real X server: during play, the face's context
# menu plays a showing of the parade on the face with the title saying so, Esc
# ends it, the title and play come back and play goes on, and End still ends the
# program in the middle of another showing. At a Qt scale factor (FACTOR, 1 unless given) the face is drawn that
# much larger, and so is where the test looks.
#
#   showings_xvfb.sh path/to/sorayu [FACTOR]
set -euo pipefail

sorayu=${1:?usage: showings_xvfb.sh path/to/sorayu [FACTOR]}
factor=${2:-1}
xw_name=showings_xvfb
# shellcheck source=tests/support/xvfb-helpers.sh
. "$(dirname "$0")/../support/xvfb-helpers.sh"
xw_init "$@"
xw_scale=$factor
xw_start_xvfb "$((xw_client_w * factor + 300))x$((xw_client_h * factor + 200))"
xw_start env QT_SCALE_FACTOR="$factor" "$sorayu"
face=$xw_win
xw_wait_painted
xw_click start
xw_shot_box reels_a reels
xw_wait_change "the reels moving after Start" reels_a reels

title() { xdotool getwindowname "$face" 2>/dev/null || true; }
titled() { [ "$(title)" = "$1" ]; }
showing_on() { case $(title) in *"演出鑑賞: $1"*) return 0 ;; esac; return 1; }
# Left of the reels, where only the parade passes before the showing's end: Gun(0)
# and its name cross it on their way off the face.
parade_strip="0 $(xw_px 265) $(xw_px 95) $(xw_px 80)"

# The face's menu: its third item is 演出鑑賞; the entry `downs` below its first.
choose() { # downs
    xdotool mousemove $((xw_x + $(xw_px 300))) $((xw_y + $(xw_px 500))) click 3
    xw_until "the face's context menu" menu_shown
    xdotool key Down Down Down Right
    xw_until "the 演出鑑賞 submenu" submenu_shown
    local i
    for ((i = 0; i < $1; i++)); do xdotool key Down; done
    xdotool key Return
}
menu_shown() { [ "$(xdotool search --onlyvisible --class sorayu 2>/dev/null | wc -l)" -ge 2 ]; }
submenu_shown() { [ "$(xdotool search --onlyvisible --class sorayu 2>/dev/null | wc -l)" -ge 3 ]; }
choose 4 # 名物群
xw_until "the title saying the parade is showing (it says: $(title))" showing_on 名物群
# shellcheck disable=SC2086
xw_shot strip_start $parade_strip
parade_crossed() {
    # shellcheck disable=SC2086
    xw_shot strip_now $parade_strip
    [ "$(xw_differ strip_start strip_now)" != 0 ]
}
xw_until "the parade crossing the face during the showing" parade_crossed
showing_on 名物群 || xw_fail "the showing ended before Esc (title: $(title))"

xdotool windowfocus --sync "$face" 2>/dev/null || true
xdotool key --clearmodifiers Escape
xw_until "Esc giving the title back (it says: $(title))" titled Sorayu
xw_shot_box reels_b reels
xw_wait_change "the player's reels moving again after the showing" reels_b reels

# End in the middle of a showing ends the program as it does in play.
choose 6 # プレミアム雨
xw_until "the title saying the premium rain is showing (it says: $(title))" showing_on プレミアム雨
xw_click end
xw_expect_exit0 "End during a showing"
xw_expect_no_sanitizer_report
echo "showings_xvfb: ok"
