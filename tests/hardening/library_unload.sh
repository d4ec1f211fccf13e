#!/bin/bash
# The sanitizer build's program keeps every library it loads (keep_libraries.cpp),
# so a library's own block, unreachable once the library is unloaded, cannot fail a
# test, while a block the program loses still does. Shown on a planted library:
#   without the keeping, the planted block is reported, from an unknown module;
#   with it, nothing is reported;
#   with it, a block the probe itself loses is reported, by its function's name;
# and the program the window tests run has the keeping.
set -uo pipefail

bare=${1:?usage: library_unload.sh probe-without probe-with library sorayu}
kept=${2:?} library=${3:?} sorayu=${4:?}
failed=0
fail() { echo "library_unload: $*" >&2; failed=1; }
run() { # probe args...: its messages in $out, its exit status in $rc
    out=$("$@" 2>&1)
    rc=$?
}

run "$bare" "$library"
if [ "$rc" = 0 ] || ! grep -q 'ERROR: LeakSanitizer: detected memory leaks' <<<"$out" ||
    ! grep -q '(<unknown module>)' <<<"$out"; then
    fail "the planted block, its library unloaded, was not reported from an unknown module (exit $rc):"
    echo "$out" >&2
fi

run "$kept" "$library"
if [ "$rc" != 0 ] || grep -q 'Sanitizer' <<<"$out"; then
    fail "with every library kept, the planted block still failed the run (exit $rc):"
    echo "$out" >&2
fi

run "$kept" "$library" --leak-own
if [ "$rc" = 0 ] || ! grep -q 'leakOwnBlock' <<<"$out"; then
    fail "with every library kept, the probe's own lost block was not reported (exit $rc):"
    echo "$out" >&2
fi

# The program's own dlclose, in its table of dynamic symbols, is the one every
# library it loads calls.
if ! nm -D --defined-only "$sorayu" | grep -qw dlclose; then
    fail "$sorayu does not keep its libraries (no dlclose of its own)"
fi

[ "$failed" = 0 ] && echo "library_unload: ok"
exit "$failed"
