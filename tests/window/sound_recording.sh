#!/bin/bash
# The real program playing into a private PulseAudio server whose null sink is
# recorded: the first spin sounds where the cue list puts its cues; started with
# --mute it is silent through a spin, and the M key brings the sound back. Waits
# are on what the recording holds; the ceiling only catches a hang.
set -euo pipefail

sorayu=${1:?usage: sound_recording.sh path/to/sorayu}
xw_name=sound_recording
here=$(dirname "$0")
# shellcheck source=tests/support/xvfb-helpers.sh
. "$here/../support/xvfb-helpers.sh"
# shellcheck source=tests/support/pulse-helpers.sh
. "$here/../support/pulse-helpers.sh"
xw_init "$@"
trap 'pa_stop; xw_cleanup' EXIT
xw_start_xvfb 1024x768
pa_start
segments="python3 $here/sound_segments.py"

recorded_ms() { echo $(($(stat -c %s "$1") / 48)); }

# How often the program's sound thread has slept and woken so far.
sound_thread_wakes() {
    local t
    for t in /proc/"$xw_pid"/task/*; do
        [ "$(cat "$t/comm")" = sound ] || continue
        awk '$1 == "voluntary_ctxt_switches:" {print $2}' "$t/status"
        return
    done
    xw_fail "no thread named sound in the program"
}

# --- sound on: the first spin's cues where the list puts them
pa_record "$xw_work/on.raw"
xw_start "$(realpath "$sorayu")"
xw_wait_painted
# Before Start nothing sounds, so the sound thread, with its device open, sleeps.
# Two seconds of recording is the clock; a thread that polled its device would
# wake about a hundred times in them.
quiet_from_ms=$(recorded_ms "$xw_work/on.raw") quiet_wakes=$(sound_thread_wakes)
two_seconds_recorded() { [ "$(recorded_ms "$xw_work/on.raw")" -ge $((quiet_from_ms + 2000)) ]; }
xw_until "two seconds recorded before Start" two_seconds_recorded
woke=$(($(sound_thread_wakes) - quiet_wakes))
[ "$woke" -le 4 ] || xw_fail "the sound thread woke $woke times in two quiet seconds"
[ -z "$($segments "$xw_work/on.raw")" ] || xw_fail "sound before Start: $($segments "$xw_work/on.raw")"
xw_click start
first_spin_heard() {
    local rc=0
    first_spin=$($segments "$xw_work/on.raw" --first-spin) || rc=$?
    [ "$rc" = 2 ] && xw_fail "the first spin: $first_spin"
    [ "$rc" = 0 ]
}
xw_until "the first spin's cues recorded" first_spin_heard
echo "sound_recording: first spin heard: ${first_spin%%$'\n'*}"
# One stream of the server plays one sound after another: the spin's start and the
# stops, heard one at a time, need no more than the stream opened before Start. A
# reach starts with the right stop, and a notice with the reach: one stream each.
streams=$(pactl list short sink-inputs | wc -l)
case $first_spin in
*$'\n'"right stop alone") most=1 ;;
*) most=3 ;;
esac
[ "$streams" -le "$most" ] ||
    xw_fail "$streams streams open for a first spin that needs $most: ${first_spin//$'\n'/; }"
pa_record_stop
xw_click end
xw_expect_exit0 "End with sound on"

# --- started muted: silent through a whole spin; M brings the sound back
pa_record "$xw_work/muted.raw"
xw_start "$(realpath "$sorayu")" --mute
xw_wait_painted
xw_click start
started_ms=$(recorded_ms "$xw_work/muted.raw")
# The first spin starts 1500 ms after Start and ends 3300 ms later, a reach later still.
spin_recorded() { [ "$(recorded_ms "$xw_work/muted.raw")" -ge $((started_ms + 9000)) ]; }
xw_until "nine seconds recorded after Start" spin_recorded
heard=$($segments "$xw_work/muted.raw")
[ -z "$heard" ] || xw_fail "sound while muted (ms, dBFS): $heard"
# Nine seconds after its first frame, a muted start has not loaded the sound at all.
! grep -q 'sorayu-sound\.so' "/proc/$xw_pid/maps" || xw_fail "the sound module was loaded while muted"
xdotool key --window "$xw_win" m
unmuted_ms=$(recorded_ms "$xw_work/muted.raw")
sound_after_m() { [ -n "$($segments "$xw_work/muted.raw" --from-ms "$unmuted_ms")" ]; }
xw_until "sound after M" sound_after_m
xw_click end
xw_expect_exit0 "End after unmuting"
xw_expect_no_sanitizer_report
echo "sound_recording: ok"
