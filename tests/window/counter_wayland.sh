#!/bin/bash
# The data counter with the program as a native Wayland client, driven by real keys
# and clicks: weston runs as a window of a private Xvfb (its X11 backend), so
# xdotool's input reaches weston, and weston hands it to the program like any seat.
# Start plays, D opens データカウンター as a second top-level window, it shows the
# figures and follows play, D closes it, the face's context menu opens it and Esc
# closes it, D on the face opens it again and D closes it, and End exits 0.
# Where windows are comes from weston itself (its scene graph), since weston
# places them where it likes.
set -euo pipefail

sorayu=${1:?usage: counter_wayland.sh path/to/sorayu}
xw_name=counter_wayland
# shellcheck source=tests/support/xvfb-helpers.sh
. "$(dirname "$0")/../support/xvfb-helpers.sh"
xw_init "$@"
for tool in weston weston-debug compare identify import; do
    command -v "$tool" >/dev/null ||
        { echo "counter_wayland: $tool missing (Debian weston, imagemagick; tools/setup.sh)" >&2; exit 1; }
done

weston_pid=
end_all() {
    local rc=$?
    # A failure says what weston said too.
    if [ "$rc" != 0 ] && [ -s "$xw_work/weston.log" ]; then
        tail -n 20 "$xw_work/weston.log" | sed 's/^/  weston: /' >&2
    fi
    xw_end_program
    if [ -n "$weston_pid" ]; then
        kill "$weston_pid" 2>/dev/null || true
        wait "$weston_pid" 2>/dev/null || true
    fi
    xw_cleanup
}
trap end_all EXIT

# The output is tall enough for the counter window and the face with their frames;
# the X screen is larger, so the pointer can leave weston's window.
xw_start_xvfb 1400x1100
mkdir -p -m 700 "$xw_work/runtime"
export XDG_RUNTIME_DIR=$xw_work/runtime
weston --backend=x11-backend.so --use-pixman --no-config --socket=sorayu-test \
    --width=1280 --height=1024 --idle-time=0 --debug >"$xw_work/weston.log" 2>&1 &
weston_pid=$!
weston_up() {
    kill -0 "$weston_pid" 2>/dev/null || { cat "$xw_work/weston.log" >&2; xw_fail "weston ended"; }
    test -S "$XDG_RUNTIME_DIR/sorayu-test"
}
xw_until "weston's socket" weston_up
export WAYLAND_DISPLAY=sorayu-test
# Keys go to the X window that has the focus: weston's output, for the whole test.
weston_x_window() {
    xw_win=$(xdotool search --onlyvisible --classname '^weston-' 2>/dev/null | head -n 1) || true
    [ -n "$xw_win" ]
}
xw_until "weston's window on the X server" weston_x_window
xdotool windowfocus --sync "$xw_win"

# The opaque part of a top-level window as weston shows it, "x0 y0 x1 y1" on the
# output, which is the X screen at 1:1: the client area, inside the decorations Qt
# draws itself. Empty while no such window is mapped.
opaque() { # title
    weston-debug scene-graph 2>/dev/null | grep -A3 "top-level window '$1'" |
        sed -n 's/.*\[opaque: (\([0-9]*\), \([0-9]*\)) -> (\([0-9]*\), \([0-9]*\))\].*/\1 \2 \3 \4/p' |
        head -n 1
}
shown() { [ -n "$(opaque "$1")" ]; }
gone() { [ -z "$(opaque "$1")" ]; }
popup_shown() { weston-debug scene-graph 2>/dev/null | grep -q 'role xdg_popup'; }

# weston's pointer follows the X pointer's moves from where it last entered its
# window, and now and then starts out elsewhere: each move leaves the window and
# enters it afresh at the point (which tells weston where the pointer is), then
# waits until weston's cursor covers the point.
cursor_covers() { # x y
    local x0 y0 x1 y1
    read -r x0 y0 x1 y1 <<<"$(weston-debug scene-graph 2>/dev/null | grep -A1 'role wl_pointer-cursor' |
        sed -n 's/.*position: (\(-\?[0-9]*\), \(-\?[0-9]*\)) -> (\(-\?[0-9]*\), \(-\?[0-9]*\)).*/\1 \2 \3 \4/p' |
        head -n 1)"
    [ -n "$x0" ] && [ "$1" -ge "$x0" ] && [ "$1" -lt "$x1" ] && [ "$2" -ge "$y0" ] && [ "$2" -lt "$y1" ]
}
click_at() { # x y button
    xdotool mousemove 1350 1060 mousemove "$1" "$2"
    xw_until "weston's pointer at $1,$2" cursor_covers "$1" "$2"
    xdotool click "$3"
}
click_box() { # start | end: the middle of a button of the face
    local l t w h
    read -r l t w h <<<"$(xw_box "$1")"
    click_at $((xw_x + l + w / 2)) $((xw_y + t + h / 2)) 1
}

xw_spawn env -u DISPLAY QT_QPA_PLATFORM=wayland "$sorayu"
xw_until "the face mapped by weston" shown Sorayu
read -r xw_x xw_y x1 y1 <<<"$(opaque Sorayu)"
[ $((x1 - xw_x)) = "$xw_client_w" ] && [ $((y1 - xw_y)) = "$xw_client_h" ] ||
    xw_fail "the face's client area is $((x1 - xw_x))x$((y1 - xw_y)), not ${xw_client_w}x$xw_client_h"
xw_wait_painted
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
