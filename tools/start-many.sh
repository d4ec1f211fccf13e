#!/bin/bash
# Starts the program many times, some at once, each on its own Xvfb: every start
# must show its window within a limit, play after Start, end by End with exit 0,
# and leave no process behind. For start-up stalls that strike only now and then
# (a busy machine, the sanitizer build). Builds nothing.
#
#   tools/start-many.sh [path/to/sorayu] [starts] [at-once]
#
# XW_SESSION_BUS=none runs every start with no D-Bus session bus at all (a bare X
# session), the default a private one each (dbus-run-session), as on a desktop.
# LIMIT_S (15) is the most a start may take to show its window; the wait itself
# goes on to the helper's ceiling, so a slow start is told from a hung one.
# BUSY=N keeps N busy loops running meanwhile. Prints one line a start, then a summary.
set -euo pipefail

if [ "${1:-}" = --one ]; then
    # One start, run by the loop below: prints "ok|FAIL window_ms end_ms [why]".
    sorayu=$2
    xw_name=start-many
    # shellcheck source=tests/support/xvfb-helpers.sh
    . "$(dirname "$0")/../tests/support/xvfb-helpers.sh"
    xw_init "$@"
    xw_start_xvfb 1024x768
    t0=$(xw_now_ms)
    xw_spawn "$sorayu"
    xw_wait_window
    t1=$(xw_now_ms)
    xw_wait_painted
    xw_click start
    xw_shot_box reels_a reels
    xw_wait_change "the reels moving after Start" reels_a reels
    t2=$(xw_now_ms)
    xw_click end
    xw_expect_exit0 "End"
    t3=$(xw_now_ms)
    xw_expect_no_sanitizer_report
    verdict=ok
    [ $((t1 - t0)) -le $((${LIMIT_S:-15} * 1000)) ] || verdict=FAIL
    echo "$verdict $((t1 - t0)) $((t3 - t2))"
    exit 0
fi

sorayu=$(realpath "${1:-build/asan-ubsan/bin/sorayu}")
starts=${2:-50}
at_once=${3:-2}
[ -x "$sorayu" ] || { echo "start-many: $sorayu not built" >&2; exit 1; }
self=$(realpath "$0")
work=$(mktemp -d)
busy=()
cleanup() {
    [ ${#busy[@]} -eq 0 ] || kill "${busy[@]}" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# Processes running this very program, by their executable.
copies() {
    local f
    for f in /proc/[0-9]*/exe; do
        [ "$(readlink "$f" 2>/dev/null)" = "$sorayu" ] && { f=${f#/proc/}; echo "${f%/exe}"; }
    done
    return 0
}
before=$(copies | wc -l)

for _ in $(seq "${BUSY:-0}"); do
    (while :; do :; done) &
    busy+=($!)
done

echo "start-many: $starts starts of $sorayu, $at_once at once, session bus: ${XW_SESSION_BUS:-private}, busy loops: ${BUSY:-0}"
t0=$(date +%s)
# Each start's output (its verdict line, or why it gave up) goes to its own file.
seq "$starts" | xargs -P "$at_once" -I{} sh -c \
    '"$1" --one "$2" >"$3/{}.out" 2>"$3/{}.err" || echo "FAIL - - gave up" >>"$3/{}.out"' \
    sh "$self" "$sorayu" "$work"
t1=$(date +%s)

for i in $(seq "$starts"); do
    line=$(grep -E '^(ok|FAIL) ' "$work/$i.out" | tail -n 1 || echo "FAIL - - no verdict")
    echo "start $i: $line"
    case $line in FAIL*) grep -v 'fd limit' "$work/$i.err" | sed 's/^/    /' ;; esac
done >"$work/all"
cat "$work/all"
ok=$(grep -c ': ok ' "$work/all" || true)
# median and max of a column of the ok lines
stat() { awk '$3 == "ok" {print $'"$1"'}' "$work/all" | sort -n |
    awk '{a[NR] = $1} END {if (NR) printf "median %d ms, max %d ms", a[int((NR + 1) / 2)], a[NR]}'; }
echo "start-many: to the window: $(stat 4); End to exit: $(stat 5)"
sleep 1
left=$(($(copies | wc -l) - before))
echo "start-many: $ok of $starts ok in $((t1 - t0)) s; copies of the program left running: $left"
[ "$ok" = "$starts" ] && [ "$left" = 0 ]
