#!/usr/bin/env bash
# Plays a sorayu-sim study as shards, through GNU parallel on this machine or on
# the hosts of an --sshloginfile, or as a Slurm job array with a dependent merge;
# keeps each shard's JSON report and merges them. Shard i plays seed S+i, so the
# merge equals `sorayu-sim --jobs J --seed S` with the same spins per run.
set -euo pipefail
# Started without PATH in its environment (env -i), bash still has one; GNU parallel
# and Slurm's jobs need it exported: parallel finds no program to measure the longest
# command line with and refuses every command.
export PATH

me=sorayu-sim-scale-out
usage() {
    cat <<'USAGE'
usage: sorayu-sim-scale-out --shards J --spins N --seed S [--out DIR] [--sshloginfile FILE]
                            [--sim PROGRAM] [--json] [--plots DIR]
       sorayu-sim-scale-out --slurm [--wait] --shards J --spins N --seed S [--out DIR]
                            [--sim PROGRAM] [--json] [--plots DIR]
       sorayu-sim-scale-out --help

  --shards J          J shards, seeds S, S+1, ..., S+J-1
  --spins N           spins of each shard
  --seed S            the study's seed
  --out DIR           keep the shards there as shard-I.json (default: a new folder
                      in the temporary directory, or with --slurm in the current
                      one, named on standard error)
  --sshloginfile FILE run the shards on these hosts (GNU parallel's file of ssh logins);
                      each needs sorayu-sim at the same path, or give --sim sorayu-sim
  --slurm             submit the shards as a Slurm job array and the merge as a job
                      that waits for them; print where the report will be
  --wait              with --slurm: wait for the merge and print the report
  --sim PROGRAM       the simulator (default: the sorayu-sim beside this script, or on PATH)
  --json, --plots DIR passed to the merge: the report of all shards as one run
USAGE
}
bad() {
    echo "$me: $1 (see $me --help)" >&2
    exit 2
}

shards="" spins="" seed="" out="" logins="" sim="" merge_args=() slurm=0 wait=0 json=0 plots=""
while [ $# -gt 0 ]; do
    case "$1" in
        --help | -h) usage; exit 0 ;;
        --json) json=1; shift; continue ;;
        --slurm) slurm=1; shift; continue ;;
        --wait) wait=1; shift; continue ;;
    esac
    [ $# -ge 2 ] && [ -n "$2" ] && [[ "$2" != --* ]] || bad "$1 needs a value"
    case "$1" in
        --shards) shards=$2 ;;
        --spins) spins=$2 ;;
        --seed) seed=$2 ;;
        --out) out=$2 ;;
        --sshloginfile) logins=$2 ;;
        --sim) sim=$2 ;;
        --plots) plots=$2 ;;
        *) bad "unknown option '$1'" ;;
    esac
    shift 2
done
[[ "$shards" =~ ^[1-9][0-9]{0,8}$ ]] || bad "--shards wants a whole number from 1, not '$shards'"
[ -n "$spins" ] || bad "--spins needs a value"
[ -n "$seed" ] || bad "--seed needs a value: shard i of a study plays seed S+i"
if [ "$slurm" -eq 1 ]; then
    [ -z "$logins" ] || bad "--sshloginfile and --slurm are two ways to run the shards: choose one"
else
    [ "$wait" -eq 0 ] || bad "--wait is for --slurm: without it the study is waited for anyway"
fi
needs() {
    command -v "$1" > /dev/null || { echo "$me: needs $1 ($2)" >&2; exit 1; }
}
if [ "$slurm" -eq 1 ]; then
    needs sbatch "Slurm's client commands, Debian package slurm-client"
    needs scontrol "Slurm's client commands, Debian package slurm-client"
else
    needs parallel "GNU parallel, Debian package parallel"
fi
if [ -z "$sim" ]; then
    here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
    if [ -x "$here/sorayu-sim" ]; then sim=$here/sorayu-sim; else sim=sorayu-sim; fi
fi
# Bad values of --spins and --seed are the simulator's to name, before any shard runs.
"$sim" --spins "$spins" --seed "$seed" --shard 0 --help > /dev/null ||
    { echo "$me: cannot run $sim" >&2; exit 1; }
if [ -z "$out" ]; then
    # A Slurm job writes where its node sees: the current folder, not this host's /tmp.
    if [ "$slurm" -eq 1 ]; then
        out=$(mktemp -d "$PWD/sorayu-study.XXXXXX")
    else
        out=$(mktemp -d "${TMPDIR:-/tmp}/sorayu-study.XXXXXX")
    fi
    echo "$me: shards in $out" >&2
fi
mkdir -p -- "$out"
[ "$json" -eq 0 ] || merge_args+=(--json)
if [ -n "$plots" ]; then
    # The merge job runs in the shards' folder.
    [ "$slurm" -eq 0 ] || plots=$(realpath -m -- "$plots")
    merge_args+=(--plots "$plots")
fi

