#!/bin/bash
# The volume, heard: the real program plays into a private PulseAudio server whose
# null sink is recorded. At 100 % the first spin's start and left stop have their own
# loudness; started with --volume 50 the start is half as loud (6 dB down, its RMS
# measured with sox), Ctrl+Up five times while it sounds brings the volume back to
# 100 %, and the next spin's start then sounds as loud as at 100 %, while the first
# start's sound played out whole, neither cut nor broken. The start's sound, 420 ms
# long, measures the same to four digits from run to run; the short stops do not.
set -euo pipefail

sorayu=${1:?usage: sound_volume.sh path/to/sorayu}
xw_name=sound_volume
here=$(dirname "$0")
# shellcheck source=tests/support/xvfb-helpers.sh
. "$here/../support/xvfb-helpers.sh"
# shellcheck source=tests/support/pulse-helpers.sh
. "$here/../support/pulse-helpers.sh"
xw_init "$@"
command -v sox >/dev/null || xw_fail "sox missing (tools/setup.sh)"
trap 'pa_stop; xw_cleanup' EXIT
xw_start_xvfb 1024x768
pa_start
segments="python3 $here/sound_segments.py"

# The RMS amplitude of a stretch of a recording, by sox.
rms() { # file start-ms end-ms
    sox -t raw -r 24000 -e signed-integer -b 16 -c 1 "$1" -n \
        trim "$(awk -v s="$2" 'BEGIN { printf "%.3f", s / 1000 }')" \
        "$(awk -v s="$2" -v e="$3" 'BEGIN { printf "%.3f", (e - s) / 1000 }')" stat 2>&1 |
        awk '/^RMS +amplitude/ { print $3 }'
}
# The first spin's first two sounds (the start, the left stop), "start end" each.
first_two() { # file
    $segments "$1" | head -n 2 | awk '{ print $1, $2 }'
}
# Both heard to their end. (Where each falls is sound_recording.sh's to check.)
first_two_heard() { # file
    [ "$($segments "$1" | head -n 2 | awk '$2 != "-"' | wc -l)" = 2 ]
}
# The start's sound, 420 ms long, heard whole: a change of volume cut nothing short.
expect_whole_start() { # what start end
    [ $(($3 - $2)) -ge 380 ] && [ $(($3 - $2)) -le 540 ] ||
        xw_fail "$1: the start's sound, 420 ms long, was heard for $(($3 - $2)) ms"
}
expect_ratio() { # what got reference wanted within-percent
    awk -v g="$2" -v r="$3" -v w="$4" -v p="$5" \
        'BEGIN { exit !(r > 0 && g / r > w * (1 - p / 100) && g / r < w * (1 + p / 100)) }' ||
        xw_fail "$1: RMS $2 against $3, a ratio of $(awk -v g="$2" -v r="$3" 'BEGIN { printf "%.3f", g / r }'), wanted $4"
}

# --- at 100 %
pa_record "$xw_work/full.raw"
xw_start "$(realpath "$sorayu")"
xw_wait_painted
xw_click start
xw_until "the first spin's start and left stop at 100 %" first_two_heard "$xw_work/full.raw"
pa_record_stop
xw_click end
xw_expect_exit0 "End at 100 %"
read -r -d '' full_spin_s full_spin_e full_left_s full_left_e < <(first_two "$xw_work/full.raw" | tr '\n' ' '; printf '\0') || true
full_spin=$(rms "$xw_work/full.raw" "$full_spin_s" "$full_spin_e")

# --- from 50 %, back to 100 % while the start sounds
pa_record "$xw_work/half.raw"
xw_start "$(realpath "$sorayu")" --volume 50
xw_wait_painted
xw_click start
start_heard() { [ -n "$($segments "$xw_work/half.raw")" ]; }
xw_until "the first spin's start at 50 %" start_heard
xdotool windowfocus --sync "$xw_win" key ctrl+Up ctrl+Up ctrl+Up ctrl+Up ctrl+Up
# The next spin's start: the next stretch as long as the start's sound, 3 s on.
next_start() { # file after-ms: "start end" of it
    $segments "$1" | awk -v after="$2" '$2 != "-" && $1 >= after && $2 - $1 >= 400 && $2 - $1 <= 440 { print $1, $2; exit }'
}
next_start_heard() { [ -n "$(next_start "$xw_work/half.raw" "$(($(first_two "$xw_work/half.raw" | head -n 1 | cut -d ' ' -f 1) + 3000))")" ]; }
xw_until "the next spin's start after Ctrl+Up" next_start_heard
pa_record_stop
xw_click end
xw_expect_exit0 "End after the volume changed"
xw_expect_no_sanitizer_report
read -r -d '' half_spin_s half_spin_e half_left_s half_left_e < <(first_two "$xw_work/half.raw" | tr '\n' ' '; printf '\0') || true
half_spin=$(rms "$xw_work/half.raw" "$half_spin_s" "$half_spin_e")
read -r next_s next_e <<<"$(next_start "$xw_work/half.raw" $((half_spin_s + 3000)))"
half_next=$(rms "$xw_work/half.raw" "$next_s" "$next_e")

echo "sound_volume: starts at (ms) $full_spin_s-$full_spin_e at 100 %, $half_spin_s-$half_spin_e at 50 %, the next $next_s-$next_e"
echo "sound_volume: start RMS $full_spin at 100 %, $half_spin at 50 %, the next spin's $half_next after Ctrl+Up"
expect_whole_start "at 100 %" "$full_spin_s" "$full_spin_e"
expect_whole_start "from 50 % to 100 % while it sounded" "$half_spin_s" "$half_spin_e"
expect_ratio "the start at 50 % against 100 %" "$half_spin" "$full_spin" 0.5 5
expect_ratio "the next spin's start after Ctrl+Up against 100 %" "$half_next" "$full_spin" 1.0 5
echo "sound_volume: ok"
