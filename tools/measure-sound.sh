#!/bin/bash
# CPU of the window playing with sound against the same window muted, in one run,
# interleaved: rounds of sorayu after Start, sound on (into a private PulseAudio
# server's null sink) and then --mute, under a private Xvfb. Ordinary play draws
# its own spins, so each round differs a little; the rounds are summed.
#
#   tools/measure-sound.sh [build-dir] [seconds-per-round] [rounds]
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

cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; } # utime + stime
now_ms() { echo $(($(date +%s%N) / 1000000)); }
hz=$(getconf CLK_TCK)
declare -A ticks=([on]=0 [off]=0) ms=([on]=0 [off]=0)

echo "measure-sound: load average at start $(cut -d' ' -f1-3 /proc/loadavg)"
for r in $(seq "$rounds"); do
    for mode in on off; do
        args=()
        [ "$mode" = off ] && args=(--mute)
        xw_start "$sorayu" "${args[@]}"
        xw_wait_painted
        xw_click start
        sleep 2 # past the window's start-up, into play
        a=$(cpu_ticks "$xw_pid") t0=$(now_ms)
        sleep "$secs"
        b=$(cpu_ticks "$xw_pid") t1=$(now_ms)
        xw_click end
        xw_expect_exit0 "End, sound $mode"
        ticks[$mode]=$((ticks[$mode] + b - a))
        ms[$mode]=$((ms[$mode] + t1 - t0))
        awk -v r="$r" -v m="$mode" -v d=$((b - a)) -v hz="$hz" -v t=$((t1 - t0)) \
            'BEGIN { printf "round %d, sound %-3s: %.2f %% of one core\n", r, m, 100 * d / hz / (t / 1000) }'
    done
done
awk -v on="${ticks[on]}" -v off="${ticks[off]}" -v mon="${ms[on]}" -v moff="${ms[off]}" -v hz="$hz" 'BEGIN {
    a = 100 * on / hz / (mon / 1000); b = 100 * off / hz / (moff / 1000)
    printf "sound on %.2f %%, off %.2f %% of one core: on / off = %.3f\n", a, b, a / b
}'
echo "measure-sound: load average at end $(cut -d' ' -f1-3 /proc/loadavg)"
