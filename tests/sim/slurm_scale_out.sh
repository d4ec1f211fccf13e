#!/usr/bin/env bash
# slurm_scale_out.sh SIM SCRIPT, run in a cluster by slurm_cluster.sh: a study
# submitted by `SCRIPT --slurm` merges to the report of `SIM --jobs` for the same
# seed and total, waited for (--wait) or not; a failed shard is named and nothing is
# merged; the merge's own refusal reaches the user; bad usage is one line.
set -euo pipefail
sim=$1 script=$2
me=slurm_scale_out
. "$(dirname "${BASH_SOURCE[0]}")/slurm_jobs.sh"
fail() {
    echo "$me: $1" >&2
    exit 1
}
wall() { sed -e 's/"wall_ms": *[0-9]*, *//' -e '2s/,.*//'; }

# Names the shell or Slurm would read as code or patterns, to show that none is.
mkdir "bin dir"
ln -s "$sim" "bin dir/sorayu-sim"
sim_here="$PWD/bin dir/sorayu-sim"
out="$PWD/a study's 100% \$(touch pwned) %j"

# Waited for: the report on standard output, kept beside the shards.
"$script" --slurm --wait --shards 3 --spins 1500 --seed 11 --sim "$sim_here" --out "$out" --json \
    > merged.json 2> err || fail "--slurm --wait failed: $(cat err)"
"$sim" --spins 4500 --seed 11 --jobs 3 --json > one.json
cmp -s <(wall < merged.json) <(wall < one.json) || fail "--slurm --wait --json differs from --jobs 3"
cmp -s merged.json "$out/report.json" || fail "the report kept in $out is not the one printed"
for i in 0 1 2; do [ -s "$out/shard-$i.json" ] || fail "no shard-$i.json kept in $out"; done
grep -q "shards in job [0-9]*, the merge in job [0-9]* after them" err || fail "the jobs are not named: $(cat err)"
[ ! -e pwned ] && [ ! -e "$out/pwned" ] || fail "a folder's name was run as code"
echo "$me: --slurm --wait: 3 shards merged as --jobs 3 reports them, in '$out'"

# Not waited for: where the report will be, alone on standard output; the shards'
# folder is a new one in the current folder, which the nodes share.
where=$("$script" --slurm --shards 2 --spins 1500 --seed 11 --sim "$sim_here" 2> err) ||
    fail "--slurm failed: $(cat err)"
[[ "$where" == "$PWD"/sorayu-study.*/report.txt ]] || fail "--slurm printed '$where', not where the report will be"
wait_jobs "$me"
"$sim" --spins 3000 --seed 11 --jobs 2 > one.txt
[ -s "$where" ] && cmp -s <(wall < "$where") <(wall < one.txt) ||
    fail "the report in $where is not --jobs 2's: $(head -3 "$where" 2> /dev/null)"
echo "$me: --slurm: the report in $where, as --jobs 2 reports it"

# A shard that fails: it is named with its log, nothing is merged, nothing is left.
cat > flaky << FLAKY
#!/bin/sh
case " \$* " in *" --shard 1 "*) echo "the node went down" >&2; exit 3 ;; esac
exec "$sim" "\$@"
FLAKY
chmod +x flaky
status=0
"$script" --slurm --wait --shards 3 --spins 1500 --seed 11 --sim "$PWD/flaky" --out failing \
    > out 2> err || status=$?
said=$(grep -v "shards in job" err) || true
[ "$status" -eq 1 ] && [ ! -s out ] && [ "$(wc -l <<< "$said")" -eq 1 ] &&
    [[ "$said" == *"a shard failed, nothing is merged: shard 1 (FAILED, exit code 3:0, log $PWD/failing/shard-1.log)"* ]] ||
    fail "a failing shard 1: exit $status, said: $said"
grep -q "the node went down" failing/shard-1.log || fail "shard 1's log does not hold its error"
wait_jobs "$me"
echo "$me: a failing shard: $said"

# The merge's own refusal, here a report it cannot write, is passed on.
touch file
status=0
"$script" --slurm --wait --shards 2 --spins 500 --seed 11 --sim "$sim" --out refused --plots file/plots \
    > out 2> err || status=$?
[ "$status" -eq 1 ] && [ ! -s out ] && grep -q "the merge failed (FAILED, NonZeroExitCode)" err &&
    grep -q "^sorayu-sim: .*file/plots" err || fail "a merge that cannot write: exit $status, said: $(cat err)"
echo "$me: a merge that fails: $(tail -n 1 err)"

# Bad usage: one line and exit 2, before anything is submitted.
before=$(jobs_now | wc -l)
while IFS='|' read -r says args; do
    eval "set -- $args"
    status=0
    "$script" "$@" --shards 2 --spins 10 --seed 1 --sim "$sim" 2> err > out || status=$?
    [ "$status" -eq 2 ] && [ "$(wc -l < err)" -eq 1 ] && grep -q -- "$says" err ||
        fail "$args: exit $status, said: $(cat err)"
done << 'CASES'
--wait is for --slurm|--wait
two ways to run the shards|--slurm --sshloginfile hosts
a backslash or a newline|--slurm --out 'back\slash'
CASES
[ "$(jobs_now | wc -l)" -eq "$before" ] || fail "a bad usage submitted jobs"
