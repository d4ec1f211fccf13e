#!/usr/bin/env bash
# Runs one fuzz target from its kept corpus, as a developer does before a release:
#
#   tools/fuzz.sh TARGET [SECONDS]   fuzz for SECONDS (600 unless given) on one core
#   tools/fuzz.sh --minimise TARGET  fold what runs found into the kept corpus
#   tools/fuzz.sh --list             the targets
#
# It installs clang and libFuzzer if missing and builds the fuzz preset. A run
# reads fuzz/corpus/TARGET and writes the inputs it finds to build/fuzz/corpus/TARGET;
# an input that crashes the target, hangs it (-timeout) or blows up its memory
# (-rss_limit_mb) stops the run and is left in build/fuzz/findings/TARGET/. Mend
# the fault, then keep the input under fuzz/regressions/TARGET/, named for what it
# broke: the test suite replays it from then on. --minimise adds to the kept corpus
# the fewest found inputs that cover what it does not yet (-merge=1).
set -euo pipefail
cd "$(dirname "$0")/.."

usage() {
  echo "usage: tools/fuzz.sh TARGET [SECONDS] | --minimise TARGET | --list" >&2
  exit 2
}
targets() {
  ls fuzz/corpus
}

minimise=false
case "${1:-}" in
  --list) targets; exit 0 ;;
  --minimise) minimise=true; shift ;;
  ""|-*) usage ;;
esac
[ $# -ge 1 ] && [ $# -le 2 ] || usage
target=$1
seconds=${2:-600}
if [ ! -d "fuzz/corpus/$target" ]; then
  echo "fuzz.sh: no target '$target' (tools/fuzz.sh --list)" >&2
  exit 2
fi
case "$seconds" in ''|*[!0-9]*|0) usage ;; esac

./tools/setup.sh --fuzz
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)"

fuzzer=build/fuzz/bin/fuzz-$target
found=build/fuzz/corpus/$target
findings=build/fuzz/findings/$target
mkdir -p "$found" "$findings"
options=(-timeout=25 -rss_limit_mb=2048 -print_final_stats=1)
dict=fuzz/dictionaries/$target.dict
[ -f "$dict" ] && options+=(-dict="$dict")

if $minimise; then
  # Into the kept corpus, which keeps all it holds (the real inputs among them):
  # of what runs found, only what reaches code or states the kept inputs do not.
  kept=fuzz/corpus/$target
  "$fuzzer" "${options[@]}" -merge=1 "$kept" "$found"
  echo "fuzz.sh: $kept holds $(ls "$kept" | wc -l) inputs, $(du -sb "$kept" | cut -f1) bytes" >&2
  exit 0
fi

exec "$fuzzer" "${options[@]}" -max_total_time="$seconds" \
  -artifact_prefix="$findings/" "$found" "fuzz/corpus/$target"
