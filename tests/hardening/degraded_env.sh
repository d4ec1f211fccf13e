#!/bin/bash
# The real program with only one Japanese font directory (FONTCONFIG_FILE) and no
# browser nor xdg-open on its PATH: the window opens and plays, "H P" leaves play
# running, End exits 0.
set -euo pipefail
sorayu=${1:?usage: degraded_env.sh path/to/sorayu fonts.conf}
fonts_conf=${2:?usage: degraded_env.sh path/to/sorayu fonts.conf}
xw_name=degraded_env
# shellcheck source=tests/support/xvfb-helpers.sh
. "$(dirname "$0")/../support/xvfb-helpers.sh"
xw_init "$@"
xw_start_xvfb 1024x768
xw_start env -u BROWSER FONTCONFIG_FILE="$fonts_conf" PATH="$(xw_empty_path)" \
    "$(realpath "$sorayu")"
xw_wait_painted
xw_click start
xw_shot_box a reels
xw_wait_change "the reels moving after Start" a reels
xw_click hp
xw_shot_box b reels
xw_wait_change "the reels moving after H P" b reels
xw_click end
xw_expect_exit0 "End"
echo "degraded_env: ok"
