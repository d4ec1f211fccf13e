#!/bin/bash
# CPU of the window playing with sound against the same window muted, in one run,
# interleaved: rounds of sorayu after Start, sound on (into a private PulseAudio
# server's null sink) and then --mute, under a private Xvfb. Ordinary play draws
# its own spins, so each round differs a little; the rounds are summed.
#
#   tools/measure-sound.sh [build-dir] [seconds-per-round] [rounds]
#
# Besides the whole program, it gives what its sound threads used (the feeding
# thread, "sound", and libpulse's "threaded-ml"): sound's own part, free of the
# painting, which differs more from round to round. And the sound server's CPU,
# which is not the program's but is spent for it.
#
# Needs Xvfb, xdotool, xwininfo, dbus-run-session, pulseaudio and pactl. Builds nothing.
set -euo pipefail
xw_name=measure-sound
here=$(dirname "$0")
# shellcheck source=tests/support/xvfb-helpers.sh
. "$here/../tests/support/xvfb-helpers.sh"
# shellcheck source=tests/support/pulse-helpers.sh
. "$here/../tests/support/pulse-helpers.sh"
xw_init "$@"
trap 'pa_stop; xw_cleanup' EXIT

build=${1:-build}
secs=${2:-40}
rounds=${3:-3}
sorayu=$(realpath "$build/bin/sorayu")
[ -x "$sorayu" ] || { echo "measure-sound: $sorayu not built" >&2; exit 1; }

xw_start_xvfb 1280x1024
pa_start

# The program's threads that exist only for sound: the feeding thread and libpulse's.
sound_threads='^(sound|threaded-ml)$'
declare -A ns=([on]=0 [off]=0) ms=([on]=0 [off]=0) threads=([on]=0 [off]=0) server=([on]=0 [off]=0)

share() { # ns ms: per cent of one core
    awk -v d="$1" -v t="$2" 'BEGIN { printf "%.3f", 100 * d / 1e9 / (t / 1000) }'
}

echo "measure-sound: load average at start $(cut -d' ' -f1-3 /proc/loadavg)"
for r in $(seq "$rounds"); do
    for mode in on off; do
        args=()
        [ "$mode" = off ] && args=(--mute)
        xw_start "$sorayu" "${args[@]}"
        xw_wait_painted
        xw_click start
        sleep 2 # past the window's start-up, into play
        a=$(xw_thread_ns "$xw_pid" names) pa=$(xw_thread_ns "$pa_pid") t0=$(xw_now_ms)
        sleep "$secs"
        b=$(xw_thread_ns "$xw_pid" names) pb=$(xw_thread_ns "$pa_pid") t1=$(xw_now_ms)
        xw_click end
        xw_expect_exit0 "End, sound $mode"
        d=$(xw_ns_between "$a" "$b") sd=$(xw_ns_between "$a" "$b" "$sound_threads")
        pd=$(xw_ns_between "$pa" "$pb")
        ns[$mode]=$((ns[$mode] + d))
        threads[$mode]=$((threads[$mode] + sd))
        server[$mode]=$((server[$mode] + pd))
        ms[$mode]=$((ms[$mode] + t1 - t0))
        printf 'round %d, sound %-3s: %s %% of one core (sound threads %s %%, server %s %%)\n' "$r" "$mode" \
            "$(share "$d" $((t1 - t0)))" "$(share "$sd" $((t1 - t0)))" "$(share "$pd" $((t1 - t0)))"
    done
done
on=$(share "${ns[on]}" "${ms[on]}") off=$(share "${ns[off]}" "${ms[off]}")
on_threads=$(share "${threads[on]}" "${ms[on]}")
awk -v on="$on" -v off="$off" -v th="$on_threads" 'BEGIN {
    printf "sound on %.2f %%, off %.2f %% of one core: on / off = %.3f\n", on, off, on / off
    printf "sound threads %.2f %% of one core: (off + sound threads) / off = %.3f\n", th, (off + th) / off
}'
echo "sound server: $(share "${server[on]}" "${ms[on]}") % of one core with sound on, $(share "${server[off]}" "${ms[off]}") % muted"
echo "measure-sound: load average at end $(cut -d' ' -f1-3 /proc/loadavg)"
