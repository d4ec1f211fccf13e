#!/usr/bin/env python3
"""End-to-end checks of the sorayu-sim binary: check_sim.py SIM CASE."""

import json
import os
import pathlib
import re
import subprocess
import sys
import tempfile

SIM = sys.argv[1]


def board_table():
    """The core's table of the scoreboard: counter -> (caption cell, value cell, text)."""
    header = pathlib.Path(__file__).resolve().parents[2] / "board" / "scoreboard_cells.h"
    row = r'\{ScoreboardCounter::(\w+),\s*(\d+),\s*(\d+),\s*"([^"]+)"'
    rows = re.findall(row, header.read_text())
    if not rows:
        sys.exit(f"no rows of the board table found in {header}")
    return {name: (int(caption), int(value), text) for name, caption, value, text in rows}


BOARD = board_table()
VALUE_CELLS = {value for _, value, _ in BOARD.values()}
CELL = {name: value for name, (_, value, _) in BOARD.items()}


def run(*args, expect=0):
    """The simulator's result; with expect=None, whatever its exit."""
    p = subprocess.run([SIM, *args], capture_output=True, text=True, timeout=120)
    if expect is not None and p.returncode != expect:
        sys.exit(f"{args}: exit {p.returncode}, wanted {expect}\n{p.stderr}")
    return p


def report(*args):
    return json.loads(run(*args, "--json").stdout)


def check(ok, message):
    if not ok:
        sys.exit(message)


def same_seed():
    a = report("--spins", "3000", "--seed", "99")
    b = report("--spins", "3000", "--seed", "99")
    a.pop("wall_ms"), b.pop("wall_ms")
    check(a == b, "the same seed gave different reports")
    c = report("--spins", "3000", "--seed", "100")
    check(c["board"] != a["board"], "another seed gave the same board")
    j1 = report("--spins", "3000", "--seed", "99", "--jobs", "3")
    j2 = report("--spins", "3000", "--seed", "99", "--jobs", "3")
    j1.pop("wall_ms"), j2.pop("wall_ms")
    check(j1 == j2, "the same seed with --jobs 3 gave different reports")


def board_invariants():
    # (spins, jobs): the total is jobs * ceil(spins / jobs).
    for spins, jobs, total in [(1, 1, 1), (7, 1, 7), (2500, 1, 2500), (9, 3, 9), (10, 4, 12),
                               (4000, 2, 4000)]:
        r = report("--spins", str(spins), "--seed", "5", "--jobs", str(jobs))
        v = [int(x) if i in VALUE_CELLS else x for i, x in enumerate(r["board"])]
        where = f"--spins {spins} --jobs {jobs}"
        check(len(r["board"]) == 28, f"{where}: {len(r['board'])} board texts")
        spins_cell = v[CELL["TotalSpins"]]
        check(r["spins"] == total and spins_cell == total,
              f"{where}: wanted {total} spins, got {r['spins']} and {spins_cell} on the board")
        check(r["normal"]["spins"] + r["kakuhen"]["spins"] == total, f"{where}: mode spins")
        check(r["ticks"]["Timer8"] == total,
              f"{where}: wanted {total} Timer8 ticks, got {r['ticks']['Timer8']}")
        payouts = v[CELL["KakuhenHits"]] + v[CELL["NormalTypeHits"]]
        by_reach = sum(v[CELL[c]]
                       for c in ["NormalReachHits", "WeatherSuperHits", "ParadeSuperHits"])
        check(payouts == by_reach, f"{where}: hits by type and by reach differ")
        check(payouts == r["normal"]["hits"] + r["kakuhen"]["hits"], f"{where}: hit count")
        check(payouts == r["ticks"]["Hitiv3"], f"{where}: payouts and Hitiv3 ticks differ")
        check(v[CELL["Points"]] == 370 * payouts - 11 * r["normal"]["spins"], f"{where}: points")
        cells = sorted(c for caption, value, _ in BOARD.values() for c in (caption, value))
        check(cells == list(range(len(r["board"]))), f"{where}: the board table's cells {cells}")
        for name, (caption, _, text) in BOARD.items():
            check(r["board"][caption] == text, f"{where}: {name}'s caption {r['board'][caption]}")
        check(len(r["ticks"]) == 50, f"{where}: {len(r['ticks'])} timers")
    one = report("--spins", "1", "--seed", "5")
    check(one["game_ms"] >= 1500 + 3300 + 1500, "one spin ends before its stops and next start")



