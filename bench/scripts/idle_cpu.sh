#!/bin/sh
# CPU (user + system, % of a core) and peak memory of a scene left untouched in a 60 Hz window
# under xvfb-run, against the bare window (bench/bare_window.cpp), as medians over RUNS runs
# (default 10) taken in pairs, and their ratios. CPU is counted over SECONDS (default 10) after
# a warm-up of WARM seconds (default 2), so that loading is not counted as idling; "whole run"
# counts it too (the warm-up and the idle seconds), for a figure that includes start-up.
# Usage: bench/scripts/idle_cpu.sh [build/release] [scene]   (GAME=path runs another build of the game)
set -eu
build=${1:-build/release}
scene=${2:-Welcome}
export SECS=${SECONDS_IDLE:-10} WARM_=${WARM:-2} RUNS_=${RUNS:-10} BUILD="$build" SCENE="$scene" \
  GAME="${GAME:-$build/cuckoo-junction}"
xvfb-run -a -s "-screen 0 1920x1080x24" sh -c '
total=$(awk -v a="$SECS" -v b="$WARM_" "BEGIN { print a + b + 0.5 }")
quit=$(mktemp); echo "at $total quit" >"$quit"
out=$(mktemp)
ticks=$(getconf CLK_TCK)
# one run: "<what> <idle cpu %> <whole-run cpu %> <peak KiB>"
measure() {
  what=$1; shift
  times=$(mktemp)
  /usr/bin/time -f "%U %S %M" -o "$times" "$@" 2>/dev/null &
  sleep 0.2
  pid=$(pgrep -n -P $! || echo $!)
  sleep "$WARM_"
  a=$(awk "{ print \$14 + \$15 }" /proc/$pid/stat)
  sleep "$SECS"
  b=$(awk "{ print \$14 + \$15 }" /proc/$pid/stat)
  wait
  awk -v w="$what" -v a="$a" -v b="$b" -v t="$ticks" -v s="$SECS" -v all="$total" \
    "{ printf \"%s %f %f %d\n\", w, (b - a) * 100 / t / s, (\$1 + \$2) * 100 / all, \$3 }" "$times" >>"$out"
  rm -f "$times"
}
i=0
while [ $i -lt $RUNS_ ]; do
  measure game "$GAME" --scene "$SCENE" --mute --script "$quit"
  measure bare "$BUILD/bench/bare-window" "$total"
  i=$((i + 1))
done
awk -v s="$SECS" -v scene="$SCENE" "
  { cpu[\$1, ++n[\$1]] = \$2; whole[\$1, n[\$1]] = \$3; mem[\$1, n[\$1]] = \$4 / 1024 }
  function median(a, k, m,   i, j, t, v) { for (i = 1; i <= m; i++) v[i] = a[k, i];
    for (i = 1; i <= m; i++) for (j = i + 1; j <= m; j++) if (v[j] < v[i]) { t = v[i]; v[i] = v[j]; v[j] = t }
    return v[int((m + 1) / 2)] }
  END { gc = median(cpu, \"game\", n[\"game\"]); bc = median(cpu, \"bare\", n[\"bare\"]);
        gw = median(whole, \"game\", n[\"game\"]); bw = median(whole, \"bare\", n[\"bare\"]);
        gm = median(mem, \"game\", n[\"game\"]); bm = median(mem, \"bare\", n[\"bare\"]);
        printf \"%s idle %ds: CPU %.1f%% of a core (bare %.1f%%, %.2fx); whole run %.1f%% (bare %.1f%%, %.2fx); peak memory %.1f MiB (bare %.1f MiB, %.2fx); %d runs\n\",
          scene, s, gc, bc, gc / bc, gw, bw, gw / bw, gm, bm, gm / bm, n[\"game\"] }" "$out"
rm -f "$quit" "$out"'
