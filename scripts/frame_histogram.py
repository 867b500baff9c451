#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Frame times of a windowed run, from its `--trace frame` lines.

  frame_histogram.py drag-script [SECONDS] > drag.txt   input that turns the clock's minute hand
  frame_histogram.py summary LOG [LOG...]               percentiles and a histogram of each log

A trace line reads "trace frame <whole ms> <logic us> <draw ms> <swap ms>"; lines of the first
second (loading, the first frame) are left out. Only the standard library is used.
"""
import math
import re
import sys

LINE = re.compile(r"trace frame ([\d.]+) ([\d.]+) ([\d.]+) ([\d.]+)")
# GameCuckoo's dial in a 1280x720 window: its centre and the minute hand's reach, in the
# script's pixels (y up)
CENTRE, RADIUS = (441.0, 393.0), 95.0
WARM_UP_FRAMES = 60


def drag_script(seconds):
    """A finger that takes the minute hand at 10:50 and turns it round, a minute a frame."""
    lines = ["# written by scripts/frame_histogram.py drag-script"]
    start, step, frames = 1.0, 1.0 / 60.0, int(seconds * 60)
    for i in range(frames + 1):
        minute = 50 + i * 0.25
        a = math.radians(90 - 6 * minute)
        x, y = CENTRE[0] + RADIUS * math.cos(a), CENTRE[1] + RADIUS * math.sin(a)
        kind = "down" if i == 0 else "up" if i == frames else "move"
        lines.append(f"at {start + i * step:.3f} touch 7 {kind} {x:.1f} {y:.1f}")
    lines.append(f"at {start + frames * step + 0.5:.3f} quit")
    return "\n".join(lines) + "\n"


def percentile(values, p):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(round(p / 100 * (len(ordered) - 1))))]


def summary(path):
    columns = [[], [], [], []]
    with open(path, encoding="utf-8", errors="replace") as f:
        for line in f:
            m = LINE.search(line)
            if m:
                for column, value in zip(columns, m.groups()):
                    column.append(float(value))
    columns = [c[WARM_UP_FRAMES:] for c in columns]
    whole, logic, draw, swap = columns
    if not whole:
        return f"{path}: no frame lines"
    out = [f"{path}: {len(whole)} frames"]
    for name, unit, values in (("whole", "ms", whole), ("logic", "us", logic),
                               ("draw", "ms", draw), ("swap", "ms", swap)):
        out.append(f"  {name:5} p50 {percentile(values, 50):8.2f} p90 {percentile(values, 90):8.2f}"
                   f" p99 {percentile(values, 99):8.2f} max {max(values):8.2f} {unit}")
    edges = [2, 4, 8, 12, 16, 17, 18, 20, 25, 33, 50]
    counts = [0] * (len(edges) + 1)
    for v in whole:
        counts[next((i for i, e in enumerate(edges) if v < e), len(edges))] += 1
    out.append("  whole frame, ms:")
    low = 0
    for i, n in enumerate(counts):
        label = f"{low:>3}-{edges[i]:<3}" if i < len(edges) else f"{low:>3}+   "
        bar = "#" * (0 if not n else max(1, round(50 * n / len(whole))))
        out.append(f"    {label} {n:5} {bar}")
        low = edges[i] if i < len(edges) else low
    return "\n".join(out)


def main(argv):
    if len(argv) >= 2 and argv[1] == "drag-script":
        sys.stdout.write(drag_script(float(argv[2]) if len(argv) > 2 else 10.0))
        return 0
    if len(argv) >= 3 and argv[1] == "summary":
        print("\n".join(summary(p) for p in argv[2:]))
        return 0
    sys.stderr.write(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