def stops_before_next_spin():
    # The run ends at the next spin's Timer8 tick, which is not run.
    with tempfile.TemporaryDirectory() as d:
        path = os.path.join(d, "trace.txt")
        r = report("--spins", "40", "--seed", "8", "--trace", path)
        lines = open(path).read().splitlines()
    ticks = [l.split() for l in lines if " draw " not in l]
    draws = [l for l in lines if " draw " in l]
    check(sum(1 for t in ticks if t[1] == "Timer8") == 40, "40 Timer8 ticks in the trace")
    check(ticks[0] == ["1500", "Timer8"], f"first tick {ticks[0]}")
    check(len(draws) == r["draws"], "every draw is in the trace")
    for name, count in r["ticks"].items():
        check(sum(1 for t in ticks if t[1] == name) == count, f"{name} ticks differ from trace")
    times = [int(t[0]) for t in ticks]
    check(times == sorted(times), "trace out of order")
    check(times[-1] <= r["game_ms"], "a tick after the end")
    longer = report("--spins", "41", "--seed", "8")
    check(longer["game_ms"] > r["game_ms"], "41 spins end no later than 40")


BAD = [
    (["--spins", "0"], "--spins"),
    (["--spins", "ten"], "--spins"),
    (["--seed", "-1"], "--seed"),
    (["--jobs", "0"], "--jobs"),
    (["--jobs"], "--jobs needs a value"),
    (["--what"], "unknown option '--what'"),
    (["spins"], "unexpected argument"),
    (["--trace", "-", "--json"], "stdout"),
    # The per-run count once overflowed to 0 spins; a trillion spins ran out of memory.
    (["--spins", "18446744073709551615", "--jobs", "2"], "too large"),
    (["--spins", "18446744073709551614", "--jobs", "3"], "too large"),
    (["--spins", "1000000000000", "--plots", "p"], "too large"),
    (["--hits", "h.csv", "--jobs", "2"], "--hits"),
    # A forgotten value took the next option as a file name.
    (["--trace", "--json", "--spins", "3"], "not the option '--json'"),
    (["--trace", "x", "--hits", "./x"], "the same file"),
    (["--merge"], "--merge needs the files"),
    (["--merge", "a.json", "--seed", "1"], "cannot be used with --merge"),
    (["--shard", "2"], "--shard needs --seed"),
]


def bad_arguments():
    for args, says in BAD:
        p = run(*args, expect=2)
        lines = p.stderr.splitlines()
        check(len(lines) == 1 and says in lines[0] and lines[0].endswith("(try sorayu-sim --help)"),
              f"{args}: wanted one line saying {says!r} and where help is, got {lines}")
        check(p.stdout == "", f"{args}: wrote to stdout")


def run_shell(command, *args):
    # The simulator with the redirections of `command`, as a shell user would give them.
    return subprocess.run(["sh", "-c", command, SIM, *args], capture_output=True, text=True,
                          timeout=120)


