#!/bin/bash
# The data counter in the real program on a real X server: D opens it as a second
# window named データカウンター and D closes it again, the face's context menu opens it
# too and Esc closes it, it follows live play, and End still ends the program.
set -euo pipefail

sorayu=${1:?usage: counter_xvfb.sh path/to/sorayu}
xw_name=counter_xvfb
# shellcheck source=tests/support/xvfb-helpers.sh
. "$(dirname "$0")/../support/xvfb-helpers.sh"
xw_init "$@"
xw_start_xvfb 1280x1024
xw_start "$sorayu"
face=$xw_win
xw_wait_painted
xw_click start

counter_shown() { [ -n "$(xdotool search --onlyvisible --name '^データカウンター$' 2>/dev/null)" ]; }
counter_gone() { ! counter_shown; }
# Keys go to the window under the pointer's focus: give it to the face first.
key_to() { # window key
    xdotool windowfocus --sync "$1" 2>/dev/null || true
    xdotool key --clearmodifiers "$2"
}

key_to "$face" d
xw_until "D opening the data counter" counter_shown
counter=$(xdotool search --onlyvisible --name '^データカウンター$' | head -n 1)
# It shows figures: a painted panel, more than its background colour.
shot_counter() { import -window "$counter" "$xw_work/$1.png"; }
shot_counter first
[ "$(identify -format %k "$xw_work/first.png")" -gt 20 ] ||
    xw_fail "the data counter looks empty"
# It follows play: the first spins change it.
follows() { shot_counter now && [ "$(xw_differ first now)" != 0 ]; }
xw_until "the data counter following play" follows

key_to "$counter" d
xw_until "D closing the data counter" counter_gone

# The context menu: a right click on the face, the first item, Enter.
xdotool mousemove $((xw_x + 300)) $((xw_y + 500)) click 3
menu_shown() { [ "$(xdotool search --onlyvisible --class sorayu 2>/dev/null | wc -l)" -ge 2 ]; }
xw_until "the face's context menu" menu_shown
xdotool key Down Return
xw_until "the menu opening the data counter" counter_shown
counter=$(xdotool search --onlyvisible --name '^データカウンター$' | head -n 1)
key_to "$counter" Escape
xw_until "Esc closing the data counter" counter_gone

# Open again, then End: the program ends with the counter open.
key_to "$face" d
xw_until "D opening the data counter again" counter_shown
xw_win=$face
xw_locate
xw_click end
xw_expect_exit0 "End with the counter open"
xw_expect_no_sanitizer_report
echo "counter_xvfb: ok"
