#!/usr/bin/env bash
# slurm_cluster.sh CHECK [ARG...]: starts a one-node Slurm cluster of its own,
# runs CHECK ARG... against it, stops the cluster and checks that no daemon, job or
# step is left. Exits with CHECK's status, or 1 when the cluster cannot start or
# leaves anything behind.
#
# The cluster lives in namespaces of its own: a network (the daemons listen on
# every address, so two clusters on one machine would fight over the ports), a
# host name, and a pid namespace whose first process is this script. When that
# process dies, however it dies (CTest's timeout kills with SIGKILL, which no trap
# sees), the kernel kills every process in the namespace: daemons, jobs and steps.
# A reaper outside removes the cluster's folder once the namespace is gone.
#
# CHECK runs in an empty folder of its own, with SLURM_CONF naming the cluster and
# the environment its jobs inherit.
set -euo pipefail
export LC_ALL=C PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin
unset SLURM_CONF TMPDIR
me=slurm_cluster

if [ "${1:-}" != --inside ]; then
    [ $# -ge 1 ] || { echo "usage: $me CHECK [ARG...]" >&2; exit 2; }
    # Where Slurm cannot run this fails, in one line: a test that skips proves nothing.
    cannot() {
        echo "$me: cannot run a Slurm cluster here: $1" >&2
        exit 1
    }
    [ "$(id -u)" -eq 0 ] || cannot "the daemons need root, this is uid $(id -u)"
    for tool in unshare setsid ip munged mungekey slurmctld slurmd sbatch scontrol sinfo scancel squeue; do
        command -v "$tool" > /dev/null || cannot "$tool is missing (tools/setup.sh installs it)"
    done
    why=$(unshare --net --uts --pid --fork --mount-proc true 2>&1) ||
        cannot "no namespaces of its own: ${why//$'\n'/ }"
    # Short and fixed: the munge socket's path must fit in 108 bytes.
    dir=$(mktemp -d /tmp/sorayu-slurm.XXXXXX)
    # munged refuses a socket folder that others cannot enter.
    chmod 755 "$dir"
    setsid -f sh -c 'tail --pid="$1" -s 0.2 -f /dev/null; rm -rf -- "$2"' reaper $$ "$dir" \
        < /dev/null > /dev/null 2>&1
    # --kill-child: the namespace's first process dies with this one.
    exec unshare --net --uts --pid --fork --kill-child --mount-proc -- \
        "$BASH" "${BASH_SOURCE[0]}" --inside "$dir" "$@"
fi

shift
dir=$1
shift
fail() {
    echo "$me: $1" >&2
    exit 1
}
# An address besides 127.0.0.1, which getaddrinfo's AI_ADDRCONFIG does not count: without
# one the daemons find no address family to listen on.
ip link set lo up
ip address add 127.0.0.2/8 dev lo
hostname n1

daemons=()
pids=()
# start NAME COMMAND...: a daemon in the foreground, its output in NAME.out.
start() {
    local name=$1
    shift
    "$@" > "$dir/$name.out" 2>&1 &
    daemons+=("$name")
    pids+=($!)
}
# Prints why when a daemon is gone: a port in use or a bad setting ends one at once.
daemons_alive() {
    local i
    for i in "${!pids[@]}"; do
        kill -0 "${pids[i]}" 2> /dev/null && continue
        echo "$me: ${daemons[i]} stopped; its last lines:" >&2
        tail -n 15 "$dir/${daemons[i]}.out" "$dir/${daemons[i]}.log" 2> /dev/null | sed 's/^/  /' >&2
        return 1
    done
}

# Processes of this namespace other than this one and the dead.
leftovers() {
    local p state args
    for p in /proc/[0-9]*; do
        p=${p#/proc/}
        [ "$p" != $$ ] && [ "$p" != "$BASHPID" ] || continue
        # The state follows the command's name, which may hold spaces, in parentheses.
        read -r state < "/proc/$p/stat" 2> /dev/null || continue
        state=${state##*) }
        [ "${state%% *}" != Z ] || continue
        args=$(tr '\0' ' ' < "/proc/$p/cmdline" 2> /dev/null) || continue
        echo "$p $args"
    done
}

# Jobs first: slurmd leaves running jobs behind when it stops.
stop_cluster() {
    local status=$? deadline left
    trap - EXIT
    if [ -n "${SLURM_CONF:-}" ] && [ "${#pids[@]}" -eq 3 ] && daemons_alive 2> /dev/null; then
        scancel --quiet --user=root 2> /dev/null || true
        deadline=$((SECONDS + 60))
        while [ -n "$(squeue -h -o %i 2> /dev/null)" ] || pgrep -x slurmstepd > /dev/null; do
            [ "$SECONDS" -lt "$deadline" ] || break
            sleep 0.1
        done
    fi
    for pid in "${pids[@]}"; do kill -TERM "$pid" 2> /dev/null || true; done
    deadline=$((SECONDS + 30))
    for pid in "${pids[@]}"; do
        while kill -0 "$pid" 2> /dev/null && [ "$SECONDS" -lt "$deadline" ]; do sleep 0.1; done
        kill -KILL "$pid" 2> /dev/null || true
        wait "$pid" 2> /dev/null || true
    done
    # A daemon's helpers end a moment after it does.
    deadline=$((SECONDS + 5))
    while left=$(leftovers) && [ -n "$left" ] && [ "$SECONDS" -lt "$deadline" ]; do sleep 0.1; done
    if [ -n "$left" ]; then
        echo "$me: left running after the cluster stopped:" >&2
        sed 's/^/  /' <<< "$left" >&2
        status=1
    fi
    cd /
    rm -rf -- "$dir"
    exit "$status"
}
trap stop_cluster EXIT
trap 'exit 143' TERM
trap 'exit 130' INT
trap 'exit 129' HUP

mkdir "$dir/state" "$dir/spool" "$dir/check"
mungekey --create --keyfile="$dir/munge.key" > /dev/null
start munged munged --foreground --force --socket="$dir/munge.socket" --key-file="$dir/munge.key" \
    --pid-file="$dir/munged.pid" --seed-file="$dir/munged.seed" --log-file="$dir/munged.log"

cpus=$(nproc --all)
cat > "$dir/slurm.conf" << CONF
ClusterName=sorayu
SlurmctldHost=n1(127.0.0.1)
SlurmctldPort=6817
SlurmdPort=6818
SlurmUser=root
SlurmdUser=root
AuthType=auth/munge
AuthInfo=socket=$dir/munge.socket
CredType=cred/munge
StateSaveLocation=$dir/state
SlurmdSpoolDir=$dir/spool
SlurmctldPidFile=$dir/slurmctld.pid
SlurmdPidFile=$dir/slurmd.pid
SlurmctldLogFile=$dir/slurmctld.log
SlurmdLogFile=$dir/slurmd.log
ProctrackType=proctrack/linuxproc
TaskPlugin=task/none
SelectType=select/cons_tres
SelectTypeParameters=CR_Core
AccountingStorageType=accounting_storage/none
JobCompType=jobcomp/none
JobAcctGatherType=jobacct_gather/none
MpiDefault=none
ReturnToService=2
KillWait=2
MailProg=/bin/true
SchedulerParameters=batch_sched_delay=0
NodeName=n1 NodeAddr=127.0.0.1 CPUs=$cpus State=UNKNOWN
PartitionName=main Nodes=n1 Default=YES MaxTime=INFINITE State=UP
CONF

deadline=$((SECONDS + 60))
until [ -S "$dir/munge.socket" ]; do
    daemons_alive || exit 1
    [ "$SECONDS" -lt "$deadline" ] || fail "munged made no socket in 60 s"
    sleep 0.05
done
export SLURM_CONF=$dir/slurm.conf
start slurmctld slurmctld -D -i -f "$SLURM_CONF"
start slurmd slurmd -D -N n1 -f "$SLURM_CONF"
until [ "$(sinfo -h -N -o %t 2> /dev/null)" = idle ]; do
    daemons_alive || exit 1
    [ "$SECONDS" -lt "$deadline" ] ||
        fail "the node is not idle after 60 s: $(sinfo -h -N -o '%t %E' 2>&1 | tr '\n' ' ')"
    sleep 0.05
done

cd "$dir/check"
status=0
"$@" || status=$?
exit "$status"