def write_failures():
    # A full disk or a closed stdout once ended in exit 0 and no word.
    with tempfile.TemporaryDirectory() as d:
        plots = os.path.join(d, "plots")
        os.mkdir(plots)
        os.symlink("/dev/full", os.path.join(plots, "slump.svg"))
        shard = os.path.join(d, "shard.json")
        with open(shard, "w") as f:
            f.write(run("--spins", "300", "--seed", "1", "--json").stdout)
        stdout_full = "cannot write standard output: No space left on device"
        cases = [
            ('"$0" "$@" > /dev/full', ["--spins", "2000", "--seed", "1"], stdout_full),
            ('"$0" "$@" > /dev/full', ["--spins", "2000", "--seed", "1", "--json"], stdout_full),
            ('"$0" "$@" >&-', ["--spins", "2000", "--seed", "1"],
             "cannot write standard output: Bad file descriptor"),
            ('"$0" "$@" > /dev/null', ["--spins", "2000", "--seed", "1", "--trace", "/dev/full"],
             "cannot write /dev/full: No space left on device"),
            ('"$0" "$@" > /dev/null', ["--spins", "2000", "--seed", "1", "--hits", "/dev/full"],
             "cannot write /dev/full: No space left on device"),
            ('"$0" "$@" > /dev/full', ["--spins", "3", "--seed", "1", "--trace", "-"], stdout_full),
            ('"$0" "$@" > /dev/full', ["--spins", "300", "--seed", "1", "--hits", "-"],
             stdout_full),
            ('"$0" "$@" > /dev/null', ["--spins", "300", "--seed", "1", "--plots", plots],
             "slump.svg: No space left on device"),
            ('"$0" "$@" > /dev/full', ["--merge", shard], stdout_full),
            ('"$0" "$@" > /dev/full', ["--merge", shard, "--json"], stdout_full),
        ]
        for command, args, says in cases:
            p = run_shell(command, *args)
            check(p.returncode == 1 and says in p.stderr,
                  f"{command} {args}: wanted exit 1 and {says!r}, got exit {p.returncode}, "
                  f"{p.stderr!r}")
        # With stdout closed, the trace file must not take its place and the report.
        trace = os.path.join(d, "trace.txt")
        p = run_shell('"$0" "$@" >&-', "--spins", "3", "--seed", "1", "--trace", trace)
        check(p.returncode == 1,
              f"closed stdout with a trace: wanted exit 1, got {p.returncode}, {p.stderr!r}")
        check("データカウンター" not in open(trace).read(), "the report went into the trace file")


def shard_files(d, seeds, spins):
    paths = []
    for seed in seeds:
        path = os.path.join(d, f"shard-{seed}.json")
        with open(path, "w") as f:
            f.write(run("--spins", str(spins), "--seed", str(seed), "--json").stdout)
        paths.append(path)
    return paths


def without_wall_time(text):
    # The text report's second line and the JSON's wall_ms are the only timed figures.
    if text.startswith("{"):
        r = json.loads(text)
        r.pop("wall_ms")
        return r
    lines = text.splitlines()
    return lines[:1] + [lines[1].split(",")[0]] + lines[2:]


def merge():
    with tempfile.TemporaryDirectory() as d:
        paths = shard_files(d, [5, 6, 7], 1500)
        shuffled = [paths[2], paths[0], paths[1]]
        for extra in [[], ["--json"]]:
            whole = run("--spins", "4500", "--seed", "5", "--jobs", "3", *extra).stdout
            merged = run("--merge", *shuffled, *extra).stdout
            check(without_wall_time(merged) == without_wall_time(whole),
                  f"merge {extra} differs from --jobs 3")
        # The same through the plots, byte for byte.
        run("--spins", "4500", "--seed", "5", "--jobs", "3", "--plots", os.path.join(d, "a"))
        run("--merge", *shuffled, "--plots", os.path.join(d, "b"))
        for name in ["slump.svg", "spins-to-hit.svg", "streaks.svg"]:
            a = open(os.path.join(d, "a", name)).read()
            check(a == open(os.path.join(d, "b", name)).read(), f"merged {name} differs")
        # A merge of one shard is that shard; a merge of merges is the merge of all.
        one = run("--merge", paths[0], "--json").stdout
        check(one == open(paths[0]).read(), "a merge of one shard is not that shard")
        two = os.path.join(d, "two.json")
        with open(two, "w") as f:
            f.write(run("--merge", paths[2], paths[1], "--json").stdout)
        check(without_wall_time(run("--merge", two, paths[0], "--json").stdout) ==
              without_wall_time(run("--merge", *paths, "--json").stdout), "a merge of merges")
        # Shard I of a study is the run I of --jobs.
        shard = run("--spins", "1500", "--seed", "5", "--shard", "2", "--json").stdout
        check(without_wall_time(shard) == without_wall_time(open(paths[2]).read()),
              "--shard 2 of seed 5 is not seed 7")


