#!/bin/bash
# Soaks the headless simulator: one million and then ten million spins on the
# virtual clock, two threads. Fails if a run stalls (no end within the time
# limit), if the board's own counts disagree at the end, or if the longer run
# needed more memory than the short one. Prints spins per second. Builds nothing.
#
#   tools/soak-sim.sh [path/to/sorayu-sim] [spins]
#
# The default binary is the release preset's (cmake --preset release &&
# cmake --build --preset release --target sorayu-sim). Needs /usr/bin/time and python3.
set -euo pipefail

sim=${1:-build/release/bin/sorayu-sim}
long=${2:-10000000}
short=$((long / 10))
seed=${SEED:-20240601}
# Ten million spins take a few minutes on two cores; a stalled clock never ends.
limit_s=${LIMIT_S:-3600}
# Peak resident memory may differ by allocator noise, not by what the run length keeps.
slack_kib=${SLACK_KIB:-1024}

[ -x "$sim" ] || { echo "soak-sim: $sim not built" >&2; exit 1; }
[ -x /usr/bin/time ] || { echo "soak-sim: /usr/bin/time missing (apt-get install time)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

run() { # spins name
    local rc=0
    timeout "$limit_s" /usr/bin/time -v -o "$work/$2.time" \
        "$sim" --spins "$1" --seed "$seed" --jobs 2 --json >"$work/$2.json" || rc=$?
    if [ "$rc" = 124 ]; then
        echo "soak-sim: $1 spins did not end within ${limit_s} s" >&2
        exit 1
    fi
    [ "$rc" = 0 ] || { echo "soak-sim: $1 spins: exit $rc" >&2; exit 1; }
}

run "$short" short
run "$long" long

python3 - "$work" "$slack_kib" <<'EOF'
import json, re, sys

work, slack = sys.argv[1], int(sys.argv[2])
VALUE_CELLS = set(range(10, 20)) | {21, 23, 25, 27}
failed = False


def fail(msg):
    global failed
    print("soak-sim: " + msg, file=sys.stderr)
    failed = True


def peak_kib(name):
    text = open(f"{work}/{name}.time").read()
    return int(re.search(r"Maximum resident set size \(kbytes\): (\d+)", text).group(1))


peaks = {}
for name in ("short", "long"):
    r = json.load(open(f"{work}/{name}.json"))
    v = [int(x) if i in VALUE_CELLS else x for i, x in enumerate(r["board"])]
    spins = r["spins"]
    payouts = v[12] + v[13]
    where = f"{spins} spins"
    if v[10] != spins or r["ticks"]["Timer8"] != spins:
        fail(f"{where}: the board counts {v[10]} spins, Timer8 ticked {r['ticks']['Timer8']}")
    if r["normal"]["spins"] + r["kakuhen"]["spins"] != spins:
        fail(f"{where}: normal and kakuhen spins do not add up")
    if payouts != v[14] + v[16] + v[18]:
        fail(f"{where}: hits by type {payouts} != hits by reach {v[14] + v[16] + v[18]}")
    if payouts != r["ticks"]["Hitiv3"] or payouts != r["normal"]["hits"] + r["kakuhen"]["hits"]:
        fail(f"{where}: {payouts} hits on the board, {r['ticks']['Hitiv3']} payouts")
    if v[21] != 370 * payouts - 11 * r["normal"]["spins"]:
        fail(f"{where}: points {v[21]} != 370 * {payouts} - 11 * {r['normal']['spins']}")
    peaks[name] = peak_kib(name)
    wall_s = r["wall_ms"] / 1000
    print(f"{spins:>9} spins  {wall_s:8.1f} s  {spins / wall_s:>9.0f} spins/s  "
          f"{r['game_ms'] / 3.6e6:>10.0f} game hours  {payouts} payouts  "
          f"peak RSS {peaks[name]} KiB")

if peaks["long"] > peaks["short"] + slack:
    fail(f"peak RSS grew from {peaks['short']} to {peaks['long']} KiB")
sys.exit(1 if failed else 0)
EOF
echo "soak-sim: ok"
