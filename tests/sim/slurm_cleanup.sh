#!/usr/bin/env bash
# slurm_cleanup.sh CTEST CLUSTER: slurm_cluster.sh leaves nothing behind, however
# it ends. Killed by CTest's timeout, or by SIGKILL to its first process alone, in
# the middle of a job's step, its daemons, job and step are gone and so is its
# folder; a job still running when its check ends is cancelled; a process its check
# leaves behind is found and named; where it cannot run it says why in one line
# and fails.
set -euo pipefail
export LC_ALL=C
ctest=$1 cluster=$2
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
me=slurm_cleanup
dir=$(mktemp -d /tmp/sorayu-slurm-cleanup.XXXXXX)
chmod 755 "$dir"
trap 'rm -rf -- "$dir"' EXIT
fail() {
    echo "$me: $1" >&2
    exit 1
}

# CTest's timeout, for real: a test of a nested CTest whose timeout falls one second
# after the job's step runs.
mkdir "$dir/ctest"
cat > "$dir/ctest/CTestTestfile.cmake" << CMAKE
add_test(killed [==[$cluster]==] [==[$here/slurm_hang.sh]==] [==[$dir/stamp]==])
set_tests_properties(killed PROPERTIES TIMEOUT 300 TIMEOUT_AFTER_MATCH [==[1;cluster ready with a job running]==])
CMAKE
status=0
(cd "$dir/ctest" && "$ctest" --output-on-failure) > "$dir/ctest.out" 2>&1 || status=$?
[ "$status" -ne 0 ] && grep -q "Timeout" "$dir/ctest.out" && grep -q "cluster ready with a job running" "$dir/ctest.out" ||
    fail "the nested test was not ended by CTest's timeout with its job running: $(cat "$dir/ctest.out")"
# nothing_left STAMP WHEN: no process of the pid namespace STAMP names lives and its
# folder is gone, soon after WHEN.
nothing_left() {
    local ns folder deadline p left
    { read -r ns && read -r folder; } < "$1" || fail "$2: the cluster wrote no stamp"
    deadline=$((SECONDS + 60))
    while :; do
        left=
        for p in /proc/[0-9]*; do
            [ "$(readlink "$p/ns/pid" 2> /dev/null)" = "$ns" ] || continue
            left+="${p#/proc/} $(tr '\0' ' ' < "$p/cmdline" 2> /dev/null); "
        done
        [ -n "$left" ] || [ -e "$folder" ] || return 0
        [ "$SECONDS" -lt "$deadline" ] ||
            fail "60 s $2: ${left:-no process is left}; $folder $([ -e "$folder" ] && echo is still there || echo is gone)"
        sleep 0.1
    done
}
nothing_left "$dir/stamp" "after CTest's timeout killed the cluster"
echo "$me: killed by CTest's timeout while a job's step ran, nothing of the cluster is left"

# SIGKILL to the cluster's first process alone, as any other harness may send it.
"$cluster" "$here/slurm_hang.sh" "$dir/stamp2" > "$dir/hang.out" 2>&1 &
hang=$!
deadline=$((SECONDS + 120))
until grep -q "cluster ready with a job running" "$dir/hang.out"; do
    kill -0 "$hang" 2> /dev/null || fail "the cluster to be killed ended first: $(cat "$dir/hang.out")"
    [ "$SECONDS" -lt "$deadline" ] || fail "the cluster to be killed did not start its job: $(cat "$dir/hang.out")"
    sleep 0.1
done
kill -KILL "$hang"
wait "$hang" 2> /dev/null || true
nothing_left "$dir/stamp2" "after SIGKILL to the cluster's first process"
echo "$me: killed alone by SIGKILL while a job's step ran, nothing of the cluster is left"

# A job its check leaves running is cancelled before the daemons stop.
"$cluster" sbatch --quiet --wrap 'sleep 1000' 2> "$dir/err" || fail "a job left running: $(cat "$dir/err")"
# A process its check leaves behind is named, and the cluster fails.
status=0
"$cluster" bash -c 'sleep 1001 & exit 0' 2> "$dir/err" || status=$?
[ "$status" -eq 1 ] && grep -q "left running after the cluster stopped" "$dir/err" && grep -q "sleep 1001" "$dir/err" ||
    fail "a process left behind: exit $status, said: $(cat "$dir/err")"
echo "$me: a job left running is cancelled; a process left behind is named"

# Where Slurm cannot run (here: not as root), one line and a failure, never a skip.
mkdir -m 755 "$dir/bare"
cp "$cluster" "$dir/bare/slurm_cluster.sh"
status=0
setpriv --reuid=65534 --regid=65534 --clear-groups "$dir/bare/slurm_cluster.sh" true 2> "$dir/err" || status=$?
[ "$status" -eq 1 ] && [ "$(wc -l < "$dir/err")" -eq 1 ] &&
    grep -q "^slurm_cluster: cannot run a Slurm cluster here: " "$dir/err" ||
    fail "as nobody: exit $status, said: $(cat "$dir/err")"
echo "$me: where it cannot run: $(cat "$dir/err")"
