# shellcheck shell=bash
# The cluster's jobs as its controller tells them, for the checks slurm_cluster.sh
# runs (sourced). Without accounting, scontrol is the record: it keeps an ended job
# for minutes.

# jobs_now: a line for each job or array task, "JOB TASK STATE REASON EXIT"; JOB is
# the array's for its tasks, TASK is - outside an array and a range for tasks not
# started. The first of each key counts: folders, which may hold anything, come later.
jobs_now() {
    scontrol -o show job 2> /dev/null | awk '{
        delete v
        for (i = 1; i <= NF; i++) {
            k = $i; sub(/=.*/, "", k)
            if (k != $i && !(k in v)) { x = $i; sub(/^[^=]*=/, "", x); v[k] = x }
        }
        if (!("JobState" in v)) next
        print ("ArrayJobId" in v ? v["ArrayJobId"] : v["JobId"]), ("ArrayTaskId" in v ? v["ArrayTaskId"] : "-"),
              v["JobState"], v["Reason"], v["ExitCode"]
    }' | sort -n -k1,1 -k2,2
}

# wait_jobs WHO: until every job has ended or waits for a dependency that can never
# be met (where a cluster does not cancel such jobs, they wait for ever). The ceiling
# only catches a hang, and then WHO says so with the jobs' states.
wait_jobs() {
    local deadline=$((SECONDS + 300))
    while jobs_now | awk '$3 !~ /^(COMPLETED|FAILED|CANCELLED|TIMEOUT|NODE_FAIL|OUT_OF_MEMORY|BOOT_FAIL|DEADLINE|PREEMPTED)$/ &&
                          !($3 == "PENDING" && $4 == "DependencyNeverSatisfied") { busy = 1 } END { exit !busy }'; do
        if [ "$SECONDS" -ge "$deadline" ]; then
            echo "$1: jobs still not ended after 300 s:" >&2
            jobs_now | sed 's/^/  /' >&2
            exit 1
        fi
        sleep 0.2
    done
}
