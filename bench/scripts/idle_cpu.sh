#!/bin/sh
# CPU (user + system, % of a core) and peak memory of a scene left untouched for SECONDS (default
# 10) in a 60 Hz window under xvfb-run, against the bare window (bench/bare_window.cpp), as
# medians over RUNS runs (default 10) taken in pairs, and their ratios.
# Usage: bench/scripts/idle_cpu.sh [build/release] [scene]   (GAME=path runs another build of the game)
set -eu
build=${1:-build/release}
scene=${2:-Welcome}
export SECS=${SECONDS_IDLE:-10} RUNS_=${RUNS:-10} BUILD="$build" SCENE="$scene" GAME="${GAME:-$build/cuckoo-junction}"
xvfb-run -a -s "-screen 0 1920x1080x24" sh -c '
quit=$(mktemp); echo "at $SECS quit" >"$quit"
out=$(mktemp)
i=0
while [ $i -lt $RUNS_ ]; do
  /usr/bin/time -f "game %U %S %M" -a -o "$out" "$GAME" --scene "$SCENE" --mute --script "$quit" 2>/dev/null
  /usr/bin/time -f "bare %U %S %M" -a -o "$out" "$BUILD/bench/bare-window" "$SECS" 2>/dev/null
  i=$((i + 1))
done
awk -v s="$SECS" -v scene="$SCENE" "
  { cpu[\$1, ++n[\$1]] = (\$2 + \$3) * 100 / s; mem[\$1, n[\$1]] = \$4 / 1024 }
  function median(a, k, m,   i, j, t, v) { for (i = 1; i <= m; i++) v[i] = a[k, i];
    for (i = 1; i <= m; i++) for (j = i + 1; j <= m; j++) if (v[j] < v[i]) { t = v[i]; v[i] = v[j]; v[j] = t }
    return v[int((m + 1) / 2)] }
  END { gc = median(cpu, \"game\", n[\"game\"]); bc = median(cpu, \"bare\", n[\"bare\"]);
        gm = median(mem, \"game\", n[\"game\"]); bm = median(mem, \"bare\", n[\"bare\"]);
        printf \"%s idle %ds: CPU %.1f%% of a core (bare %.1f%%, %.2fx), peak memory %.1f MiB (bare %.1f MiB, %.2fx), %d runs\n\",
          scene, s, gc, bc, gc / bc, gm, bm, gm / bm, n[\"game\"] }" "$out"
rm -f "$quit" "$out"'
