# shellcheck shell=bash disable=SC2154,SC2174
# (xw_* variables come from tests/support/xvfb-helpers.sh; the work directory exists.)
# The program as a native Wayland client driven by real keys and clicks: weston runs
# as a window of a private Xvfb (its X11 backend), so xdotool's input reaches weston,
# and weston hands it to the program like any seat. Where windows are comes from
# weston itself (its scene graph), since weston places them where it likes. Sourced
# after tests/support/xvfb-helpers.sh and xw_init; the caller names the tools it
# needs, then calls ww_start_weston and ww_start_program.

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

# The output (1280 x 1024 unless given) is tall enough for a second window and the
# face with their frames; the X screen is larger, so the pointer can leave weston's
# window.
ww_start_weston() { # [output width height]
    local w=${1:-1280} h=${2:-1024}
    # Where the pointer leaves weston's window (click_at).
    ww_outside="$((w + 70)) $((h + 36))"
    trap end_all EXIT
    xw_start_xvfb "$((w + 120))x$((h + 76))"
    mkdir -p -m 700 "$xw_work/runtime"
    export XDG_RUNTIME_DIR=$xw_work/runtime
    weston --backend=x11-backend.so --use-pixman --no-config --socket=sorayu-test \
        --width="$w" --height="$h" --idle-time=0 --debug >"$xw_work/weston.log" 2>&1 &
    weston_pid=$!
    xw_until "weston's socket" weston_up
    export WAYLAND_DISPLAY=sorayu-test
    # Keys go to the X window that has the focus: weston's output, for the whole test.
    xw_until "weston's window on the X server" weston_x_window
    xdotool windowfocus --sync "$xw_win"
}
weston_up() {
    kill -0 "$weston_pid" 2>/dev/null || { cat "$xw_work/weston.log" >&2; xw_fail "weston ended"; }
    test -S "$XDG_RUNTIME_DIR/sorayu-test"
}
weston_x_window() {
    xw_win=$(xdotool search --onlyvisible --classname '^weston-' 2>/dev/null | head -n 1) || true
    [ -n "$xw_win" ]
}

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
    # shellcheck disable=SC2086
    xdotool mousemove $ww_outside mousemove "$1" "$2"
    xw_until "weston's pointer at $1,$2" cursor_covers "$1" "$2"
    xdotool click "$3"
}
click_box() { # start | end: the middle of a button of the face
    local l t w h
    read -r l t w h <<<"$(xw_box "$1")"
    click_at $((xw_x + l + w / 2)) $((xw_y + t + h / 2)) 1
}

# Starts the program on weston and waits until its face is mapped and painted.
ww_start_program() { # sorayu
    xw_spawn env -u DISPLAY QT_QPA_PLATFORM=wayland "$1"
    xw_until "the face mapped by weston" shown Sorayu
    local x1 y1
    read -r xw_x xw_y x1 y1 <<<"$(opaque Sorayu)"
    [ $((x1 - xw_x)) = "$xw_client_w" ] && [ $((y1 - xw_y)) = "$xw_client_h" ] ||
        xw_fail "the face's client area is $((x1 - xw_x))x$((y1 - xw_y)), not ${xw_client_w}x$xw_client_h"
    xw_wait_painted
}
