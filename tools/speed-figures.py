#!/usr/bin/env python3
"""Plays the matches our speed goals are stated over and prints each figure
beside its goal: the bot's frame time against rush and against itself on the
default map, the same on the 256 x 256 four-player map with its onStart, the
whole match's pace (frames per second of wall and of processor time, both
players and the engine) and the pace on the map whose halves cannot reach
each other. Wall figures mean something only on a quiet machine; the
processor-time pace is steadier under load."""
import argparse
import json
import os
import resource
import subprocess
import sys
import tempfile
import time


def play(program, args, workdir):
    record = os.path.join(workdir, "record.json")
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    start = time.perf_counter()
    subprocess.run([program, "play", "--quiet", "--json", record, *args],
                   check=True, stdout=subprocess.DEVNULL)
    wall = time.perf_counter() - start
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    cpu = (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)
    with open(record, encoding="utf-8") as f:
        result = json.load(f)
    frames = result["frames"]
    return {"frames": frames, "bot": result["bot_frame_ms"],
            "wall_fps": frames / wall, "cpu_fps": frames / cpu}


def seeds(text):
    first, _, last = text.partition("-")
    return list(range(int(first), int(last or first) + 1))


def row(name, value, goal, met):
    print(f"| {name} | {value} | {goal} | {'met' if met else 'missed'} |")


def frame_rows(label, runs):
    p50 = max(r["bot"]["p50"] for r in runs)
    p99 = max(r["bot"]["p99"] for r in runs)
    worst = max(r["bot"]["max"] for r in runs)
    mean = max(r["bot"]["mean"] for r in runs)
    row(f"bot frame p50, {label}", f"{p50:.3f} ms (mean up to {mean:.3f})", "<= 0.2 ms", p50 <= 0.2)
    row(f"bot frame p99, {label}", f"{p99:.3f} ms", "<= 2 ms", p99 <= 2)
    row(f"bot frame max, {label}", f"{worst:.3f} ms", "<= 20 ms, none over 42", worst <= 20)


def pace_row(label, runs):
    wall = min(r["wall_fps"] for r in runs)
    cpu = min(r["cpu_fps"] for r in runs)
    row(f"whole match, {label}", f"{wall:,.0f} fps wall, {cpu:,.0f} fps processor time",
        ">= 10,000 fps", wall >= 10000)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--program", default="build/quorbital", help="the quorbital program")
    parser.add_argument("--seeds", default="1-3", help="seeds on the default map, N or A-B")
    args = parser.parse_args()
    program = os.path.abspath(args.program)
    if not os.access(program, os.X_OK):
        print(f"speed-figures: no program at {program} (build first)", file=sys.stderr)
        return 2
    try:
        chosen = seeds(args.seeds)
    except ValueError:
        print(f"speed-figures: --seeds wants N or A-B, not {args.seeds!r}", file=sys.stderr)
        return 2
    with tempfile.TemporaryDirectory() as workdir:
        def runs(opponent, extra=()):
            return [play(program, ["--opponent", opponent, "--seed", str(s), *extra], workdir) for s in chosen]

        print(f"load before: {os.getloadavg()[0]:.2f}")
        print("| figure | measured | goal | |")
        print("|---|---|---|---|")
        for opponent in ("rush", "quorbital"):
            played = runs(opponent)
            frame_rows(f"vs {opponent}", played)
            pace_row(f"vs {opponent}", played)
        wide = [play(program, ["--map", "maps/four-winds.qmap", "--opponent", o, "--seed", "1"], workdir)
                for o in ("rush", "quorbital")]
        worst = max(r["bot"]["max"] for r in wide)
        row("bot frame max, four-winds 256 x 256", f"{worst:.3f} ms", "none over 42 ms", worst <= 42)
        start = max(r["bot"]["on_start"] for r in wide)
        row("onStart, four-winds 256 x 256", f"{start:.3f} ms", "<= 100 ms", start <= 100)
        divided = play(program, ["--map", "maps/divided-rivers.qmap", "--bot", "rush",
                                 "--opponent", "rush", "--seed", "1"], workdir)
        row("whole match, divided-rivers rush vs rush", f"{divided['wall_fps']:,.0f} fps wall",
            "keeps its speed", divided["wall_fps"] >= 10000)
        print(f"load after: {os.getloadavg()[0]:.2f}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
