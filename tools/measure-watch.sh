#!/bin/bash
# What watching costs, each figure against its reference in the same run:
#  1. the skip's spins per second (sorayu-skip-run, the window's skip headless)
#     against the simulator's, and its memory at a tenth and at the end of the skip;
#  2. the window's CPU at ×8 against ×1, a spin into play, with the floor (the bare
#     window blitting the reels every 30 ms, as tools/measure-play.sh) beside;
#  3. voluntary wake-ups of the paused window over 10 s against the bare window's,
#     idle (every thread's voluntary context switches);
#  4. how soon a skip's landing shows: from the spin found to the end of the face's
#     first paint of its start (sorayu-landing-run, 20 landings on hits).
#
#   tools/measure-watch.sh [build-dir (build/release)] [seconds (20)] [spins (1000000)]
#
# ROUNDS (1) repeats the whole, interleaved. Needs Xvfb, xdotool, xwininfo and
# dbus-run-session. Builds nothing.
set -euo pipefail
xw_name=measure-watch
# shellcheck source=tests/support/xvfb-helpers.sh
. "$(dirname "$0")/../tests/support/xvfb-helpers.sh"
xw_init "$@"

bin=$(xw_bin_dir "${1:-}")
play_s=${2:-20}
spins=${3:-1000000}
rounds=${ROUNDS:-1}
seed=42
for tool in sorayu sorayu-sim sorayu-skip-run sorayu-bare-window sorayu-landing-run; do
    [ -x "$bin/$tool" ] || { echo "measure-watch: $bin/$tool not built" >&2; exit 1; }
done
xw_start_xvfb 1280x1024

# Every thread's voluntary context switches: how often the process slept and woke.
wakeups() { # pid
    awk '$1 == "voluntary_ctxt_switches:" { n += $2 } END { print n + 0 }' /proc/"$1"/task/*/status
}
cpu_share() { # seconds: the program's % of one core over that long
    xw_cpu_begin
    sleep "$1"
    read -r _ _ share _ <<<"$(xw_cpu_end)"
    echo "$share"
}

echo "load average $(cut -d ' ' -f 1-3 /proc/loadavg)"
for ((round = 1; round <= rounds; ++round)); do
    # 1. Skipping against the simulator.
    t0=$(xw_now_ms)
    "$bin/sorayu-sim" --spins "$spins" --seed "$seed" >/dev/null
    sim_ms=$(($(xw_now_ms) - t0))
    read -r -a skip <<<"$("$bin/sorayu-skip-run" "$spins" "$seed" hit)"
    # spins N skipped N landings N skip_ms N skipped_per_s N rss_kib_at_tenth N rss_kib_at_end N ...
    awk -v spins="$spins" -v sim_ms="$sim_ms" -v per_s="${skip[9]}" -v tenth="${skip[11]}" \
        -v end="${skip[13]}" -v landings="${skip[5]}" -v round="$round" 'BEGIN {
        sim = spins / (sim_ms / 1000)
        printf "round %d skip  %.0f spins/s skipped (to hits, %d landings), simulator %.0f spins/s: %.2fx\n",
            round, per_s, landings, sim, per_s / sim
        printf "round %d skip  memory %d KiB at a tenth of %d spins, %d KiB at the end\n",
            round, tenth, spins, end
    }'

    # 2. CPU at ×1 and ×8, and the floor.
    xw_spawn "$bin/sorayu-bare-window" --repaint-every 30
    xw_wait_window 'Sorayu bare window'
    sleep 1
    floor=$(cpu_share "$play_s")
    xw_end_program
    shares=()
    for speed in 1 8; do
        title=Sorayu
        [ "$speed" = 1 ] || title="Sorayu — ×$speed"
        xw_spawn "$bin/sorayu" --mute --seed "$seed" --from-spin 2 --speed "$speed"
        xw_wait_window "$title"
        sleep 1
        shares+=("$(cpu_share "$play_s")")
        xw_end_program
    done
    awk -v f="$floor" -v a="${shares[0]}" -v b="${shares[1]}" -v round="$round" 'BEGIN {
        printf "round %d speed ×1 %.2f %%, ×8 %.2f %% of one core: ×8 = %.2fx ×1; floor %.2f %% (×1 %.2fx, ×8 %.2fx the floor)\n",
            round, a, b, b / a, f, a / f, b / f
    }'

    # 3. Paused against the bare window, idle.
    xw_spawn "$bin/sorayu-bare-window"
    xw_wait_window 'Sorayu bare window'
    sleep 1
    w0=$(wakeups "$xw_pid")
    sleep 10
    bare=$(($(wakeups "$xw_pid") - w0))
    xw_end_program
    xw_spawn "$bin/sorayu" --mute --seed "$seed" --from-spin 2
    xw_wait_window Sorayu
    xdotool windowfocus --sync "$xw_win" 2>/dev/null || true
    xdotool key --clearmodifiers p
    xw_until "P pausing" xw_find_window 'Sorayu — 一時停止'
    sleep 1
    w0=$(wakeups "$xw_pid")
    sleep 10
    paused=$(($(wakeups "$xw_pid") - w0))
    xw_end_program
    echo "round $round pause voluntary wake-ups in 10 s: paused window $paused, bare window $bare"

    # 4. Landing.
    echo "round $round landing $("$bin/sorayu-landing-run" 20 "$seed" 2>/dev/null | tail -n 1)"
done
echo "load average at the end $(cut -d ' ' -f 1-3 /proc/loadavg)"
