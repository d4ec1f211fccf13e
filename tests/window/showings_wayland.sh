#!/bin/bash
# 演出鑑賞 with the program as a native Wayland client, driven by real keys and
# clicks through weston (tests/support/weston-helpers.sh): during play the face's
# context menu plays the parade, the window's title says so and the parade crosses
# the face, Esc gives the title and play back, and End exits 0.
set -euo pipefail

sorayu=${1:?usage: showings_wayland.sh path/to/sorayu}
xw_name=showings_wayland
# shellcheck source=tests/support/xvfb-helpers.sh
. "$(dirname "$0")/../support/xvfb-helpers.sh"
# shellcheck source=tests/support/weston-helpers.sh
. "$(dirname "$0")/../support/weston-helpers.sh"
xw_init "$@"
for tool in weston weston-debug compare identify import; do
    command -v "$tool" >/dev/null ||
        { echo "showings_wayland: $tool missing (Debian weston, imagemagick; tools/setup.sh)" >&2; exit 1; }
done

ww_start_weston
ww_start_program "$sorayu"
xw_shot_box reels_before reels
click_box start
xw_wait_change "the reels moving after a click on Start" reels_before reels

# The face's menu: its third item is 演出鑑賞, whose fifth entry is the parade.
# weston now and then gives a popup just mapped the keyboard only after the first
# keys have gone: then the submenu does not open, and the menu is opened afresh.
popups() { weston-debug scene-graph 2>/dev/null | grep -c 'role xdg_popup' || true; }
two_popups() { [ "$(popups)" -ge 2 ]; }
no_popup() { [ "$(popups)" = 0 ]; }
submenu_opened() { # within a few seconds
    local deadline=$((SECONDS + 5))
    until two_popups; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}
for try in 1 2 3; do
    click_at $((xw_x + 300)) $((xw_y + 500)) 3
    xw_until "the face's context menu" popup_shown
    xdotool key Down Down Down Right
    submenu_opened && break
    [ "$try" != 3 ] || xw_fail "the 演出鑑賞 submenu did not open in $try tries"
    xdotool key Escape Escape
    xw_until "the menu closing" no_popup
done
xdotool key Down Down Down Down Return
xw_until "the title saying the parade is showing" shown "Sorayu — 演出鑑賞: 名物群 (Esc でもどる)"
# Left of the reels, where only the parade passes before the showing's end.
xw_shot strip_start 0 265 95 80
parade_crossed() {
    xw_shot strip_now 0 265 95 80
    [ "$(xw_differ strip_start strip_now)" != 0 ]
}
xw_until "the parade crossing the face during the showing" parade_crossed

xdotool key Escape
xw_until "Esc giving the title back" shown Sorayu
xw_shot_box reels_after reels
xw_wait_change "the player's reels moving again after the showing" reels_after reels

click_box end
xw_expect_exit0 "End after a showing"
xw_expect_no_sanitizer_report
echo "showings_wayland: ok"
