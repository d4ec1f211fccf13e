#!/bin/bash
# The desktop's keys with the program as a native Wayland client: weston runs as a
# window of a private Xvfb (its X11 backend), so xdotool's keys reach weston, which
# hands them to the program like any seat. Ctrl++ zooms the face to 150 %, Ctrl+0
# back; F11 shows it full screen over weston's whole output and F11 again back;
# Ctrl+Shift+F and Esc the same; F1 opens the keys' window; Ctrl+Q exits 0. Sizes
# come from weston itself (its scene graph).
set -euo pipefail

sorayu=${1:?usage: desktop_keys_wayland.sh path/to/sorayu}
xw_name=desktop_keys_wayland
# shellcheck source=tests/support/xvfb-helpers.sh
. "$(dirname "$0")/../support/xvfb-helpers.sh"
xw_init "$@"
for tool in weston weston-debug compare identify import; do
    command -v "$tool" >/dev/null ||
        { echo "desktop_keys_wayland: $tool missing (Debian weston, imagemagick; tools/setup.sh)" >&2; exit 1; }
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

xw_spawn env -u DISPLAY QT_QPA_PLATFORM=wayland "$sorayu" --mute
xw_until "the face mapped by weston" shown Sorayu
read -r xw_x xw_y x1 y1 <<<"$(opaque Sorayu)"
xw_wait_painted

# Full screen, weston shows the whole surface as opaque rather than a part of it.
fully_opaque() { # title: "x0 y0 x1 y1" of its view when weston takes it whole
    weston-debug scene-graph 2>/dev/null | grep -A2 "role xdg_toplevel.*top-level window '$1'" |
        grep -B1 'fully opaque' |
        sed -n 's/.*position: (\(-\?[0-9]*\), \(-\?[0-9]*\)) -> (\([0-9]*\), \([0-9]*\)).*/\1 \2 \3 \4/p' |
        head -n 1
}
size_of() { # title: WxH of its opaque part
    local x0 y0 x1 y1 seen
    seen=$(opaque "$1")
    [ -n "$seen" ] || seen=$(fully_opaque "$1")
    read -r x0 y0 x1 y1 <<<"$seen"
    [ -n "$x0" ] && echo "$((x1 - x0))x$((y1 - y0))"
}
has_size() { [ "$(size_of Sorayu)" = "$1" ]; }
expect_size() { # what WxH
    xw_until "$1 (the face $(size_of Sorayu), wanted $2)" has_size "$2"
}
size_at() { # percent
    awk -v w="$xw_client_w" -v h="$xw_client_h" -v z="$1" \
        'BEGIN { printf "%dx%d", int(w * z / 100 + 0.5), int(h * z / 100 + 0.5) }'
}
expect_size "the face at the design's size" "$(size_at 100)"

xdotool key ctrl+plus
expect_size "Ctrl++ zooming to 150 %" "$(size_at 150)"
xdotool key ctrl+0
expect_size "Ctrl+0 back to the design's size" "$(size_at 100)"

xdotool key F11
expect_size "F11 showing the face over the whole output" 1280x1024
xdotool key F11
expect_size "F11 leaving full screen" "$(size_at 100)"
xdotool key ctrl+shift+f
expect_size "Ctrl+Shift+F showing the face over the whole output" 1280x1024
xdotool key Escape
expect_size "Esc leaving full screen" "$(size_at 100)"

xdotool key F1
xw_until "F1 opening the keys' window" shown 'Keys - Sorayu'
# weston gives the new window the keyboard.
xdotool key Escape
xw_until "Esc closing the keys' window" gone 'Keys - Sorayu'

# weston does not hand the keyboard back to the face when a window goes: a click
# on the scenery gives it, as a person would.
read -r xw_x xw_y x1 y1 <<<"$(opaque Sorayu)"
click_at $((xw_x + 300)) $((xw_y + 500)) 1
xdotool key ctrl+q
xw_expect_exit0 "Ctrl+Q"
xw_expect_no_sanitizer_report
echo "desktop_keys_wayland: ok"
