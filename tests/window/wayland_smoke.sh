#!/bin/bash
# The real program as a native Wayland client of a headless weston: the window
# maps with a 709 x 666 client area, Start sets the reels going and disables
# itself, End exits 0. Buttons are pressed through the accessibility bus, since
# Wayland lets no outside tool send input. The set-up installs every tool it uses;
# one missing is a failure that names it.
set -euo pipefail

sorayu=${1:?usage: wayland_smoke.sh path/to/sorayu}
here=$(cd "$(dirname "$0")" && pwd)
button="$here/../support/atspi-button.py"
for tool in weston weston-debug weston-screenshooter dbus-run-session compare \
    /usr/libexec/at-spi-bus-launcher; do
    command -v "$tool" >/dev/null || { echo "wayland_smoke: $tool missing (tools/setup.sh)" >&2; exit 1; }
done
/usr/bin/python3 -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null ||
    { echo "wayland_smoke: python3-pyatspi missing (tools/setup.sh)" >&2; exit 1; }
# A session bus of its own, for the accessibility bus.
if [ -z "${SORAYU_WAYLAND_INNER:-}" ]; then
    exec env SORAYU_WAYLAND_INNER=1 dbus-run-session -- "$0" "$@"
fi

work=$(mktemp -d)
chmod 700 "$work"
pids=()
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "wayland_smoke: $*" >&2
    sed 's/^/  sorayu: /' "$work/stderr" >&2 2>/dev/null || true
    exit 1
}
# Polls `command` until it succeeds, for at most 60 s (a hang, not a slow machine).
wait_for() { # what command...
    local what=$1 deadline=$((SECONDS + 60))
    shift
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || fail "$what within 60 s"
        sleep 0.1
    done
}

export XDG_RUNTIME_DIR=$work
unset DISPLAY
weston --backend=headless-backend.so --use-pixman --socket=sorayu-test --width=1024 \
    --height=768 --idle-time=0 --debug >"$work/weston.log" 2>&1 &
pids+=($!)
wait_for "no weston socket" test -S "$work/sorayu-test"
export WAYLAND_DISPLAY=sorayu-test
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
pids+=($!)

QT_QPA_PLATFORM=wayland QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$sorayu" 2>"$work/stderr" &
pid=$!
pids+=("$pid")

# weston's own view of the window, "x0 y0 x1 y1" twice: the whole surface, then its
# opaque part, which is the client area inside the decorations Qt draws itself (a
# surface without decorations is opaque all over).
view() {
    weston-debug scene-graph 2>/dev/null | grep -A3 "top-level window 'Sorayu'" | awk '
        function box(s) { gsub(/->/, " ", s); gsub(/[^-0-9]+/, " ", s); sub(/^ /, "", s); return s }
        /position:/ { whole = box($0) }
        /\[opaque:/ { inside = box($0) }
        /\[fully opaque\]/ { inside = whole }
        END { if (whole != "" && inside != "") print whole, inside }'
}
mapped() { [ -n "$(view)" ]; }
wait_for "no window named Sorayu mapped" mapped
read -r _ top _ _ x0 y0 x1 y1 <<<"$(view)"
[ $((x1 - x0)) = 709 ] && [ $((y1 - y0)) = 666 ] ||
    fail "client area is $((x1 - x0))x$((y1 - y0)), not 709x666"
echo "window mapped: client area 709x666 at $x0,$y0"
# weston draws no title bar: Qt draws its own above the client area, which Qt 6.4
# does only where its EGL integration loads (so the program leaves it loaded).
[ $((y0 - top)) -ge 20 ] ||
    fail "no title bar above the client area (the surface starts at y $top, the client area at $y0)"

reels() { # name: the reels' part of the screen
    (cd "$work" && rm -f wayland-screenshot*.png && weston-screenshooter >/dev/null 2>&1)
    convert "$work"/wayland-screenshot*.png -crop "520x140+$((x0 + 100))+$((y0 + 230))" +repage \
        "$work/$1.png"
}
registered() { /usr/bin/python3 "$button" Sorayu Start enabled >/dev/null 2>&1; }
wait_for "Start not found on the accessibility bus" registered
reels before
/usr/bin/python3 "$button" Sorayu Start press || fail "could not press Start"
disabled() { [ "$(/usr/bin/python3 "$button" Sorayu Start enabled)" = no ]; }
wait_for "Start did not disable itself" disabled
moving() {
    reels now
    [ "$(compare -metric AE "$work/before.png" "$work/now.png" null: 2>&1 | cut -d' ' -f1)" != 0 ]
}
wait_for "the reels did not move after Start" moving

/usr/bin/python3 "$button" Sorayu End press || fail "could not press End"
ended() { ! kill -0 "$pid" 2>/dev/null; }
wait_for "End did not end the program" ended
rc=0
wait "$pid" || rc=$?
[ "$rc" = 0 ] || fail "the program exited with $rc"
echo "wayland_smoke: ok"
