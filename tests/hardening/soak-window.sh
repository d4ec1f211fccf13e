#!/bin/bash
# Soaks the real program on a private Xvfb: Start, then for MINUTES minutes click
# "H P" now and then (no browser and no xdg-open on its PATH, so nothing opens),
# resize the window, unmap and map it again (there is no window manager to
# minimise it), and sample its resident memory every few seconds. At the end End
# must close it with exit code 0, leaving nothing running. Fails if it crashed or if its
# memory grew by more than GROWTH_KIB (1 MiB) from the end of minute one to the
# end. Builds nothing.
#
# The memory judged is the program's own: resident anonymous memory (RssAnon),
# where its heap and every image it holds live. Resident memory as a whole also
# counts the pages of font files read in as new glyphs come up, and the shared
# memory Qt maps with the X server for the window's backing store, which Qt keeps
# at the largest size the window had while the window shown needs at least half
# of it: a resize to a large size late in the soak read as megabytes of growth
# (4 284 KiB in one run, with the heap flat).
#
#   tests/hardening/soak-window.sh [minutes] [path/to/sorayu]
#
# Memory is compared at the design size, so the window's own backing store is the
# same in both samples; SOAK_MEMORY_CHECK=0 leaves it out (sanitizer builds, which
# hold freed memory back on purpose). Needs Xvfb, xdotool, xwininfo.
#
# The program runs with glibc's allocator told to give freed memory back: one
# arena, large blocks always mapped on their own, the heap's top trimmed early.
# By default each painting and sound thread keeps an arena of its own, and the
# threshold for mapping large blocks rises after the first is freed, so images
# freed after a resize stay resident: a heap that stays flat from minute one
# (as heaptrack shows it) still read as megabytes of growth in minute two. With
# the allocator returning what is freed, resident memory follows live memory,
# and a leak stands out.
set -euo pipefail
export GLIBC_TUNABLES=${GLIBC_TUNABLES:-glibc.malloc.arena_max=1:glibc.malloc.mmap_threshold=131072:glibc.malloc.trim_threshold=131072}

minutes=${1:-30}
sorayu=${2:-build/release/bin/sorayu}
growth_kib=${GROWTH_KIB:-1024}
sample_s=5
xw_name=soak-window
# shellcheck source=tests/support/xvfb-helpers.sh
. "$(dirname "$0")/../support/xvfb-helpers.sh"

[ -x "$sorayu" ] || { echo "soak-window: $sorayu not built" >&2; exit 1; }
[ "$minutes" -ge 2 ] || { echo "soak-window: at least 2 minutes" >&2; exit 1; }
xw_init "$@"
xw_start_xvfb 1280x1024
xw_start env -u BROWSER PATH="$(xw_empty_path)" "$(realpath "$sorayu")"
xw_wait_painted
xw_click start
t0=$(date +%s)
end_at=$((t0 + minutes * 60))
RANDOM=${SEED:-$$}

# Memory at the design size: put the window back, let it repaint, then read.
design_rss() {
    xdotool windowsize "$xw_win" "$xw_client_w" "$xw_client_h"
    sleep 1
    xw_rss_anon_kib "$xw_pid"
}

baseline=
next_sample=$t0
actions=0 hp=0 resizes=0 unmaps=0
echo "t_s rss_anon_kib rss_kib rss_shmem_kib" >"$xw_work/rss"
while [ "$(date +%s)" -lt "$end_at" ]; do
    xw_alive || xw_fail "the program died after $(($(date +%s) - t0)) s"
    now=$(date +%s)
    if [ -z "$baseline" ] && [ "$now" -ge $((t0 + 60)) ]; then
        baseline=$(design_rss)
        echo "soak-window: after minute one: $baseline KiB"
    fi
    if [ "$now" -ge "$next_sample" ]; then
        echo "$((now - t0)) $(xw_rss_anon_kib "$xw_pid") $(xw_rss_kib "$xw_pid") $(xw_rss_shmem_kib "$xw_pid")" >>"$xw_work/rss"
        next_sample=$((now + sample_s))
    fi
    case $((RANDOM % 4)) in
    0 | 1)
        xw_click hp
        hp=$((hp + 1))
        ;;
    2)
        xdotool windowsize "$xw_win" $((xw_client_w + RANDOM % 400)) $((xw_client_h + RANDOM % 300))
        resizes=$((resizes + 1))
        ;;
    3)
        xdotool windowunmap "$xw_win"
        sleep 0.$((RANDOM % 10))
        xdotool windowmap "$xw_win"
        unmaps=$((unmaps + 1))
        ;;
    esac
    actions=$((actions + 1))
    # Between a quarter second and three seconds: some land in reaches and payouts.
    sleep "$((RANDOM % 3)).$((RANDOM % 10))"
done

xw_alive || xw_fail "the program died at the end"
final=$(design_rss)
start_rss=$(sed -n 2p "$xw_work/rss" | cut -d' ' -f2)
peak=$(tail -n +2 "$xw_work/rss" | cut -d' ' -f2 | sort -n | tail -n 1)
echo "soak-window: $minutes min, $actions actions ($hp H P, $resizes resizes, $unmaps unmaps)"
echo "soak-window: whole RSS at the end $(xw_rss_kib "$xw_pid") KiB, $(xw_rss_shmem_kib "$xw_pid") KiB of it shared with the X server"
echo "soak-window: anonymous RSS at start $start_rss KiB, after minute one $baseline KiB, at the end $final KiB, peak $peak KiB"
[ -n "${RSS_LOG:-}" ] && cp "$xw_work/rss" "$RSS_LOG"
xw_click end
xw_expect_exit0 "End"
xw_expect_no_sanitizer_report
[ "${SOAK_MEMORY_CHECK:-1}" = 0 ] || [ "$final" -le $((baseline + growth_kib)) ] ||
    xw_fail "memory grew by $((final - baseline)) KiB after minute one (limit $growth_kib)"
echo "soak-window: ok"
