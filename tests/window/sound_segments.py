#!/usr/bin/env python3
"""Where a recording of the sound server's monitor holds sound.

sound_segments.py FILE [--from-ms T]   prints each stretch of sound: start end (ms) peak (dBFS)
sound_segments.py FILE --first-spin    exit 0: the recording shows the first spin's cues where
                                       the cue list puts them; 1: not yet recorded; 2: wrong.
                                       A second line says "right stop alone" when nothing
                                       sounded with the right stop (no reach), else "with more"

FILE is raw signed 16-bit little-endian mono at 24000 Hz, as parec writes it with
--raw --format=s16le --rate=24000 --channels=1.
"""

import array
import math
import sys

RATE = 24000
FRAME_MS = 5
SOUND_DB = -50  # a frame with a peak above this holds sound; a null sink's silence is 0
GAP_MS = 40     # quieter stretches shorter than this belong to the sound around them

# The first spin after Start, on the cue list of the core (the window plays by the
# same steps): the reels start, the left stops 1700 ms later, the right 800 ms after
# that. Lengths are the generated sounds' own.
SPIN_MS, SPIN_LEN_MS = 0, 420
LEFT_MS, STOP_LEN_MS = 1700, 140
RIGHT_MS = 2500
# How far a cue may sound from where the list puts it, beside the first one: the
# window's clock and the device's latency on a machine shared with others.
SLACK_MS = 120
# How much shorter than its sound a stretch may be: a quiet fade-out falls under
# SOUND_DB before the sound's last sample.
FADE_MS = 40


def segments(path, from_ms=0):
    data = array.array("h")
    with open(path, "rb") as f:
        raw = f.read()
    data.frombytes(raw[: len(raw) // 2 * 2])
    n = RATE * FRAME_MS // 1000
    out, start, quiet, peak = [], None, 0, 0
    for i in range(len(data) // n):
        p = max(abs(v) for v in data[i * n:(i + 1) * n])
        loud = p > 0 and 20 * math.log10(p / 32768) > SOUND_DB
        t = i * FRAME_MS
        if loud:
            if start is None:
                start, peak = t, 0
            quiet, peak = 0, max(peak, p)
        elif start is not None:
            quiet += FRAME_MS
            if quiet >= GAP_MS:
                out.append((start, t - quiet + FRAME_MS, 20 * math.log10(peak / 32768)))
                start = None
    if start is not None:
        out.append((start, None, 20 * math.log10(peak / 32768)))  # still sounding
    recorded_ms = len(data) * 1000 // RATE
    return [s for s in out if s[0] >= from_ms], recorded_ms


def first_spin(path):
    segs, recorded = segments(path)
    # The right stop's sound, if it is alone, has ended and been followed by a gap.
    if not segs or recorded < segs[0][0] + RIGHT_MS + SLACK_MS + STOP_LEN_MS + GAP_MS + FRAME_MS:
        return 1, "not yet"
    t0 = segs[0][0]
    rel = [(s - t0, None if e is None else e - t0, p) for s, e, p in segs]
    text = ", ".join(f"{s}-{e} ms ({p:.1f} dBFS)" for s, e, p in rel)
    wanted = [SPIN_MS, LEFT_MS, RIGHT_MS]
    if len(rel) < 3:
        return 2, f"wanted sound at {wanted} ms after the first, heard {text}"
    for (s, e, _), want in zip(rel[:3], wanted):
        if abs(s - want) > SLACK_MS:
            return 2, f"wanted sound at {wanted} ms after the first, heard {text}"
    # Each sound heard whole: not cut short, not running on.
    for name, (s, e, _), length in (("spin", rel[0], SPIN_LEN_MS), ("left stop", rel[1], STOP_LEN_MS)):
        if e is None or not length - FADE_MS <= e - s <= length + SLACK_MS:
            return 2, f"the {name}'s sound, {length} ms long, was heard for {e and e - s} ms: {text}"
    s, e, _ = rel[2]
    alone = e is not None and e - s <= STOP_LEN_MS + SLACK_MS
    return 0, text + ("\nright stop alone" if alone else "\nwith more")


def main():
    path = sys.argv[1]
    if "--first-spin" in sys.argv:
        code, text = first_spin(path)
        print(text)
        sys.exit(code)
    from_ms = int(sys.argv[sys.argv.index("--from-ms") + 1]) if "--from-ms" in sys.argv else 0
    for s, e, p in segments(path, from_ms)[0]:
        print(s, "-" if e is None else e, f"{p:.1f}")


main()
