#!/usr/bin/env bash
# Plays a sorayu-sim study as shards through GNU parallel, on this machine or on
# the hosts of an --sshloginfile, keeps each shard's JSON report and merges them.
# Shard i plays seed S+i, so the merge equals `sorayu-sim --jobs J --seed S` with
# the same spins per run.
set -euo pipefail

me=sorayu-sim-scale-out
usage() {
    cat <<'USAGE'
usage: sorayu-sim-scale-out --shards J --spins N --seed S [--out DIR] [--sshloginfile FILE]
                            [--sim PROGRAM] [--json] [--plots DIR]
       sorayu-sim-scale-out --help

  --shards J          J shards, seeds S, S+1, ..., S+J-1
  --spins N           spins of each shard
  --seed S            the study's seed
  --out DIR           keep the shards there as shard-I.json (default: a new folder
                      in the temporary directory, named on standard error)
  --sshloginfile FILE run the shards on these hosts (GNU parallel's file of ssh logins);
                      each needs sorayu-sim at the same path, or give --sim sorayu-sim
  --sim PROGRAM       the simulator (default: the sorayu-sim beside this script, or on PATH)
  --json, --plots DIR passed to the merge: the report of all shards as one run
USAGE
}
bad() {
    echo "$me: $1 (see $me --help)" >&2
    exit 2
}

shards="" spins="" seed="" out="" logins="" sim="" merge_args=()
while [ $# -gt 0 ]; do
    case "$1" in
        --help | -h) usage; exit 0 ;;
        --json) merge_args+=(--json); shift; continue ;;
    esac
    [ $# -ge 2 ] && [ -n "$2" ] && [[ "$2" != --* ]] || bad "$1 needs a value"
    case "$1" in
        --shards) shards=$2 ;;
        --spins) spins=$2 ;;
        --seed) seed=$2 ;;
        --out) out=$2 ;;
        --sshloginfile) logins=$2 ;;
        --sim) sim=$2 ;;
        --plots) merge_args+=(--plots "$2") ;;
        *) bad "unknown option '$1'" ;;
    esac
    shift 2
done
[[ "$shards" =~ ^[1-9][0-9]{0,8}$ ]] || bad "--shards wants a whole number from 1, not '$shards'"
[ -n "$spins" ] || bad "--spins needs a value"
[ -n "$seed" ] || bad "--seed needs a value: shard i of a study plays seed S+i"
command -v parallel > /dev/null || { echo "$me: needs GNU parallel (Debian package parallel)" >&2; exit 1; }
if [ -z "$sim" ]; then
    here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
    if [ -x "$here/sorayu-sim" ]; then sim=$here/sorayu-sim; else sim=sorayu-sim; fi
fi
# Bad values of --spins and --seed are the simulator's to name, before any shard runs.
"$sim" --spins "$spins" --seed "$seed" --shard 0 --help > /dev/null ||
    { echo "$me: cannot run $sim" >&2; exit 1; }
if [ -z "$out" ]; then
    out=$(mktemp -d "${TMPDIR:-/tmp}/sorayu-study.XXXXXX")
    echo "$me: shards in $out" >&2
fi
mkdir -p "$out"

remote=()
[ -z "$logins" ] || remote=(--sshloginfile "$logins")
# Each shard's report comes back on parallel's standard output, in shard order.
if ! seq 0 $((shards - 1)) | parallel --quote --keep-order --halt now,fail=1 "${remote[@]}" \
    "$sim" --spins "$spins" --seed "$seed" --shard {} --json > "$out/shards.jsonl"; then
    echo "$me: a shard failed; nothing is merged" >&2
    exit 1
fi
i=0
while IFS= read -r line; do
    printf '%s\n' "$line" > "$out/shard-$i.json"
    i=$((i + 1))
done < "$out/shards.jsonl"
rm "$out/shards.jsonl"
[ "$i" -eq "$shards" ] || { echo "$me: $i reports for $shards shards" >&2; exit 1; }

files=()
for ((i = 0; i < shards; i++)); do files+=("$out/shard-$i.json"); done
exec "$sim" --merge "${files[@]}" "${merge_args[@]}"
