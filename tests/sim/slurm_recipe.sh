#!/usr/bin/env bash
# slurm_recipe.sh SIM README, run in a cluster by slurm_cluster.sh: the README's
# Slurm recipe, run as the README writes it with only the array's size and the spins
# scaled down, merges to the report of `SIM --jobs` for the same seed and total;
# a shard that fails leaves the merge cancelled, and shards that repeat a seed are
# refused by the merge, which says so.
set -euo pipefail
sim=$1 readme=$2
me=slurm_recipe
. "$(dirname "${BASH_SOURCE[0]}")/slurm_jobs.sh"
fail() {
    echo "$me: $1" >&2
    exit 1
}
# The wall time is the one figure a merge and one process cannot share.
wall() { sed -e 's/"wall_ms": *[0-9]*, *//' -e '2s/,.*//'; }

# The recipe: the first sh block after the sentence that brings it in.
recipe=$(awk 'tolower($0) ~ /as a slurm job array/ { found = 1 } found && /^```sh$/ { inside = 1; next }
              inside && /^```$/ { exit } inside' "$readme")
[ -n "$recipe" ] || fail "$readme has no sh block after the words 'as a Slurm job array'"
# one PATTERN WHAT: the recipe's only match of PATTERN, or a failure naming WHAT.
one() {
    local found
    found=$(grep -o -E -e "$1" <<< "$recipe") || true
    [ -n "$found" ] && [ "$(wc -l <<< "$found")" -eq 1 ] ||
        fail "the README's Slurm recipe should hold one $2, it holds: ${found:-none}"
    printf '%s\n' "$found"
}
one '--array=0-[0-9]+' "--array=0-N" > /dev/null
one '--spins [0-9]+' "--spins N" > /dev/null
seed=$(one '--seed [0-9]+' "--seed S")
seed=${seed#--seed }
report=$(one '--output=[^ ]+' "--output=REPORT of the merge")
report=${report#--output=}
folder=${report%/*}

# study WHERE SHARDS SPINS [PATH]: the recipe, scaled, submitted from WHERE (with PATH
# before the simulator's folder), and waited for.
study() {
    local where=$1 shards=$2 spins=$3 path=${4:-}
    local scaled
    scaled=$(sed -E -e "s/--array=0-[0-9]+/--array=0-$((shards - 1))/" \
        -e "s/--spins [0-9]+/--spins $spins/" <<< "$recipe")
    mkdir -p "$where"
    (cd "$where" && PATH=$path${path:+:}$(dirname "$sim"):$PATH bash -e -c "$scaled") \
        > "$where.submit" 2>&1 || fail "the recipe did not submit its jobs from $where: $(cat "$where.submit")"
    wait_jobs "$me"
}

# The study: 8 shards of 20 000 spins, as --jobs 8 plays them.
study whole 8 20000
states=$(jobs_now | awk '$3 != "COMPLETED"')
[ -z "$states" ] ||
    fail "the study's jobs did not all complete: $states; $(cat whole/slurm-*.out "whole/$report" 2> /dev/null)"
[ -s "whole/$report" ] || fail "no report in $report"
"$sim" --spins $((8 * 20000)) --seed "$seed" --jobs 8 > one.txt
cmp -s <(wall < "whole/$report") <(wall < one.txt) ||
    fail "the merged study differs from --jobs 8: $(diff <(wall < "whole/$report") <(wall < one.txt) | head -20)"
echo "$me: 8 shards of 20000 spins, seed $seed, merged by the dependent job as --jobs 8 reports them"
merge_of() { jobs_now | awk '$2 == "-"' | tail -n 1; }
shards_of() { jobs_now | awk '$2 != "-"' | tail -n "$1"; }

# A shard whose node goes down: the merge is cancelled, never pending for ever.
mkdir flaky
cat > flaky/sorayu-sim << FLAKY
#!/bin/sh
case " \$* " in *" --shard 2 "*) echo "shard 2: the node went down" >&2; exit 3 ;; esac
exec "$sim" "\$@"
FLAKY
chmod +x flaky/sorayu-sim
study failing 4 1000 "$PWD/flaky"
read -r _ _ merge why _ <<< "$(merge_of)"
failed=$(shards_of 4 | awk '$3 != "COMPLETED" { printf "%sshard %s %s (exit code %s)", sep, $2, $3, $5; sep = ", " }')
[ "$failed" = "shard 2 FAILED (exit code 3:0)" ] || fail "a failing shard 2: Slurm says ${failed:-every shard completed}"
[ "$merge" = CANCELLED ] || fail "after $failed the merge is $merge ($why), not cancelled"
[ ! -s "failing/$report" ] || fail "after $failed the merge wrote $(cat "failing/$report")"
echo "$me: $failed, and the merge was cancelled ($why)"

# A shard left over from the first study under another name: its seed is played again.
mkdir -p "overlap/$folder"
cp "whole/$folder/shard-1.json" "overlap/$folder/shard-1 (copy).json"
study overlap 2 1000
read -r _ _ merge why code <<< "$(merge_of)"
[ "$(shards_of 2 | awk '$3 == "COMPLETED"' | wc -l)" -eq 2 ] || fail "the overlapping study's shards: $(shards_of 2)"
said=$(cat "overlap/$report" 2> /dev/null) || true
[ "$merge $code" = "FAILED 1:0" ] && [ "$(wc -l <<< "$said")" -eq 1 ] &&
    [[ "$said" == *"seed $((seed + 1)) was played in"* ]] && [[ "$said" == *"shard-1 (copy).json"* ]] ||
    fail "a seed played twice: the merge is $merge (exit code $code) and says: $said"
echo "$me: a seed played twice, refused: $said"
