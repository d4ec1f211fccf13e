#!/bin/bash
# The real program with only one Japanese font directory (FONTCONFIG_FILE) and no
# browser nor xdg-open on its PATH: the window opens and plays, "H P" leaves play
# running, End exits 0.
set -euo pipefail
sorayu=${1:?usage: degraded_env.sh path/to/sorayu fonts.conf}
fonts_conf=${2:?usage: degraded_env.sh path/to/sorayu fonts.conf}
xw_name=degraded_env
. "$(dirname "$0")/../support/xvfb-helpers.sh"
xw_init
xw_start_xvfb 1024x768
xw_start env -u BROWSER FONTCONFIG_FILE="$fonts_conf" PATH="$(xw_empty_path)" \
    "$(realpath "$sorayu")"
sleep 0.3
xw_click start
sleep 2
xw_click hp
sleep 0.3
xw_alive || xw_fail "the program died after H P"
xw_reels a
sleep 1.5
xw_reels b
[ "$(xw_differ a b)" != 0 ] || xw_fail "the reels did not move after H P"
xw_click end
xw_expect_exit0 1 "End"
echo "degraded_env: ok"
