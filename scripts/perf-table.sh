#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The performance table of docs/performance.md, measured afresh: builds the release benchmarks,
# runs the whole-process figures (each paired with the bare window, CJ_PROCESS_RUNS pairs, 7
# unless set) in a 60 Hz X server of their own, and the physics step against raw Box2D, then
# prints the table, the load average and the histogram of whole frames while a finger turns the
# minute hand. Takes about ten minutes. Usage: scripts/perf-table.sh [OUT_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
cj_install_deps
cj_install_bench_deps

out="${1:-build/perf-table}"
mkdir -p "$out"
cmake --preset release >/dev/null
cmake --build --preset release --target cj_bench textured-window >/dev/null

export CJ_PROCESS_RUNS="${CJ_PROCESS_RUNS:-7}"
CJ_FRAME_TIMES="$out/frame-times.txt" xvfb-run -a -s "-screen 0 1920x1080x24" \
  ./build/release/bench/cj_bench --benchmark_filter='^BM_Process|^ToysPhysicsStep' \
  --benchmark_out="$out/bench.json" --benchmark_out_format=json >"$out/bench.txt"
python3 scripts/perf_table.py "$out/bench.json" "$out/frame-times.txt" | tee "$out/table.md"
