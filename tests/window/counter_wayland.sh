#!/bin/bash
# The data counter with the program as a native Wayland client, driven by real keys
# and clicks: weston runs as a window of a private Xvfb (its X11 backend), so
# xdotool's input reaches weston, and weston hands it to the program like any seat.
# Start plays, D opens データカウンター as a second top-level window, it shows the
# figures and follows play, D closes it, the face's context menu opens it and Esc
# closes it, D on the face opens it again and D closes it, and End exits 0.
set -euo pipefail

sorayu=${1:?usage: counter_wayland.sh path/to/sorayu}
xw_name=counter_wayland
# shellcheck source=tests/support/xvfb-helpers.sh
. "$(dirname "$0")/../support/xvfb-helpers.sh"
# shellcheck source=tests/support/weston-helpers.sh
. "$(dirname "$0")/../support/weston-helpers.sh"
xw_init "$@"
for tool in weston weston-debug compare identify import; do
    command -v "$tool" >/dev/null ||
        { echo "counter_wayland: $tool missing (Debian weston, imagemagick; tools/setup.sh)" >&2; exit 1; }
done

ww_start_weston

ww_start_program "$sorayu"
xw_shot_box reels_before reels
click_box start
xw_wait_change "the reels moving after a click on Start" reels_before reels

xdotool key d
xw_until "D opening データカウンター as a second window" shown データカウンター
counter_shot() { # name: the counter's client area from the screen
    local x0 y0 x1 y1
    read -r x0 y0 x1 y1 <<<"$(opaque データカウンター)"
    [ -n "$x0" ] || xw_fail "データカウンター went away"
    import -window root -crop "$((x1 - x0))x$((y1 - y0))+$x0+$y0" +repage "$xw_work/$1.png"
}
# Painted and still for a moment (not a first frame on its way to the next), with
# more than its background colour; then play changes its figures.
counter_painted() {
    counter_shot counter_before && counter_shot counter_first &&
        [ "$(xw_differ counter_before counter_first)" = 0 ] &&
        [ "$(identify -format %k "$xw_work/counter_first.png")" -gt 20 ]
}
xw_until "データカウンター painted" counter_painted
counter_follows() { counter_shot counter_now && [ "$(xw_differ counter_first counter_now)" != 0 ]; }
xw_until "データカウンター following play" counter_follows

# weston gives a new top-level window the keyboard: D now reaches the counter.
xdotool key d
xw_until "D in データカウンター closing it" gone データカウンター

# The face's context menu: a right click on the face, the first item, Enter.
click_at $((xw_x + 300)) $((xw_y + 500)) 3
xw_until "the face's context menu" popup_shown
xdotool key Down Return
xw_until "the menu opening データカウンター" shown データカウンター
xdotool key Escape
xw_until "Esc closing データカウンター" gone データカウンター

# weston does not hand the keyboard back to the face when a window goes: a click
# on the face (on the scenery, where a click does nothing) gives it, as a person
# would. D on the face opens the counter once more.
click_at $((xw_x + 300)) $((xw_y + 500)) 1
xdotool key d
xw_until "D on the face opening データカウンター again" shown データカウンター
xdotool key d
xw_until "D closing データカウンター again" gone データカウンター

click_box end
xw_expect_exit0 "End"
xw_expect_no_sanitizer_report
echo "counter_wayland: ok"
