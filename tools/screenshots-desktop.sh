#!/bin/bash
# Screenshots of the real sorayu zoomed and full screen under Xvfb: started with
# --zoom 150 and some spins after Start, then F11 on a 1920 x 1080 screen. Writes
# docs/screenshot-zoom150.png and docs/screenshot-fullscreen.png. Builds nothing.
#
#   tools/screenshots-desktop.sh [build-dir (build/release)] [out-dir]
#
# Needs Xvfb, xdotool, dbus-run-session and ImageMagick (import, convert).
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
build=${1:-build/release}
out=${2:-$here/../docs}
sorayu=$build/bin/sorayu
[ -x "$sorayu" ] || { echo "screenshots-desktop: $sorayu not built" >&2; exit 1; }
play_s=${PLAY_S:-6}

xw_name=screenshots-desktop
# shellcheck source=tests/support/xvfb-helpers.sh
. "$(dirname "$0")/../tests/support/xvfb-helpers.sh"
xw_init "$@"
xw_start_xvfb 1920x1080 -dpi 96

shoot() { # file
    import -window root "$xw_work/raw.png"
    convert "$xw_work/raw.png" -crop "${xw_w}x${xw_h}+${xw_x}+${xw_y}" +repage -strip \
        +dither -colors 256 -define png:compression-level=9 "$1"
    echo "$(basename "$1"): $(identify -format '%wx%h' "$1")"
}

xw_start "$sorayu" --mute --zoom 150
xw_wait_painted
xw_scale=1.5
xw_click start
sleep "$play_s"
xw_locate
shoot "$out/screenshot-zoom150.png"
xdotool windowfocus --sync "$xw_win" key F11
full() { xw_locate; [ "${xw_w}x${xw_h}" = 1920x1080 ]; }
xw_until "F11 showing the face full screen" full
sleep 1
shoot "$out/screenshot-fullscreen.png"
xdotool windowfocus --sync "$xw_win" key ctrl+q
xw_expect_exit0 "Ctrl+Q"
