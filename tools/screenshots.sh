#!/bin/bash
# Screenshots of the real window under Xvfb: sorayu-stage at each named moment,
# the data counter after the counter stage's history, and the real sorayu some
# spins after Start. Writes docs/screenshot-<stage>.png, docs/counter.png and
# docs/screenshot.png. Builds nothing.
#
#   tools/screenshots.sh [build-dir (build/release)] [out-dir]
#   QT_SCALE_FACTOR=2 tools/screenshots.sh build/release   # docs/screenshot*@2x.png
#
# With QT_SCALE_FACTOR set the window is drawn at that many device pixels per
# logical pixel, as on a 150 % or 200 % desktop, and the files are named @<scale>x.
#
# Needs Xvfb, xdotool, dbus-run-session and ImageMagick (import, convert).
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
build=${1:-build/release}
out=${2:-$here/../docs}
stage=$build/bin/sorayu-stage
sorayu=$build/bin/sorayu
stages=(opened playing parade super kakuhen)
play_before_shot_s=${PLAY_S:-14}
scale=${QT_SCALE_FACTOR:-1}
suffix=
[ "$scale" = 1 ] || suffix="@${scale}x"

for exe in "$stage" "$sorayu"; do
    [ -x "$exe" ] || { echo "screenshots: $exe not built" >&2; exit 1; }
done

# A private X server at 96 dpi, so the face is drawn at one pixel per 15 twips,
# wide enough for the data counter beside the face.
xw_name=screenshots
# shellcheck source=tests/support/xvfb-helpers.sh
. "$(dirname "$0")/../tests/support/xvfb-helpers.sh"
xw_init "$@"
xw_scale=$scale
xw_start_xvfb "$(xw_px 1600)x$(xw_px 1024)" -dpi 96
# Larger shots keep their full colours up to this size; beyond it they are reduced.
max_png_kb=$(xw_px "$(xw_px 400)")
work=$xw_work
# xw_cleanup, run at exit, ends the program in $xw_pid and the server.

# Grabs just the window's client area and writes a compact PNG.
shoot() { # win file
    # A window just mapped may not be painted yet: wait for more than one colour.
    local tries=0
    until import -window "$1" "$work/raw.png" && [ "$(identify -format %k "$work/raw.png")" -gt 1 ]; do
        tries=$((tries + 1))
        [ "$tries" -lt 300 ] || { echo "screenshots: the window stayed blank" >&2; exit 1; }
        sleep 0.1
    done
    convert "$work/raw.png" -strip -define png:compression-level=9 "$2"
    local kb=$(($(stat -c %s "$2") / 1024))
    if [ "$kb" -gt "$max_png_kb" ]; then
        # Photographic scenes: 256 colours keep the shot readable at a fraction of the size.
        convert "$work/raw.png" -strip +dither -colors 256 -define png:compression-level=9 "$2"
        kb=$(($(stat -c %s "$2") / 1024))
    fi
    echo "$(basename "$2"): $(identify -format '%wx%h' "$2"), $kb KiB"
}

mkdir -p "$out"
for s in "${stages[@]}"; do
    xw_start "$stage" "$s"
    xw_wait_painted
    xw_alive || xw_fail "sorayu-stage $s exited"
    shoot "$xw_win" "$out/screenshot-$s$suffix.png"
    xw_end_program
done

# The data counter beside the face, after the counter stage's seeded history.
xw_start "$stage" counter
xw_wait_painted
xw_wait_window 'データカウンター'
shoot "$xw_win" "$out/counter$suffix.png"
xw_end_program

# The real program: Start clicked like a player would, then some spins.
xw_start "$sorayu"
xw_wait_painted
xw_click start
xdotool mousemove $((xw_x + $(xw_px $((xw_client_w + 31))))) $((xw_y + $(xw_px 600))) # the cursor off the face
sleep "$play_before_shot_s"
shoot "$xw_win" "$out/screenshot$suffix.png"
xw_end_program
