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

# The program's threads that exist only for sound: utime + stime, summed.
sound_thread_ticks() {
    local t sum=0
    for t in /proc/"$xw_pid"/task/*; do
        case $(cat "$t/comm" 2>/dev/null) in
        sound | threaded-ml) sum=$((sum + $(awk '{print $14 + $15}' "$t/stat"))) ;;
        esac
    done
    echo "$sum"
}
hz=$(getconf CLK_TCK)
declare -A ticks=([on]=0 [off]=0) ms=([on]=0 [off]=0) threads=([on]=0 [off]=0) server=([on]=0 [off]=0)

share() { # ticks ms: per cent of one core
    awk -v d="$1" -v t="$2" -v hz="$hz" 'BEGIN { printf "%.2f", 100 * d / hz / (t / 1000) }'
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
        a=$(xw_cpu_ticks "$xw_pid") sa=$(sound_thread_ticks) pa=$(xw_cpu_ticks "$pa_pid") t0=$(xw_now_ms)
        sleep "$secs"
        b=$(xw_cpu_ticks "$xw_pid") sb=$(sound_thread_ticks) pb=$(xw_cpu_ticks "$pa_pid") t1=$(xw_now_ms)
        xw_click end
        xw_expect_exit0 "End, sound $mode"
        ticks[$mode]=$((ticks[$mode] + b - a))
        threads[$mode]=$((threads[$mode] + sb - sa))
        server[$mode]=$((server[$mode] + pb - pa))
        ms[$mode]=$((ms[$mode] + t1 - t0))
        printf 'round %d, sound %-3s: %s %% of one core (sound threads %s %%, server %s %%)\n' "$r" "$mode" \
            "$(share $((b - a)) $((t1 - t0)))" "$(share $((sb - sa)) $((t1 - t0)))" "$(share $((pb - pa)) $((t1 - t0)))"
    done
done
on=$(share "${ticks[on]}" "${ms[on]}") off=$(share "${ticks[off]}" "${ms[off]}")
on_threads=$(share "${threads[on]}" "${ms[on]}")
awk -v on="$on" -v off="$off" -v th="$on_threads" 'BEGIN {
    printf "sound on %.2f %%, off %.2f %% of one core: on / off = %.3f\n", on, off, on / off
    printf "sound threads %.2f %% of one core: (off + sound threads) / off = %.3f\n", th, (off + th) / off
}'
echo "sound server: $(share "${server[on]}" "${ms[on]}") % of one core with sound on, $(share "${server[off]}" "${ms[off]}") % muted"
echo "measure-sound: load average at end $(cut -d' ' -f1-3 /proc/loadavg)"
