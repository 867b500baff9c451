#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Damaged data is said once, not once a frame: copies the data folder, damages one kind of file
# in each copy (localization.json cut short, pictures missing, every sound path "inf", every
# material naming a shader that is not there, prefs.json with bad values), plays every scene
# headless for 300 frames and the demo through, and fails when any log line comes twice.
#   scripts/check-storms.sh [BINARY]      (build/dev/cuckoo-junction by default)
set -euo pipefail
cd "$(dirname "$0")/.."
bin=$(realpath "${1:-build/dev/cuckoo-junction}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
bad_prefs='{"Language": "Klingon", "NumStarts": -5, "TimeWords": 7, "StationRounds": "x", "EffectsVolume": "loud"}'
scenes=$(python3 -c 'import json; print(" ".join(json.load(open("assets/scenes/index.json"))))')
status=0
for kind in localization sprite sound material prefs; do
  data=$work/$kind/data prefs=$work/$kind/prefs
  mkdir -p "$prefs"
  cp -r assets "$data"
  case $kind in
    localization) head -c 5000 assets/localization.json >"$data/localization.json" ;;
    sprite) rm "$data"/art/ui/*.svg "$data"/art/clock/*.svg ;;
    sound) grep -rl '"Clip"' "$data/scenes" "$data/prefabs" | xargs sed -i 's#"Clip": *"[^"]*"#"Clip": "inf"#' ;;
    material) find "$data/materials" -name '*.material.json' -exec sh -c 'echo "{\"shader\": \"nowhere\"}" >"$1"' _ {} \; ;;
  esac
  for run in $scenes demo; do
    [ "$kind" = prefs ] && echo "$bad_prefs" >"$prefs/prefs.json"
    args=(--scene "$run" --frames 300)
    [ "$run" = demo ] && args=(--demo)
    log=$work/$kind-$run.log
    timeout 300 "$bin" --headless "${args[@]}" --data-dir "$data" --prefs-dir "$prefs" \
      --log-level error >"$log" 2>&1 || true
    repeated=$(sort "$log" | uniq -d | wc -l)
    echo "$kind, $run: $(wc -l <"$log") lines, $repeated said more than once"
    if [ "$repeated" -gt 0 ]; then
      sort "$log" | uniq -c | sort -rn | head -3
      status=1
    fi
  done
done
exit $status
