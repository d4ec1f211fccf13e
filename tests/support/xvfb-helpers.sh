# shellcheck shell=bash disable=SC2034
# The one way every real-window test and every tool script drives the program: a
# private Xvfb, a private D-Bus session bus, the program in a session of its own,
# its window found and its buttons clicked. Bash only; the caller sets -euo pipefail,
# sets `xw_name` (a prefix for messages) and calls `xw_init "$@"` first, with its
# own arguments. It gets a work directory $xw_work; the server, the program and
# everything the program started end, and the directory goes, when it exits.
#
# The environment stands for a desktop, which has a session bus: xw_init runs the
# script again under dbus-run-session (Debian package dbus-daemon).
# XW_SESSION_BUS=none instead runs with no session bus at all, as a bare X session.
#
# Waits poll for the state they wait for. The ceiling (XW_CEILING_S, 60 s) only
# catches a hung program; it is no claim about speed.

# The design's client area and the buttons' boxes (left top width height) in pixels
# at 96 dpi: the face design's twips / 15. Written only here; the window tests
# check them against the model.
xw_client_w=709
xw_client_h=666
xw_box_start="656 40 45 25"
xw_box_end="656 71 45 25"
xw_box_hp="656 102 45 25"
xw_box_reels="100 230 520 140"

xw_ceiling_s=${XW_CEILING_S:-60}
xw_poll_s=0.1
xw_scale=1 # QT_SCALE_FACTOR the program runs at, for where its buttons are drawn

xw_work= xw_xvfb= xw_pid= xw_win= xw_x= xw_y= xw_w= xw_h=

xw_init() { # the script's own arguments
    case ${XW_SESSION_BUS:-private} in
    private)
        command -v dbus-run-session >/dev/null ||
            { echo "${xw_name:-xvfb}: dbus-run-session missing (Debian dbus-daemon; tools/setup.sh)" >&2; exit 1; }
        XW_SESSION_BUS=inside exec dbus-run-session -- "$BASH" "$0" "$@"
        ;;
    inside | none) ;;
    *) echo "${xw_name:-xvfb}: XW_SESSION_BUS is private or none, not $XW_SESSION_BUS" >&2; exit 2 ;;
    esac
    xw_work=$(mktemp -d)
    trap xw_cleanup EXIT
    # So that a script stopped by a signal still ends what it started.
    trap 'exit 129' HUP
    trap 'exit 130' INT
    trap 'exit 143' TERM
    if [ "${XW_SESSION_BUS:-}" = none ]; then
        # No address, and no per-user bus socket where libdbus would look for one.
        unset DBUS_SESSION_BUS_ADDRESS
        mkdir -m 700 "$xw_work/runtime"
        export XDG_RUNTIME_DIR=$xw_work/runtime
    fi
}

xw_cleanup() {
    xw_end_program
    if [ -n "$xw_xvfb" ]; then
        kill "$xw_xvfb" 2>/dev/null || true
        wait "$xw_xvfb" 2>/dev/null || true
        xw_xvfb=
    fi
    [ -n "$xw_work" ] && rm -rf "$xw_work"
    return 0
}

# A private server on a display it picks itself (-displayfd), so runs side by side
# never share one; no window manager runs on it. Without -noreset the server resets
# whenever its last client leaves (each xdotool or import call), and a program that
# connects during the reset is refused and ends with "cannot open the display".
xw_start_xvfb() { # [WxH] [more Xvfb arguments]
    local tool
    for tool in Xvfb xdotool xwininfo; do
        command -v "$tool" >/dev/null ||
            { echo "${xw_name:-xvfb}: $tool missing (Debian xvfb, xdotool, x11-utils; tools/setup.sh)" >&2; exit 1; }
    done
    Xvfb -displayfd 3 -nolisten tcp -noreset -screen 0 "${1:-1280x1024}x24" "${@:2}" \
        3>"$xw_work/display" 2>"$xw_work/xvfb.log" &
    xw_xvfb=$!
    local deadline=$((SECONDS + xw_ceiling_s))
    until [ -s "$xw_work/display" ]; do
        kill -0 "$xw_xvfb" 2>/dev/null && [ "$SECONDS" -lt "$deadline" ] || {
            cat "$xw_work/xvfb.log" >&2
            xw_fail "Xvfb did not start"
        }
        sleep 0.05
    done
    export DISPLAY=:$(head -n 1 "$xw_work/display")
    unset WAYLAND_DISPLAY QT_QPA_PLATFORM
}

