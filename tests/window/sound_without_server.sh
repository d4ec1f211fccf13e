#!/bin/bash
# Sound never holds up play: with no sound server at all, with one that never
# answers, and with one that stops answering and then goes away while the machine
# plays, the window opens, its reels move spin after spin, and End exits 0 at once,
# leaving nothing running.
set -euo pipefail

sorayu=${1:?usage: sound_without_server.sh path/to/sorayu}
xw_name=sound_without_server
here=$(dirname "$0")
# shellcheck source=tests/support/xvfb-helpers.sh
. "$here/../support/xvfb-helpers.sh"
# shellcheck source=tests/support/pulse-helpers.sh
. "$here/../support/pulse-helpers.sh"
xw_init "$@"
trap 'pa_stop; xw_cleanup' EXIT
xw_start_xvfb 1024x768

# Several spins: the reels change again after each has stopped.
reels_keep_moving() {
    local i
    for i in 1 2 3; do
        xw_shot_box "reels_$i" reels
        xw_wait_change "the reels moving ($1, look $i)" "reels_$i" reels
    done
}

# --- no server: nothing listens where the program is told to look, and none is spawned
echo "autospawn = no" >"$xw_work/client.conf"
xw_start env PULSE_SERVER="unix:$xw_work/no-server" PULSE_CLIENTCONFIG="$xw_work/client.conf" \
    "$(realpath "$sorayu")"
xw_wait_painted
xw_click start
reels_keep_moving "no sound server"
xw_click end
xw_expect_exit0 "End without a sound server"

# --- a server that stops answering during play, still silent at End
pa_start
xw_start "$(realpath "$sorayu")"
xw_wait_painted
xw_click start
reels_keep_moving "sound server up"
kill -STOP "$pa_pid"
reels_keep_moving "sound server not answering"
xw_click end
xw_expect_exit0 "End while the sound server does not answer"
kill -CONT "$pa_pid"

# --- a server that never answers: the sound thread waits on it from the start, and
# End still ends the program at once, cleanly
kill -STOP "$pa_pid"
xw_start "$(realpath "$sorayu")"
xw_wait_painted
xw_click start
reels_keep_moving "sound server not answering from the start"
xw_click end
xw_expect_exit0 "End while the sound server has never answered"
kill -CONT "$pa_pid"

# --- a server that goes away during play
xw_start "$(realpath "$sorayu")"
xw_wait_painted
xw_click start
reels_keep_moving "sound server up"
pa_stop
reels_keep_moving "sound server gone"
xw_click end
xw_expect_exit0 "End after the sound server went away"
xw_expect_no_sanitizer_report
echo "sound_without_server: ok"
