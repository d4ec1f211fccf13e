#!/usr/bin/env bash
# scale_out.sh SIM SCRIPT: a study of two shards through GNU parallel on this
# machine, merged, equals one process playing both runs.
set -euo pipefail
sim=$1 script=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() {
    echo "scale_out: $1" >&2
    exit 1
}
wall() { sed -e 's/"wall_ms": *[0-9]*, *//' -e '2s/,.*//'; }

"$script" --shards 2 --spins 1500 --seed 11 --sim "$sim" --out "$dir/study" --json \
    > "$dir/merged.json" 2> "$dir/err" || fail "the study failed: $(cat "$dir/err")"
"$sim" --spins 3000 --seed 11 --jobs 2 --json > "$dir/one.json"
[ -s "$dir/study/shard-0.json" ] && [ -s "$dir/study/shard-1.json" ] || fail "no shard files kept"
cmp <(wall < "$dir/merged.json") <(wall < "$dir/one.json") ||
    fail "the merged study differs from --jobs 2"
"$script" --shards 2 --spins 1500 --seed 11 --sim "$sim" --out "$dir/text" > "$dir/merged.txt"
"$sim" --spins 3000 --seed 11 --jobs 2 > "$dir/one.txt"
cmp <(wall < "$dir/merged.txt") <(wall < "$dir/one.txt") ||
    fail "the merged text report differs from --jobs 2"

# Bad usage: one line, exit 2; a shard that fails merges nothing.
status=0
"$script" --shards 0 --spins 10 --seed 1 --sim "$sim" 2> "$dir/err" || status=$?
[ "$status" -eq 2 ] && [ "$(wc -l < "$dir/err")" -eq 1 ] && grep -q -- "--shards" "$dir/err" ||
    fail "--shards 0: exit $status, $(cat "$dir/err")"
# A simulator whose second shard fails, as a host going down would.
cat > "$dir/flaky" <<FLAKY
#!/bin/sh
case " \$* " in *" --shard 1 "*) exit 3 ;; esac
exec "$sim" "\$@"
FLAKY
chmod +x "$dir/flaky"
status=0
"$script" --shards 2 --spins 10 --seed 1 --sim "$dir/flaky" --out "$dir/bad" > "$dir/out" \
    2> "$dir/err" || status=$?
[ "$status" -eq 1 ] && [ ! -s "$dir/out" ] && grep -q "a shard failed" "$dir/err" ||
    fail "a failing shard: exit $status, $(cat "$dir/err")"
echo "scale_out: ok"