# Starts a command in a session of its own (it is not a group leader here, so
# setsid execs it in place and $xw_pid is the command), so that ending it ends
# whatever it forked too. Its stderr goes to $xw_work/stderr.
xw_spawn() { # command...
    setsid "$@" 2>>"$xw_work/stderr" &
    xw_pid=$!
}

# Starts the program (extra arguments go before it, e.g. settings through `env`),
# waits for its window and records where it is.
xw_start() { # command...
    xw_spawn "$@"
    xw_wait_window
}

# The processes of a session, from /proc (procps may be missing in a bare root).
xw_session_pids() { # sid
    local f stat fields
    for f in /proc/[0-9]*/stat; do
        read -r stat 2>/dev/null <"$f" || continue
        read -ra fields <<<"${stat##*) }" # state ppid pgrp session ...
        [ "${fields[3]}" = "$1" ] && { f=${f#/proc/}; echo "${f%/stat}"; }
    done
    return 0
}

# Ends the program and everything in its session, then reaps it.
xw_end_program() {
    [ -n "$xw_pid" ] || return 0
    kill -CONT -- "-$xw_pid" 2>/dev/null || true
    kill -TERM -- "-$xw_pid" 2>/dev/null || true
    for _ in $(seq 50); do
        [ -n "$(xw_session_pids "$xw_pid")" ] || break
        sleep 0.1
    done
    kill -KILL -- "-$xw_pid" 2>/dev/null || true
    wait "$xw_pid" 2>/dev/null || true
    xw_pid=
}

xw_alive() { [ -n "$xw_pid" ] && kill -0 "$xw_pid" 2>/dev/null; }

# Polls until the command succeeds; past the ceiling fails, saying what it waited for.
xw_until() { # what command...
    local what=$1 deadline=$((SECONDS + xw_ceiling_s))
    shift
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || xw_fail "$what: not within the ${xw_ceiling_s} s ceiling"
        sleep "$xw_poll_s"
    done
}

# Waits for a mapped window of that exact name (Sorayu) and records where it is. The
# program ending first fails at once.
xw_wait_window() { # [name]
    local name=${1:-Sorayu}
    xw_win=
    xw_until "a window named $name" xw_find_window "$name"
    xw_locate
}
xw_find_window() { # name
    xw_alive || xw_fail "the program ended before a window named $1 appeared"
    xw_win=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1) || true
    [ -n "$xw_win" ]
}

xw_locate() {
    local info
    info=$(xwininfo -id "$xw_win")
    xw_x=$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$info" | head -n 1)
    xw_y=$(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$info" | head -n 1)
    xw_w=$(sed -n 's/^ *Width: *//p' <<<"$info" | head -n 1)
    xw_h=$(sed -n 's/^ *Height: *//p' <<<"$info" | head -n 1)
}

xw_box() { # start | end | hp | reels: left top width height in design pixels
    case $1 in
    start) echo "$xw_box_start" ;;
    end) echo "$xw_box_end" ;;
    hp) echo "$xw_box_hp" ;;
    reels) echo "$xw_box_reels" ;;
    *) xw_fail "no box named $1" ;;
    esac
}

# A length in logical pixels in device pixels at $xw_scale, rounded: the shell's
# own arithmetic is whole numbers only, and a scale may be 1.5.
xw_px() { # logical
    awk -v v="$1" -v s="$xw_scale" 'BEGIN { printf "%d", v * s + 0.5 }'
}

# Clicks the middle of a button, where it is drawn at $xw_scale.
xw_click() { # start | end | hp
    local l t w h
    read -r l t w h <<<"$(xw_box "$1")"
    xdotool mousemove "$((xw_x + $(xw_px $((l + w / 2)))))" "$((xw_y + $(xw_px $((t + h / 2)))))" click 1
}

