#!/bin/bash
# The command line works with no display: --help and --version print to stdout and
# exit 0; a bad usage says so in one line on stderr and exits 2.
set -euo pipefail
sorayu=${1:?usage: command_line.sh path/to/sorayu}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# args | exit code | what stdout holds (grep -E) | lines on stderr
cases=(
    "--help|0|--mute|0"
    "--help|0|--zoom PERCENT|0"
    "--zoom 99|2|^$|1"
    "--volume 101|2|^$|1"
    "--zoom|2|^$|1"
    "--version|0|^sorayu [0-9]+\.[0-9]+\.[0-9]+$|0"
    "--mute --loud|2|^$|1"
    "extra|2|^$|1"
)
for c in "${cases[@]}"; do
    IFS='|' read -r args want_rc want_out want_err <<<"$c"
    rc=0
    # shellcheck disable=SC2086
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$sorayu" $args >"$work/out" 2>"$work/err" || rc=$?
    fail() { echo "command_line ($args): $*" >&2; sed 's/^/  stderr: /' "$work/err" >&2; exit 1; }
    [ "$rc" = "$want_rc" ] || fail "exit code $rc, not $want_rc"
    if [ "$want_out" = '^$' ]; then
        [ ! -s "$work/out" ] || fail "wrote to stdout: $(cat "$work/out")"
    else
        grep -qE -- "$want_out" "$work/out" || fail "stdout does not match $want_out: $(cat "$work/out")"
    fi
    [ "$(wc -l <"$work/err")" = "$want_err" ] || fail "$(wc -l <"$work/err") lines on stderr, not $want_err"
    echo "command_line ($args): ok"
done
