#!/bin/bash
# Watching in the real program on a real X server: --seed S --from-spin N --speed 8
# --trace F plays the simulator's draws (its trace is the simulator's, line for
# line, through every spin it played, the skipped ones included), lands at the
# start of spin N, and P, R and their menu's other keys work in the face and in the
# data counter alike; the title says what is chosen.
set -euo pipefail

sorayu=${1:?usage: watch_xvfb.sh path/to/sorayu path/to/sorayu-sim}
sim=${2:?usage: watch_xvfb.sh path/to/sorayu path/to/sorayu-sim}
xw_name=watch_xvfb
# shellcheck source=tests/support/xvfb-helpers.sh
. "$(dirname "$0")/../support/xvfb-helpers.sh"
xw_init "$@"
xw_start_xvfb 1280x1024

seed=20270102
from=300
"$sim" --seed "$seed" --spins $((from + 50)) --trace "$xw_work/sim.trace" >/dev/null

# Before the window maps, the skip to spin $from has begun; it lands at ×8.
xw_spawn "$sorayu" --mute --seed "$seed" --from-spin "$from" --speed 8 --trace "$xw_work/win.trace"
xw_wait_window 'Sorayu — ×8'
face=$xw_win
xw_wait_painted

titled() { [ -n "$(xdotool search --name "^$1\$" 2>/dev/null)" ]; }
key_to() { # window key
    xdotool windowfocus --sync "$1" 2>/dev/null || true
    xdotool key --clearmodifiers "$2"
}
key_to "$face" p
xw_until "P pausing play" titled 'Sorayu — ×8  一時停止'
key_to "$face" Pause
xw_until "Pause resuming play" titled 'Sorayu — ×8'

key_to "$face" d
xw_until "D opening the data counter" titled 'データカウンター'
counter=$(xdotool search --onlyvisible --name '^データカウンター$' | head -n 1)
key_to "$counter" p
xw_until "P in the data counter pausing play" titled 'Sorayu — ×8  一時停止'
key_to "$counter" p
xw_until "P in the data counter resuming play" titled 'Sorayu — ×8'
key_to "$counter" h
xw_until "H in the data counter turning the skip to hits on" titled 'Sorayu — ×8  (スキップ中 [0-9]+回転|スキップ: 大当たりまで)'
key_to "$counter" h
xw_until "H again turning the skip off" titled 'Sorayu — ×8'
key_to "$counter" 1
xw_until "1 giving the machine's own pace back" titled 'Sorayu'

xw_win=$face
xw_locate
xw_click end
xw_expect_exit0 "End after watching"
xw_expect_no_sanitizer_report

# The window's trace is the simulator's, as far as the window played.
size=$(stat -c %s "$xw_work/win.trace")
spins=$(grep -c ' Timer8$' "$xw_work/win.trace" || true)
[ "$spins" -ge "$from" ] ||
    xw_fail "the trace holds $spins spins' starts; the skip to spin $from played more"
cmp -n "$size" "$xw_work/win.trace" "$xw_work/sim.trace" >"$xw_work/cmp" 2>&1 ||
    xw_fail "the window's trace parts from the simulator's: $(cat "$xw_work/cmp")"
echo "watch_xvfb: ok ($spins spins traced as the simulator traces them)"
