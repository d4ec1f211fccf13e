# shellcheck shell=bash
# A private PulseAudio server for the sound tests: its own socket and state under
# $xw_work/pulse, one null sink `rec` whose monitor is recorded, ended with the
# script. Needs Debian's pulseaudio and pulseaudio-utils (tools/setup.sh); the caller
# has sourced xvfb-helpers.sh and run xw_init.

pa_pid= pa_rec_pid=

pa_start() {
    local dir=$xw_work/pulse
    mkdir -p "$dir/home" "$dir/runtime"
    chmod 700 "$dir/runtime"
    # -n: none of the desktop's modules, only the socket and the sink named here.
    HOME=$dir/home XDG_RUNTIME_DIR=$dir/runtime setsid pulseaudio -n --daemonize=no \
        --exit-idle-time=-1 --use-pid-file=no \
        -L "module-native-protocol-unix socket=$dir/native auth-anonymous=1" \
        -L "module-null-sink sink_name=rec rate=48000" \
        >"$dir/server.log" 2>&1 &
    pa_pid=$!
    export PULSE_SERVER=unix:$dir/native
    # No cookie is looked for in the real home, and no server is ever spawned.
    export PULSE_COOKIE=$dir/home/cookie PULSE_CLIENTCONFIG=$dir/client.conf
    echo "autospawn = no" >"$dir/client.conf"
    xw_until "the private sound server answering" pa_answers
}

pa_answers() {
    kill -0 "$pa_pid" 2>/dev/null || { cat "$xw_work/pulse/server.log" >&2; xw_fail "pulseaudio ended"; }
    pactl info >/dev/null 2>&1
}

# Records the sink's monitor into FILE (raw s16le mono 24 kHz) until pa_record_stop.
pa_record() { # file
    parec -d rec.monitor --raw --format=s16le --rate=24000 --channels=1 --latency-msec=10 >"$1" &
    pa_rec_pid=$!
}

pa_record_stop() {
    [ -n "$pa_rec_pid" ] || return 0
    kill "$pa_rec_pid" 2>/dev/null || true
    wait "$pa_rec_pid" 2>/dev/null || true
    pa_rec_pid=
}

pa_stop() {
    pa_record_stop
    [ -n "$pa_pid" ] || return 0
    # A server a test stopped would hold its end signal, and the wait, for ever.
    kill -CONT "$pa_pid" 2>/dev/null || true
    kill "$pa_pid" 2>/dev/null || true
    wait "$pa_pid" 2>/dev/null || true
    pa_pid=
}
