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
# Each round also plays the same kind of spins without a window through
# sorayu-sound-bench: once in the least way Qt's audio sink allows (one stream, one
# short sound written per cue) and once silent. Their difference is the floor, what
# any sound through Qt's sink costs for these cues, set against the muted window.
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
bench=$(realpath "$build/bin/sorayu-sound-bench")
for b in "$sorayu" "$bench"; do
    [ -x "$b" ] || { echo "measure-sound: $b not built" >&2; exit 1; }
done

xw_start_xvfb 1280x1024
pa_start

# The program's threads that exist only for sound: the feeding thread and libpulse's.
sound_threads='^(sound|threaded-ml)$'
declare -A ns=([on]=0 [off]=0) ms=([on]=0 [off]=0) threads=([on]=0 [off]=0) server=([on]=0 [off]=0)
declare -A bench_ns=([bare]=0 [silent]=0) bench_ms=([bare]=0 [silent]=0)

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
    for mode in bare silent; do
        "$bench" "$mode" $((secs + 3)) &
        pid=$!
        sleep 1 # past its start-up
        a=$(xw_thread_ns "$pid") t0=$(xw_now_ms)
        sleep "$secs"
        b=$(xw_thread_ns "$pid") t1=$(xw_now_ms)
        wait "$pid" || xw_fail "sorayu-sound-bench $mode failed"
        d=$(xw_ns_between "$a" "$b")
        bench_ns[$mode]=$((bench_ns[$mode] + d))
        bench_ms[$mode]=$((bench_ms[$mode] + t1 - t0))
        printf 'round %d, floor %-6s: %s %% of one core\n' "$r" "$mode" "$(share "$d" $((t1 - t0)))"
    done
done
on=$(share "${ns[on]}" "${ms[on]}") off=$(share "${ns[off]}" "${ms[off]}")
on_threads=$(share "${threads[on]}" "${ms[on]}")
awk -v on="$on" -v off="$off" -v th="$on_threads" 'BEGIN {
    printf "sound on %.2f %%, off %.2f %% of one core: on / off = %.3f\n", on, off, on / off
    printf "sound threads %.2f %% of one core: (off + sound threads) / off = %.3f\n", th, (off + th) / off
}'
bare=$(share "${bench_ns[bare]}" "${bench_ms[bare]}")
silent=$(share "${bench_ns[silent]}" "${bench_ms[silent]}")
awk -v off="$off" -v bare="$bare" -v silent="$silent" 'BEGIN {
    printf "floor: bare sink %.3f %%, silent %.3f %% of one core: (off + bare - silent) / off = %.3f\n",
        bare, silent, (off + bare - silent) / off
}'
echo "sound server: $(share "${server[on]}" "${ms[on]}") % of one core with sound on, $(share "${server[off]}" "${ms[off]}") % muted"
echo "measure-sound: load average at end $(cut -d' ' -f1-3 /proc/loadavg)"
