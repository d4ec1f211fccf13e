#!/bin/bash
# Screenshots of watching: the real sorayu landed at the start of spin 77862 of
# seed 42 (the first hit of the 11-hit chain `sorayu-sim --spins 100000 --seed 42
# --hits -` lists), and the face's context menu with play paused and the skip to
# hits on. Writes docs/watch-landing.png and docs/watch-menu.png. Builds nothing.
#
#   tools/screenshots-watch.sh [build-dir (build/release)] [out-dir]
#
# Needs Xvfb, xdotool, dbus-run-session and ImageMagick (import).
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
build=${1:-build/release}
out=${2:-$here/../docs}
sorayu=$build/bin/sorayu
[ -x "$sorayu" ] || { echo "screenshots-watch: $sorayu not built" >&2; exit 1; }
xw_name=screenshots-watch
# shellcheck source=tests/support/xvfb-helpers.sh
. "$(dirname "$0")/../tests/support/xvfb-helpers.sh"
xw_init "$@"
xw_start_xvfb 1280x1024 -dpi 96

xw_spawn "$sorayu" --mute --seed 42 --from-spin 77862
xw_wait_window Sorayu
xw_wait_painted
# The landing: the reels have just set off; paused at once to keep it.
xdotool windowfocus --sync "$xw_win" 2>/dev/null || true
xdotool key --clearmodifiers p
xw_until "P pausing" xw_find_window 'Sorayu — 一時停止'
xw_locate
import -window root -crop "${xw_w}x${xw_h}+${xw_x}+${xw_y}" +repage "$out/watch-landing.png"

xdotool key --clearmodifiers h
xw_until "H turning the skip to hits on" xw_find_window 'Sorayu — スキップ.*一時停止'
xw_locate
xdotool mousemove $((xw_x + 300)) $((xw_y + 420)) click 3
menu_shown() { [ "$(xdotool search --onlyvisible --class sorayu 2>/dev/null | wc -l)" -ge 2 ]; }
xw_until "the face's context menu" menu_shown
sleep 0.5
import -window root -crop "${xw_w}x${xw_h}+${xw_x}+${xw_y}" +repage "$out/watch-menu.png"
xdotool key Escape
xw_end_program
echo "screenshots-watch: wrote $out/watch-landing.png and $out/watch-menu.png"
