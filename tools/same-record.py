#!/usr/bin/env python3
"""Whether two match records tell the same match: equal in every field but
the timing figures, which depend on the machine."""
import json
import sys

TIMING = ("bot_frame_ms", "sim_frames_per_second")


def load(path):
    with open(path, encoding="utf-8") as f:
        record = json.load(f)
    for field in TIMING:
        record.pop(field, None)
    return record


def main():
    if len(sys.argv) != 3:
        print("usage: same-record.py RECORD RECORD", file=sys.stderr)
        return 2
    first, second = (load(p) for p in sys.argv[1:])
    if first == second:
        print(f"same match: {sys.argv[1]} and {sys.argv[2]} agree but for timing")
        return 0
    print(f"different matches: {sys.argv[1]} and {sys.argv[2]}", file=sys.stderr)
    for key in sorted(set(first) | set(second)):
        if first.get(key) != second.get(key):
            print(f"  {key}: {json.dumps(first.get(key))} != {json.dumps(second.get(key))}", file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main())
