#!/bin/bash
# Started with no locale at all (no LANG, LC_ALL, LANGUAGE or LC_*, as a service, a
# cron job or a new container starts it), the program still names its windows
# right: WM_NAME, which window managers, task bars and xdotool read, and
# _NET_WM_NAME, of the face and of the data counter, under Xvfb. xprop reads them in
# C.UTF-8 whatever the caller's locale, so what it prints does not depend on it.
set -euo pipefail

sorayu=${1:?usage: titles_without_locale.sh path/to/sorayu}
xw_name=titles_without_locale
# shellcheck source=tests/support/xvfb-helpers.sh
. "$(dirname "$0")/../support/xvfb-helpers.sh"
xw_init "$@"
command -v xprop >/dev/null || xw_fail "xprop missing (Debian x11-utils; tools/setup.sh)"
xw_start_xvfb 1280x1024

no_locale=(-u LANG -u LC_ALL -u LANGUAGE)
for v in $(compgen -e); do
    [[ $v == LC_* ]] && no_locale+=(-u "$v")
done
xw_start env "${no_locale[@]}" "$sorayu"
face=$xw_win
# The program's environment as it started: no locale in it.
set_vars=$(tr '\0' '\n' <"/proc/$xw_pid/environ" | grep -E '^(LANG|LANGUAGE|LC_[A-Z_]+)=' || true)
[ -z "$set_vars" ] || xw_fail "the program was started with a locale: $set_vars"
xw_wait_painted

# Its windows by process, not by name: a wrong name must not hide one.
counter_window() {
    xw_alive || xw_fail "the program ended"
    counter=$(xdotool search --onlyvisible --pid "$xw_pid" 2>/dev/null | grep -vx "$face" | head -n 1) || true
    [ -n "$counter" ]
}
xdotool windowfocus --sync "$face" 2>/dev/null || true
xdotool key --clearmodifiers d
xw_until "D opening the data counter" counter_window

failed=0
expect_titles() { # window title
    local prop line
    for prop in WM_NAME _NET_WM_NAME; do
        line=$(LC_ALL=C.UTF-8 xprop -id "$1" "$prop")
        echo "$line"
        [[ $line == *" = \"$2\"" ]] || { echo "$xw_name: $prop of $1 is not \"$2\"" >&2; failed=1; }
    done
}
expect_titles "$face" Sorayu
expect_titles "$counter" データカウンター
[ "$failed" = 0 ] || xw_fail "window titles wrong without a locale"

xw_win=$face
xw_locate
xw_click end
xw_expect_exit0 "End"
xw_expect_no_sanitizer_report
echo "$xw_name: ok"
