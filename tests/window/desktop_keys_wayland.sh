#!/bin/bash
# The desktop's keys with the program as a native Wayland client: weston runs as a
# window of a private Xvfb (its X11 backend), so xdotool's keys reach weston, which
# hands them to the program like any seat. Ctrl++ zooms the face to 150 %, Ctrl+0
# back; F11 shows it full screen over weston's whole output (1600 x 1200) and F11 again back;
# Ctrl+Shift+F and Esc the same; F1 opens the keys' window; Ctrl+Q exits 0. Sizes
# come from weston itself (its scene graph).
set -euo pipefail

sorayu=${1:?usage: desktop_keys_wayland.sh path/to/sorayu}
xw_name=desktop_keys_wayland
# shellcheck source=tests/support/xvfb-helpers.sh
. "$(dirname "$0")/../support/xvfb-helpers.sh"
# shellcheck source=tests/support/weston-helpers.sh
. "$(dirname "$0")/../support/weston-helpers.sh"
xw_init "$@"
for tool in weston weston-debug compare identify import; do
    command -v "$tool" >/dev/null ||
        { echo "desktop_keys_wayland: $tool missing (Debian weston, imagemagick; tools/setup.sh)" >&2; exit 1; }
done

# Room for the face at 150 % with its title bar.
ww_start_weston 1600 1200

ww_start_program "$sorayu"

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
expect_size "F11 showing the face over the whole output" 1600x1200
xdotool key F11
expect_size "F11 leaving full screen" "$(size_at 100)"
xdotool key ctrl+shift+f
expect_size "Ctrl+Shift+F showing the face over the whole output" 1600x1200
xdotool key Escape
expect_size "Esc leaving full screen" "$(size_at 100)"

xdotool key F1
xw_until "F1 opening the keys' window" shown 'キー操作 - Sorayu'
# weston gives the new window the keyboard.
xdotool key Escape
xw_until "Esc closing the keys' window" gone 'キー操作 - Sorayu'

# weston does not hand the keyboard back to the face when a window goes: a click
# on the scenery gives it, as a person would.
read -r xw_x xw_y x1 y1 <<<"$(opaque Sorayu)"
click_at $((xw_x + 300)) $((xw_y + 500)) 1
xdotool key ctrl+q
xw_expect_exit0 "Ctrl+Q"
xw_expect_no_sanitizer_report
echo "desktop_keys_wayland: ok"
