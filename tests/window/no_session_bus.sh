#!/bin/bash
# The real program where no D-Bus session bus is named (a bare X session): it must
# not try to autolaunch one (a forked helper that may never reach its exec, and a
# window that never shows), so a dbus-launch on its PATH is never run. The window
# opens, plays, and End exits 0 leaving nothing running.
set -euo pipefail

sorayu=${1:?usage: no_session_bus.sh path/to/sorayu}
export XW_SESSION_BUS=none
xw_name=no_session_bus
# shellcheck source=tests/support/xvfb-helpers.sh
. "$(dirname "$0")/../support/xvfb-helpers.sh"
xw_init "$@"
xw_start_xvfb 1024x768

# The only program on its PATH records that it ran.
bin=$xw_work/bin
mkdir -p "$bin"
printf '#!/bin/sh\necho "dbus-launch $*" >>"%s"\nexit 1\n' "$xw_work/autolaunched" >"$bin/dbus-launch"
chmod +x "$bin/dbus-launch"

xw_start env PATH="$bin" "$(realpath "$sorayu")"
xw_wait_painted
xw_click start
xw_shot_box reels_a reels
xw_wait_change "the reels moving after Start" reels_a reels
xw_click end
xw_expect_exit0 "End"
[ ! -e "$xw_work/autolaunched" ] ||
    xw_fail "the program tried to autolaunch a session bus: $(cat "$xw_work/autolaunched")"
xw_expect_no_sanitizer_report
echo "no_session_bus: ok"
