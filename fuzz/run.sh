#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs the fuzz targets (built by the fuzz preset) for SECONDS each, seeded from assets/ with each
# format's dictionary. Corpora grow in build/fuzz/corpus/<target>; a crash is written to
# build/fuzz/crashes/ and the run fails.
# Each target mutates its inputs as libFuzzer does and as the bad-data campaigns did
# (fuzz/campaign_mutator.cpp: numbers beyond a float, deep nesting, repeated pieces, stage swaps).
#   fuzz/run.sh [SECONDS] [TARGET...]      e.g. fuzz/run.sh 600 scene prefab
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-7}
shift || true
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(scene prefab controller clip material localization prefs script svg shader)
build=build/fuzz

seed() {  # the seed files of a target, from assets/ and fuzz/seeds/
  case "$1" in
    scene) ls assets/scenes/*.scene.json ;;
    prefab) find assets -name '*.prefab.json' ;;
    controller) ls assets/anim/*.controller.json ;;
    clip) ls assets/anim/*.clip.json ;;
    material) find assets/materials -name '*.material.json' ;;
    localization) echo assets/localization.json ;;
    prefs | script) ls fuzz/seeds/"$1"/* ;;
    svg) find assets/art -name '*.svg' | sort | head -40 ;;
    shader) ls assets/shaders/*.frag assets/shaders/*.vert ;;
  esac
}

mkdir -p "$build/crashes"
status=0
for t in "${targets[@]}"; do
  corpus=$build/corpus/$t
  mkdir -p "$corpus"
  for f in $(seed "$t"); do cp -n "$f" "$corpus/seed-$(basename "$f")"; done
  dict=()
  [ -f "fuzz/$t.dict" ] && dict=(-dict="fuzz/$t.dict")
  log=$build/$t.log
  # a shader compiles in the software GL driver under the sanitizers: seconds where others take
  # milliseconds; and the driver's own allocations, made by code it unloads, can't be told from
  # leaks (use-after-free and overflows are still caught)
  timeout=10 leaks=1
  [ "$t" = shader ] && timeout=60 leaks=0
  if ASAN_OPTIONS=detect_leaks=$leaks:allocator_may_return_null=1 UBSAN_OPTIONS=print_stacktrace=1 \
    LSAN_OPTIONS=suppressions=$PWD/fuzz/lsan.supp SDL_VIDEODRIVER=offscreen \
    "$build/fuzz/${t}_fuzzer" "$corpus" "${dict[@]}" -max_total_time="$seconds" -max_len=65536 \
      -rss_limit_mb=2048 -timeout="$timeout" -artifact_prefix="$build/crashes/$t-" -print_final_stats=1 >"$log" 2>&1; then
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo '?')
    echo "fuzz $t: $runs runs in ${seconds}s, corpus $(ls "$corpus" | wc -l) files"
  else
    echo "fuzz $t: FAILED (see $log)"
    grep -m5 -E 'ERROR|SUMMARY|==[0-9]+==|uncaught|runtime error' "$log" || tail -20 "$log"
    status=1
  fi
done
exit $status
