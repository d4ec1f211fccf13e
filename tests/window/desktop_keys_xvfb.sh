#!/bin/bash
# The desktop's keys on the real program under X: Ctrl++ and Ctrl+= zoom the face
# (the window takes 150 % of the design's size, then 200 %), Ctrl+- and Ctrl+0 go
# back, F11 and Ctrl+Shift+F show it full screen and back, Esc leaves full screen,
# F1 opens the keys' window listing the menu's items, Ctrl+Q ends the game with
# exit 0. Started with --zoom 150 the window opens at that size.
set -euo pipefail

sorayu=${1:?usage: desktop_keys_xvfb.sh path/to/sorayu}
xw_name=desktop_keys_xvfb
# shellcheck source=tests/support/xvfb-helpers.sh
. "$(dirname "$0")/../support/xvfb-helpers.sh"
xw_init "$@"
screen_w=2200 screen_h=1500
xw_start_xvfb "${screen_w}x${screen_h}"

# Client sizes at a zoom, as the window computes them: the design's size times the
# zoom, rounded.
size_at() { # percent
    awk -v w="$xw_client_w" -v h="$xw_client_h" -v z="$1" \
        'BEGIN { printf "%dx%d", int(w * z / 100 + 0.5), int(h * z / 100 + 0.5) }'
}
has_size() { # WxH
    xw_locate
    [ "${xw_w}x${xw_h}" = "$1" ]
}
expect_size() { # what WxH
    xw_until "$1 (the window ${xw_w}x${xw_h}, wanted $2)" has_size "$2"
}
key() { xdotool windowfocus --sync "$xw_win" key "$@"; }

xw_start "$sorayu" --mute
xw_wait_painted
expect_size "the window at the design's size" "$(size_at 100)"

key ctrl+plus
expect_size "Ctrl++ zooming to 150 %" "$(size_at 150)"
key ctrl+equal
expect_size "Ctrl+= zooming to 200 %" "$(size_at 200)"
key ctrl+minus
expect_size "Ctrl+- back to 150 %" "$(size_at 150)"
key ctrl+0
expect_size "Ctrl+0 back to the design's size" "$(size_at 100)"

key F11
expect_size "F11 showing the face full screen" "${screen_w}x${screen_h}"
key F11
expect_size "F11 leaving full screen" "$(size_at 100)"
key ctrl+shift+f
expect_size "Ctrl+Shift+F showing the face full screen" "${screen_w}x${screen_h}"
key Escape
expect_size "Esc leaving full screen" "$(size_at 100)"

face=$xw_win
key F1
keys_window() { xdotool search --onlyvisible --name '^キー操作 - Sorayu$' >/dev/null 2>&1; }
xw_until "F1 opening the keys' window" keys_window
xw_win=$(xdotool search --onlyvisible --name '^キー操作 - Sorayu$' | head -n 1)
key Escape
keys_gone() { ! keys_window; }
xw_until "Esc closing the keys' window" keys_gone
xw_win=$face

key ctrl+q
xw_expect_exit0 "Ctrl+Q"
xw_expect_no_sanitizer_report

xw_start "$sorayu" --mute --zoom 150
expect_size "--zoom 150 opening the window at 150 %" "$(size_at 150)"
xw_wait_painted
key ctrl+q
xw_expect_exit0 "Ctrl+Q after --zoom"
xw_expect_no_sanitizer_report
echo "desktop_keys_xvfb: ok"