if [ "$slurm" -eq 1 ]; then
    out=$(cd -- "$out" && pwd)
    # Slurm reads % and \ in the name of a job's log as patterns; %% is a plain %.
    case "$out" in
        *\\* | *$'\n'*) bad "--out: Slurm cannot name a log in a folder whose name holds a backslash or a newline" ;;
    esac
    logs=${out//%/%%}
    if [ "$json" -eq 1 ]; then report=$out/report.json; else report=$out/report.txt; fi
    rm -f -- "$report" "$out/merge.log"
    # The jobs get their values as arguments, never as text of a script.
    cat > "$out/shard.sbatch" <<'SHARD'
#!/bin/sh
# One shard of a sorayu-sim study: shard.sbatch SIM SPINS SEED, the array index the shard.
exec "$1" --spins "$2" --seed "$3" --shard "$SLURM_ARRAY_TASK_ID" --json \
    > "shard-$SLURM_ARRAY_TASK_ID.json"
SHARD
    cat > "$out/merge.sbatch" <<'MERGE'
#!/bin/sh
# The merge of a study's shards: merge.sbatch SIM SHARDS REPORT [MERGE OPTION...].
sim=$1 shards=$2 report=$3
shift 3
i=0
while [ "$i" -lt "$shards" ]; do
    set -- "$@" "shard-$i.json"
    i=$((i + 1))
done
exec "$sim" --merge "$@" > "$report"
MERGE
    array=$(sbatch --parsable --job-name=sorayu-shard --array="0-$((shards - 1))" --chdir="$out" \
        --output="$logs/shard-%a.log" "$out/shard.sbatch" "$sim" "$spins" "$seed")
    array=${array%%;*}
    # Cancelled when a shard fails, whatever the cluster's default: never pending for ever.
    if ! merge=$(sbatch --parsable --job-name=sorayu-merge --dependency="afterok:$array" \
        --kill-on-invalid-dep=yes --chdir="$out" --output="$logs/merge.log" \
        "$out/merge.sbatch" "$sim" "$shards" "$report" "${merge_args[@]}"); then
        scancel "$array" 2> /dev/null || true
        echo "$me: the merge was not submitted, so the shards (job $array) are cancelled" >&2
        exit 1
    fi
    merge=${merge%%;*}
    echo "$me: shards in job $array, the merge in job $merge after them" >&2
    if [ "$wait" -eq 0 ]; then
        printf '%s\n' "$report"
        exit 0
    fi
    trap 'echo "$me: stopped waiting; jobs $array and $merge go on, the report will be $report" >&2; exit 130' INT TERM
    # state JOB: "TASK STATE REASON EXIT" for the job, a line for each array task (TASK
    # is - outside an array, a range for tasks not started). The first of each key
    # counts: the folders, which may hold anything, come after them.
    state() {
        scontrol -o show job "$1" 2> /dev/null | awk '{
            delete v
            for (i = 1; i <= NF; i++) {
                k = $i; sub(/=.*/, "", k)
                if (k != $i && !(k in v)) { x = $i; sub(/^[^=]*=/, "", x); v[k] = x }
            }
            if ("JobState" in v)
                print ("ArrayTaskId" in v ? v["ArrayTaskId"] : "-"), v["JobState"], v["Reason"], v["ExitCode"]
        }'
    }
    final='^(COMPLETED|FAILED|CANCELLED|TIMEOUT|NODE_FAIL|OUT_OF_MEMORY|BOOT_FAIL|DEADLINE|PREEMPTED)$'
    pause=0.2
    while :; do
        read -r _ merged why _ <<< "$(state "$merge")" || true
        [ -n "$merged" ] || { echo "$me: Slurm no longer knows job $merge; the report would be $report" >&2; exit 1; }
        [[ ! "$merged" =~ $final ]] || break
        if [ "$merged" = PENDING ] && [ "$why" = DependencyNeverSatisfied ]; then
            scancel "$merge" 2> /dev/null || true
            break
        fi
        sleep "$pause"
        # A long study is asked about seldom.
        pause=$(awk -v p="$pause" 'BEGIN { p *= 2; print (p > 10 ? 10 : p) }')
    done
    [ "$merged" != COMPLETED ] || exec cat -- "$report"
    failed=$(state "$array" | awk -v final="$final" -v out="$out" '$2 != "COMPLETED" && $2 ~ final {
        printf "%s%s (%s, exit code %s, log %s/shard-%s.log)", sep, $1, $2, $4, out, $1; sep = ", " }')
    if [ -n "$failed" ]; then
        # As with GNU parallel: the study is lost, so its other shards stop.
        scancel "$array" 2> /dev/null || true
        echo "$me: a shard failed, nothing is merged: shard $failed" >&2
    else
        echo "$me: the merge failed ($merged, $why), as its log $out/merge.log says:" >&2
        cat -- "$out/merge.log" >&2 2> /dev/null || true
    fi
    exit 1
fi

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