# Saves a piece of the client area (x y w h in window pixels) as $xw_work/NAME.png.
xw_shot() { # name x y w h
    import -window root -crop "$4x$5+$((xw_x + $2))+$((xw_y + $3))" +repage "$xw_work/$1.png"
}
xw_shot_box() { # name box: where it is drawn at $xw_scale
    local l t w h
    read -r l t w h <<<"$(xw_box "$2")"
    xw_shot "$1" "$(xw_px "$l")" "$(xw_px "$t")" "$(xw_px "$w")" "$(xw_px "$h")"
}

# How many pixels of two shots differ.
xw_differ() { # a b
    compare -metric AE "$xw_work/$1.png" "$xw_work/$2.png" null: 2>&1 >/dev/null | cut -d' ' -f1 || true
}

# Whether a box now looks different from an earlier shot of it.
xw_box_changed() { # earlier-shot box
    xw_shot_box _now "$2"
    [ "$(xw_differ "$1" _now)" != 0 ]
}
# Waits for a box to look different from an earlier shot of it.
xw_wait_change() { # what earlier-shot box
    xw_until "$1" xw_box_changed "$2" "$3"
}

# Whether the window has been painted: its Start button shows its caption, more
# colours than an unpainted window's one.
xw_painted() {
    xw_shot_box _painted start
    [ "$(identify -format %k "$xw_work/_painted.png")" -ge 3 ]
}
xw_wait_painted() { xw_until "the window painted" xw_painted; }

# Waits for the program to end, requires exit code 0 and that nothing it started is
# left running.
xw_expect_exit0() { # what
    local rc=0 left
    xw_until "$1: the program ending" xw_ended
    wait "$xw_pid" || rc=$?
    [ "$rc" = 0 ] || xw_fail "$1: the program exited with $rc"
    left=$(xw_session_pids "$xw_pid")
    [ -z "$left" ] || xw_fail "$1: the program ended, but left running: $(xw_describe $left)"
    xw_pid=
}
xw_ended() { ! xw_alive; }

# Fails when the program's messages hold a report of the sanitizers.
xw_expect_no_sanitizer_report() { # [what, before the message]
    local report
    report=$(grep -E 'ERROR: (Address|Leak)Sanitizer|runtime error:' "$xw_work/stderr" || true)
    [ -z "$report" ] || xw_fail "${1:+$1: }sanitizer report: $report"
}

# --- measuring, for the tools that time the program

# Where a preset's build puts its programs; the measuring tools default to release.
xw_bin_dir() { # [build folder of a preset]
    echo "${1:-build/release}/bin"
}

xw_now_ms() { echo $(($(date +%s%N) / 1000000)); }

# The CPU time each thread of a process has run, in ns, a "tid ns [name]" line a
# thread, from the scheduler's own account (/proc/PID/task/TID/schedstat). It is
# exact where /proc/PID/stat counts whole 10 ms ticks: a 1 % share over 20 s is
# only 20 ticks, so one tick more or less at either end moved a ratio by 10 %.
# With `names`, each line also has the thread's name.
xw_thread_ns() { # pid [names]
    local t ns name
    for t in /proc/"$1"/task/*; do
        read -r ns _ 2>/dev/null <"$t/schedstat" || continue
        if [ -n "${2:-}" ]; then
            read -r name 2>/dev/null <"$t/comm" || name=?
            echo "${t##*/} $ns $name"
        else
            echo "${t##*/} $ns"
        fi
    done
}
# The ns run between two xw_thread_ns snapshots: each thread's own gain. A thread
# started in between counts whole; one that ended in between counts nothing, which
# is right for the pool threads Qt retires once idle (they did nothing meanwhile),
# so the programs measured keep their working threads for as long as they run.
xw_ns_between() { # before after [name pattern (awk regex on the name)]
    awk -v want="${3:-}" 'NR == FNR { a[$1] = $2; next }
        want == "" || $3 ~ want { d += $2 - ($1 in a ? a[$1] : 0) }
        END { printf "%d\n", d }' <(echo "$1") <(echo "$2")
}

