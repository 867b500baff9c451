# SPDX-License-Identifier: MIT
"""Prints the performance table of docs/performance.md from cj_bench's JSON output (the Process
benchmarks and ToysPhysicsStep), and the histogram of whole frames while a finger turns the hand
from the frame times the drag benchmark wrote (CJ_FRAME_TIMES).

Usage: perf_table.py BENCH.json [FRAME_TIMES.txt]
"""
import json
import sys


def load(path):
    with open(path) as f:
        data = json.load(f)
    runs = {}
    for b in data["benchmarks"]:
        name = b["name"].removeprefix("BM_")
        for suffix in ("/iterations:1", "/manual_time"):
            name = name.removesuffix(suffix)
        if "error_occurred" in b:
            print(f"{name}: {b.get('error_message', 'failed')}", file=sys.stderr)
            continue
        runs[name] = b
    return runs


def fig(value, digits=0):
    return f"{value:.{digits}f}"


def table(runs):
    rows = []
    loads = [(b["load_start"], b["load_end"]) for b in runs.values() if "load_start" in b]

    def row(figure, measured, goal):
        rows.append(f"| {figure} | {measured} | {goal} |")

    drag = runs.get("ProcessDrag/GameCuckoo")
    if drag:
        row("whole frame p99 while a finger turns the hand",
            f"{fig(drag['whole_p99_ms'], 1)} ms (p50 {fig(drag['whole_p50_ms'], 1)}); paced bare "
            f"window {fig(drag['bare_p99_ms'], 1)} ms (p50 {fig(drag['bare_p50_ms'], 1)}): "
            f"{fig(drag['p99_ratio'], 2)}x",
            "≤ 1.25x the paced bare window's p99")
        row("frame logic (`Runtime::Step`) in that window, p50 / p99",
            f"{fig(drag['logic_p50_us'])} / {fig(drag['logic_p99_us'])} µs",
            "p99 ≤ 100 µs")
    scenes = ["Welcome", "GameCuckoo", "GameTrains"]
    idle = [runs.get(f"ProcessIdle/{s}") for s in scenes]
    if all(idle):
        row("idle CPU, nothing touched: " + " / ".join(scenes),
            " / ".join(fig(b["cpu_percent"], 1) for b in idle) + " % of a core ("
            + ", ".join(fig(b["cpu_ratio"], 2) + "x" for b in idle) + " the paced bare window's "
            + " / ".join(fig(b["bare_cpu_percent"], 1) for b in idle) + " %)",
            "a still screen ≤ 2 %; a slow motion ≤ 0.5x the paced bare window")
    first = {s: runs.get(f"ProcessFirstFrame/GameCuckoo/{s}") for s in ("dummy", "server",
                                                                        "nosound")}
    if all(first.values()):
        row("start to first frame, GameCuckoo: dummy sound device / sound server with a null "
            "sink / no sound device",
            " / ".join(fig(b["ratio"], 2) + "x" for b in first.values()) + " the bare window ("
            + " / ".join(fig(b["game_ms"]) for b in first.values()) + " ms; bare "
            + " / ".join(fig(b["bare_ms"]) for b in first.values()) + " ms)",
            "≤ 2x the bare window")
    if all(idle):
        row("peak memory: " + " / ".join(scenes),
            "; ".join(f"{fig(b['peak_mib'])} MiB, {fig(b['textured_memory_ratio'], 2)}x the "
                      f"window holding its {fig(b['texture_mib'], 1)} MiB of textures "
                      f"({fig(b['textured_peak_mib'])} MiB), {fig(b['memory_ratio'], 2)}x the "
                      f"bare window ({fig(b['bare_peak_mib'])} MiB)" for b in idle),
            "≤ 1.1x a window that draws the same texture bytes")
    moving, rest = runs.get("ToysPhysicsStep/1"), runs.get("ToysPhysicsStep/0")
    if moving and rest:
        row("physics step over raw Box2D, moving / at rest",
            f"{fig(moving['ratio'], 2)}x / {fig(rest['ratio'], 2)}x "
            f"({fig(moving['runtime_us'], 2)} / {fig(rest['runtime_us'], 2)} µs against "
            f"{fig(moving['raw_box2d_us'], 2)} / {fig(rest['raw_box2d_us'], 2)})",
            "≤ 1.1x both")
    print("| figure | measured | goal |")
    print("|---|---|---|")
    print("\n".join(rows))
    if loads:
        print(f"\nLoad average (one minute): {min(l[0] for l in loads):.1f} to "
              f"{max(l[0] for l in loads):.1f} as the benchmarks started, "
              f"{min(l[1] for l in loads):.1f} to {max(l[1] for l in loads):.1f} as they ended.")


BINS = [0, 15, 16, 17, 18, 20, 25, 34, float("inf")]


def histogram(path):
    frames = {"game": [], "bare": []}
    with open(path) as f:
        for line in f:
            who, ms = line.split()
            frames[who].append(float(ms))
    print("\n| whole frame (ms) | game | paced bare window |")
    print("|---|---|---|")
    for low, high in zip(BINS, BINS[1:]):
        label = f"≥ {low:g}" if high == float("inf") else f"{low:g}–{high:g}"
        cells = []
        for who in ("game", "bare"):
            n = sum(low <= ms < high for ms in frames[who])
            cells.append(f"{100 * n / max(1, len(frames[who])):.1f} %")
        print(f"| {label} | {cells[0]} | {cells[1]} |")
    print(f"\n{len(frames['game'])} frames of the game, {len(frames['bare'])} of the bare window.")


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    table(load(sys.argv[1]))
    if len(sys.argv) > 2:
        histogram(sys.argv[2])


if __name__ == "__main__":
    main()
