#!/usr/bin/env bash
# slurm_hang.sh STAMP, run in a cluster by slurm_cluster.sh: writes the cluster's pid
# namespace and folder to STAMP, starts a job with a step that sleeps for ever and
# says so when it runs, then hangs until it is killed.
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/slurm_jobs.sh"
printf '%s\n%s\n' "$(readlink /proc/self/ns/pid)" "$(dirname "$SLURM_CONF")" > "$1"
sbatch --quiet --wrap 'srun sleep 1000'
deadline=$((SECONDS + 120))
until [ "$(jobs_now | awk '{ print $3 }')" = RUNNING ] && pgrep -x sleep > /dev/null; do
    [ "$SECONDS" -lt "$deadline" ] || { echo "slurm_hang: the job did not start: $(jobs_now)" >&2; exit 1; }
    sleep 0.1
done
echo "cluster ready with a job running"
sleep 1000