# CPU time of the program ($xw_pid) and the server over a stretch of wall time, as
# shares of one core. Judge the program's share against the floor measured in the
# same run (tools/measure-floor.sh), never on its own.
xw_cpu_begin() {
    xw_cpu_prog=$(xw_thread_ns "$xw_pid")
    xw_cpu_server=$(xw_thread_ns "$xw_xvfb")
    xw_cpu_t0=$(xw_now_ms)
}
# Prints, since xw_cpu_begin: program CPU s, wall s, program %, server %.
xw_cpu_end() {
    local d xd t1
    d=$(xw_ns_between "$xw_cpu_prog" "$(xw_thread_ns "$xw_pid")")
    xd=$(xw_ns_between "$xw_cpu_server" "$(xw_thread_ns "$xw_xvfb")")
    t1=$(xw_now_ms)
    awk -v d="$d" -v xd="$xd" -v ms=$((t1 - xw_cpu_t0)) 'BEGIN {
        s = ms / 1000
        printf "%.3f %.1f %.3f %.3f\n", d / 1e9, s, 100 * d / 1e9 / s, 100 * xd / 1e9 / s
    }'
}

xw_rss_kib() { # pid
    awk '$1 == "VmRSS:" {print $2}' "/proc/$1/status"
}
# The program's own memory, resident: its heap and anonymous mappings, without
# the shared memory it maps with the X server for the window's backing store
# (which Qt keeps at the largest size the window had, up to twice the size shown).
xw_rss_anon_kib() { # pid
    awk '$1 == "RssAnon:" {print $2}' "/proc/$1/status"
}
xw_rss_shmem_kib() { # pid
    awk '$1 == "RssShmem:" {print $2}' "/proc/$1/status"
}

# An empty directory to serve as PATH: no browser, no xdg-open.
xw_empty_path() {
    mkdir -p "$xw_work/nopath"
    echo "$xw_work/nopath"
}

# Closes the window the way a window manager's close button does.
xw_close_window() {
    python3 "$(dirname "${BASH_SOURCE[0]}")/x11-close-window.py" "$xw_win"
}

# pid, parent and name of processes, one a line.
xw_describe() { # pid...
    local p comm
    for p in "$@"; do
        read -r comm 2>/dev/null <"/proc/$p/comm" || comm='?'
        printf '%s (parent %s, %s); ' "$p" "$(awk '{print $4}' "/proc/$p/stat" 2>/dev/null)" "$comm"
    done
}

# A script that gives up says why: the program's messages, whether it still runs
# and where it is stuck, and what the screen showed (kept in a directory it names).
xw_fail() {
    echo "${xw_name:-xvfb}: $*" >&2
    if [ -n "$xw_work" ] && [ -s "$xw_work/stderr" ]; then
        tail -n 40 "$xw_work/stderr" | sed 's/^/  stderr: /' >&2
    fi
    if [ -n "$xw_pid" ]; then
        local pids p
        pids=$(xw_session_pids "$xw_pid")
        if [ -z "$pids" ]; then
            echo "  the program has ended" >&2
        else
            echo "  still running: $(xw_describe $pids)" >&2
            for p in $pids; do
                echo "  $p threads: $(cat /proc/"$p"/task/*/comm 2>/dev/null | sort | uniq -c | tr -s ' \n' ' ')" >&2
                if command -v gdb >/dev/null; then
                    timeout 60 gdb -p "$p" -batch -ex 'thread apply all bt 14' 2>/dev/null |
                        grep -E '^(Thread|#)' | sed 's/^/    /' | head -n 80 >&2 || true
                fi
            done
        fi
    fi
    if [ -n "$xw_xvfb" ] && kill -0 "$xw_xvfb" 2>/dev/null; then
        local keep
        keep=$(mktemp -d "${TMPDIR:-/tmp}/${xw_name:-xvfb}-failed.XXXXXX")
        import -window root "$keep/screen.png" 2>/dev/null || true
        cp "$xw_work/xvfb.log" "$keep/" 2>/dev/null || true
        [ -s "$xw_work/stderr" ] && cp "$xw_work/stderr" "$keep/"
        echo "  Xvfb on $DISPLAY; windows on the screen: $(xwininfo -root -children 2>/dev/null | grep -c '^ *0x' || true)," \
            "named Sorayu: $(xdotool search --name '^Sorayu$' 2>/dev/null | tr '\n' ' ')" >&2
        echo "  the screen as it was: $keep/screen.png" >&2
    fi
    exit 1
}