def merge_refusals():
    with tempfile.TemporaryDirectory() as d:
        good, other = shard_files(d, [5, 6], 300)
        text = open(good).read()
        def made(name, content):
            path = os.path.join(d, name)
            with open(path, "w") as f:
                f.write(content)
            return path
        both_text = run("--merge", good, other, "--json").stdout
        both = made("both.json", both_text)

        def edited(name, source, edit):
            # The report as a hand or a half-done copy might leave it: one figure changed.
            r = json.loads(source)
            edit(r)
            return made(name, json.dumps(r, ensure_ascii=False) + "\n")

        def add_one(figures, key):
            figures[key] += 1
        cases = [
            ([good, made("cut.json", text[: len(text) // 2])], "cut.json", "not a whole JSON"),
            ([made("text.txt", run("--spins", "30", "--seed", "5").stdout)], "text.txt",
             "not a whole JSON"),
            ([made("empty.json", "")], "empty.json", "not a whole JSON"),
            ([made("other.json", '{"seed": 5, "shard": {"program": "other"}}\n')], "other.json",
             "not a sorayu-sim --json report"),
            ([edited("old.json", text, lambda r: r["shard"].update(version="0." + r["shard"]["version"]))],
             "old.json", "written by sorayu-sim 0."),
            ([edited("format.json", text, lambda r: r["shard"].update(format=2))], "format.json",
             "a shard of format 2"),
            ([good, good], good, "seed 5 was played in"),
            ([both, other], other, "seed 6 was played in"),
            ([edited("edited.json", text, lambda r: r.update(spins=301))],
             "edited.json", "do not add up"),
            # Each figure that must agree, broken alone: the others still agree.
            ([edited("modes.json", text, lambda r: add_one(r["shard"]["modes"][0], "spins"))],
             "modes.json", "do not add up"),
            ([edited("kakuhen.json", text, lambda r: add_one(r["shard"]["modes"][1], "spins"))],
             "kakuhen.json", "do not add up"),
            ([edited("run.json", both_text, lambda r: add_one(r["shard"]["runs"][1], 1))],
             "run.json", "do not add up"),
            ([edited("first.json", text, lambda r: add_one(r["shard"]["runs"][0], 0))],
             "first.json", "do not begin with its seed"),
            ([edited("columns.json", text,
                     lambda r: r["shard"]["slump"]["columns"].extend([[1, 0, 1, 0]] * 1200))],
             "columns.json", "too many slump columns"),
            ([os.path.join(d, "missing.json")], "missing.json",
             "cannot read it: No such file or directory"),
        ]
        for files, names, says in cases:
            p = run("--merge", *files, expect=None)
            lines = p.stderr.splitlines()
            check(p.returncode == 1 and len(lines) == 1 and names in lines[0] and says in lines[0],
                  f"{[os.path.basename(f) for f in files]}: wanted exit 1 and one line naming "
                  f"{os.path.basename(names)} and saying {says!r}, got exit {p.returncode}, "
                  f"{p.stderr!r}")
            check(p.stdout == "", f"{files}: wrote to stdout")


def intervals():
    # Short runs: a normal approximation once gave shares below 0 and a payout
    # ratio under 0 %; a percentile's interval stopped at the deepest drought seen.
    for seed in range(1, 6):
        r = report("--spins", "100", "--seed", str(seed))
        for row in r["tables"]["play"]["rows"] + r["tables"]["hamari"]["rows"]:
            if row["ci95"] is None:
                continue
            lo, hi = row["ci95"]
            label = row["label"]
            least = -11 if label == "points per spin" else 1 if "mean" in label else 0
            check(lo >= least and (hi is None or lo <= hi),
                  f"seed {seed}: {label}: wanted an interval from {least} up, low end first, "
                  f"got {row['ci95']}")
            if "share" in label or "確率" in label:
                check(hi <= 1, f"seed {seed}: {label}: wanted a share's interval to end at 1 "
                               f"or below, got {row['ci95']}")
    held = {"99 % of hits come within (spins)": 0, "99.9 % of hits come within (spins)": 0}
    seeds = range(1, 21)
    for seed in seeds:
        for row in report("--spins", "3000", "--seed", str(seed))["tables"]["hamari"]["rows"]:
            if row["label"] in held:
                lo, hi = row["ci95"]
                held[row["label"]] += lo <= row["theory"] and (hi is None or row["theory"] <= hi)
    for label, n in held.items():
        check(n >= 18, f"{label}: wanted the interval to hold the theory for 18 seeds or more "
                       f"in {len(seeds)}, it held it for {n}")


def plots_folder():
    # Checked before play, with the system's reason: a run this long would time out.
    with tempfile.TemporaryDirectory() as d:
        file = os.path.join(d, "file")
        open(file, "w").close()
        for where in [file, os.path.join(file, "sub")]:
            p = run("--spins", "100000000000", "--plots", where, expect=1)
            check(p.stdout == "", f"{where}: wrote to stdout")
            check(f"cannot write the plots into {where}: Not a directory" in p.stderr,
                  f"{where}: {p.stderr!r}")


def help_and_version():
    usage = run("--help").stdout
    check(usage.startswith("usage: sorayu-sim"), "--help")
    check("100000000000" in usage and "--hits" in usage, "--help lacks the limit or --hits")
    check(run("--version").stdout.startswith("sorayu-sim "), "--version")


# Seed 42, 500 spins: a change here is a change to randomness or to play.
PINNED = {
    "game_ms": 3126292,
    "draws": 3091,
    "board": ["総回転数", "ノーマル当たり", "ノーマルはずれ", "スーパー当たり", "スーパーはずれ",
              "名物群スーパー当たり", "名物群スーパーはずれ", "現在はまり数", "確変当たり",
              "通常当たり", "500", "31", "7", "10", "0", "42", "6", "20", "11", "12", "ポイント",
              "1747", "（再抽選数）", "2", "プレミアムＳ", "6", "プレミアム雨", "0"],
    "normal": {"spins": 413, "reaches": 64, "hits": 10, "kakuhen_hits": 4, "re_lotteries": 2,
               "premium_emblems": 4, "premium_rains": 0},
    "kakuhen": {"spins": 87, "reaches": 27, "hits": 7, "kakuhen_hits": 3, "re_lotteries": 0,
                "premium_emblems": 2, "premium_rains": 0},
}


def every_cue():
    # A long run asks for every sound, each as often as the play it follows.
    r = report("--spins", "20000", "--seed", "8")
    cues, ticks, v = r["cues"], r["ticks"], r["board"]
    check(len(cues) == 14 and all(n > 0 for n in cues.values()),
          f"wanted each of 14 cues asked for at least once, got {cues}")
    check(cues["stop-left"] == ticks["Timer8"] + ticks["Resel1"],
          f"wanted a left stop for each of {ticks['Timer8']} spins and {ticks['Resel1']} "
          f"re-lottery spins, {ticks['Timer8'] + ticks['Resel1']}, got {cues['stop-left']}")
    check(cues["reach"] == ticks["Timer7"],
          f"wanted a reach cue for each of {ticks['Timer7']} reach decisions, got {cues['reach']}")
    hits = int(v[CELL["KakuhenHits"]]) + int(v[CELL["NormalTypeHits"]])
    check(cues["jackpot"] == hits,
          f"wanted a jackpot cue for each of the board's {hits} hits, got {cues['jackpot']}")
    # A kakuhen hit in kakuhen mode keeps it on: a start is only heard after an end.
    starts, ends = cues["kakuhen-start"], cues["kakuhen-end"]
    check(ends <= starts <= ends + 1,
          f"wanted kakuhen mode started as often as it ended ({ends}) or once more, "
          f"got {starts} starts")
    check(cues["weather"] + cues["rain"] == ticks["Sun2"],
          f"wanted a weather or rain cue for each of {ticks['Sun2']} notices' ends, got "
          f"{cues['weather']} weather and {cues['rain']} rain")
    check(cues["emblem"] == ticks["Pre1"],
          f"wanted an emblem cue for each of {ticks['Pre1']} Pre1 ticks, got {cues['emblem']}")


def cell_name(i):
    """A board cell by index, named by the counter it shows."""
    for name, (caption, value, text) in BOARD.items():
        if i == value:
            return f"board[{i}] ({name}, {text})"
        if i == caption:
            return f"board[{i}] ({name}'s caption)"
    return f"board[{i}]"


def differences(got, want, where):
    """Each leaf of `got` that is not the pinned one, named by where it stands."""
    if isinstance(want, dict) and isinstance(got, dict):
        return [d for key in want for d in differences(got.get(key), want[key], f"{where}.{key}")]
    if isinstance(want, list) and isinstance(got, list) and len(got) == len(want):
        return [f"{cell_name(i) if where == 'board' else f'{where}[{i}]'}: {g!r}, pinned {w!r}"
                for i, (g, w) in enumerate(zip(got, want)) if g != w]
    return [] if got == want else [f"{where}: {got!r}, pinned {want!r}"]


def pinned():
    r = report("--spins", "500", "--seed", "42")
    wrong = [d for key, want in PINNED.items() for d in differences(r.get(key), want, key)]
    check(not wrong, "seed 42, 500 spins differs from the pinned run:\n  " + "\n  ".join(wrong))


def check_unflagged(out, where):
    """No row of a text report is marked as beyond the alarm; the message shows them."""
    flagged = [line.strip() for line in out.splitlines()
               if "<<< beyond 4σ" in line or "<<< rejected at 4σ" in line]
    check(not flagged, f"{where}: rows beyond 4σ of their theory:\n  " + "\n  ".join(flagged))


def text_report():
    out = run("--spins", "20000", "--seed", "3").stdout
    for part in ["seed 3", "総回転数", "信頼度", "連チャン", "1/58.14", "1/7.41", "25/1512", "8/63",
                 "データカウンター", "大当たり回数", "最大はまり", "現在はまり", "機械割", "108.1 %",
                 "1/60.48", "晴れ予告 super", "1/9 = 11.1 %", "1/3 = 33.3 %", "はまり",
                 "415", "500 はまり", "盤面表記", "outside 4σ"]:
        check(part in out, f"the report lacks {part}")
    check_unflagged(out, "--spins 20000 --seed 3")
    # Short runs: the kakuhen share once ignored that kakuhen spins come in runs and
    # flagged half of these seeds.
    for spins, seeds in [("3000", range(1, 13)), ("9000", range(1, 13))]:
        for seed in seeds:
            out = run("--spins", spins, "--seed", str(seed)).stdout
            check_unflagged(out, f"--spins {spins} --seed {seed}")
            check("points per spin" in out and " - " not in out.split("points per spin")[1][:60],
                  f"--spins {spins}: points per spin without an interval")
    # One spin: nothing measured is printed as if it were.
    one = run("--spins", "1", "--seed", "5").stdout
    check("±" not in one, "an interval as ± at one spin")
    check("1 complete chains" not in one and "longest -" in one, "chains made up at one spin")


def json_report():
    r = report("--spins", "4000", "--seed", "5", "--jobs", "2")
    first = report("--spins", "2000", "--seed", "5")
    second = report("--spins", "2000", "--seed", "6")
    check(len(r["board"]) == 28, "the flat board stays")
    # The current drought is not a count: the first run's, not the sum.
    drought = CELL["Drought"]
    check(r["board_cells"]["現在はまり数"] == first["board"][drought],
          f"drought {r['board_cells']['現在はまり数']}, first run {first['board'][drought]}")
    check(r["board"][drought] == first["board"][drought],
          f"the flat board's drought {r['board'][drought]} is not the first run's "
          f"{first['board'][drought]} (second run {second['board'][drought]})")
    check(r["board_cells"]["総回転数"] == "4000", "board cells")
    check(r["counter"]["総回転数"] == "4000" and "機械割 (payout ratio)" in r["counter"], "counter")
    check(r["counter_theory"]["機械割 (payout ratio)"] == "108.1 %", "machine ratio theory")
    for key, table in r["tables"].items():
        for row in table["rows"]:
            for field in ["label", "theory", "theory_text", "measured", "ci95", "z",
                          "beyond_4_sigma"]:
                check(field in row, f"{key}: {row.get('label')} lacks {field}")
    labels = [row["label"] for row in r["tables"]["reliability"]["rows"]]
    check(any("晴れ予告 super" in l for l in labels), "no weather super reliability")


def trace_stdout():
    p = run("--spins", "3", "--seed", "1", "--trace", "-")
    for line in p.stdout.splitlines():
        parts = line.split()
        check(parts[0].isdigit() and (len(parts) == 2 or parts[1] == "draw"),
              f"stdout is not only the trace: {line!r}")
    check("データカウンター" in p.stderr, "the report is not on stderr")


def hits_csv():
    with tempfile.TemporaryDirectory() as d:
        path = os.path.join(d, "hits.csv")
        r = report("--spins", "3000", "--seed", "5", "--hits", path)
        lines = open(path).read().splitlines()
    check(lines[0] == "spin,since_last_hit,mode,presentation,type,chain,points", lines[0])
    hits = r["normal"]["hits"] + r["kakuhen"]["hits"]
    check(len(lines) == hits + 1, f"{len(lines) - 1} lines for {hits} hits")


def plots():
    with tempfile.TemporaryDirectory() as d:
        run("--spins", "20000", "--seed", "3", "--plots", os.path.join(d, "p"))
        texts = {}
        for name in ["slump.svg", "spins-to-hit.svg", "streaks.svg"]:
            text = texts[name] = open(os.path.join(d, "p", name)).read()
            check(text.startswith("<svg") and text.rstrip().endswith("</svg>"), name)
        check("±2σ" in texts["slump.svg"] and "<polygon" in texts["slump.svg"], "no band")
        check(all(f">{t}<" in texts["spins-to-hit.svg"] for t in ["0.001", "0.01", "0.1"]),
          "spins to hit not on a log scale")
        check("expected chains" in texts["streaks.svg"], "streak legend")
        check('text-anchor="middle">1</text>' in texts["streaks.svg"], "streak axis lacks 1")
        # Chains of 8 and more are a few among hundreds: only a log scale shows them.
        check(all(f">{t}</text>" in texts["streaks.svg"] for t in ["0.1", "10", "100"]),
              "chains not on a log scale")
        # One spin: no hit, no chain, still three plots.
        run("--spins", "1", "--seed", "3", "--plots", os.path.join(d, "one"))
        check(len(os.listdir(os.path.join(d, "one"))) == 3, "plots of one spin")


globals()[sys.argv[2]]()
