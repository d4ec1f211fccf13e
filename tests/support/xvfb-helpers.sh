# Helpers for driving the real program on a private Xvfb, sourced by the soak
# scripts and the hardening tests. Bash only; the caller sets -euo pipefail.
#
# The caller sets `xw_name` (a prefix for messages) and calls xw_init first; it
# gets a work directory $xw_work, removed at exit with the server and the program.

xw_work= xw_xvfb= xw_pid= xw_win= xw_x= xw_y=

xw_init() {
    xw_work=$(mktemp -d)
    trap xw_cleanup EXIT
}

xw_cleanup() {
    if [ -n "$xw_pid" ] && kill -0 "$xw_pid" 2>/dev/null; then
        kill -CONT "$xw_pid" 2>/dev/null || true
        kill "$xw_pid" 2>/dev/null || true
        wait "$xw_pid" 2>/dev/null || true
    fi
    if [ -n "$xw_xvfb" ]; then
        kill "$xw_xvfb" 2>/dev/null || true
        wait "$xw_xvfb" 2>/dev/null || true
    fi
    [ -n "$xw_work" ] && rm -rf "$xw_work"
    return 0
}

xw_fail() {
    echo "${xw_name:-xvfb}: $*" >&2
    if [ -n "$xw_work" ] && [ -s "$xw_work/stderr" ]; then
        tail -n 40 "$xw_work/stderr" | sed 's/^/  sorayu: /' >&2
    fi
    exit 1
}

# A private server on a display it picks itself (-displayfd), so runs side by side
# never share one; no window manager runs on it.
xw_start_xvfb() { # [WxH] [more Xvfb arguments]
    Xvfb -displayfd 3 -nolisten tcp -screen 0 "${1:-1280x1024}x24" "${@:2}" \
        3>"$xw_work/display" 2>"$xw_work/xvfb.log" &
    xw_xvfb=$!
    for _ in $(seq 200); do
        [ -s "$xw_work/display" ] && break
        kill -0 "$xw_xvfb" 2>/dev/null || break
        sleep 0.05
    done
    [ -s "$xw_work/display" ] || { cat "$xw_work/xvfb.log" >&2; xw_fail "Xvfb did not start"; }
    export DISPLAY=:$(head -n 1 "$xw_work/display")
    unset WAYLAND_DISPLAY QT_QPA_PLATFORM
}

# Starts the program in the background (extra arguments go before it, e.g. env
# settings through `env`), waits for its window and records where it is.
xw_start() { # command...
    "$@" 2>"$xw_work/stderr" &
    xw_pid=$!
    xw_win=$(timeout 20 xdotool search --sync --onlyvisible --name '^Sorayu$' | head -n 1) ||
        xw_fail "no window named Sorayu appeared"
    [ -n "$xw_win" ] || xw_fail "no window named Sorayu appeared"
    xw_locate
}

xw_locate() {
    local info
    info=$(xwininfo -id "$xw_win")
    xw_x=$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$info" | head -n 1)
    xw_y=$(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$info" | head -n 1)
}

# The three buttons by their boxes in pixels at 96 dpi (left top, 45 x 25).
xw_click() { # start | end | hp
    local top
    case $1 in
    start) top=40 ;;
    end) top=71 ;;
    hp) top=102 ;;
    *) xw_fail "no button $1" ;;
    esac
    xdotool mousemove "$((xw_x + 656 + 22))" "$((xw_y + top + 12))" click 1
}

# Saves a piece of the client area (x y w h in window pixels) as $xw_work/NAME.png.
xw_shot() { # name x y w h
    import -window root -crop "$4x$5+$((xw_x + $2))+$((xw_y + $3))" +repage "$xw_work/$1.png"
}
xw_reels() { xw_shot "$1" 100 230 520 140; }

# How many pixels of two shots differ.
xw_differ() { # a b
    compare -metric AE "$xw_work/$1.png" "$xw_work/$2.png" null: 2>&1 >/dev/null | cut -d' ' -f1 || true
}

xw_alive() { [ -n "$xw_pid" ] && kill -0 "$xw_pid" 2>/dev/null; }

# Waits up to SECONDS for the program to end and requires exit code 0.
xw_expect_exit0() { # seconds what
    local rc=0 tenths=$(($1 * 10))
    for _ in $(seq "$tenths"); do
        xw_alive || break
        sleep 0.1
    done
    xw_alive && xw_fail "$2: the program did not end within $1 s"
    wait "$xw_pid" || rc=$?
    xw_pid=
    [ "$rc" = 0 ] || xw_fail "$2: the program exited with $rc"
}

# The sanitizers' own reports in the program's messages, if any.
xw_sanitizer_report() {
    grep -E 'ERROR: (Address|Leak)Sanitizer|runtime error:' "$xw_work/stderr" || true
}

xw_rss_kib() { # pid
    awk '$1 == "VmRSS:" {print $2}' "/proc/$1/status"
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
