#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Starts the game in a window N times (on virtual screens, P at once) and counts the starts whose
# log says a sound could not be loaded. Each start quits after a second of play.
#   scripts/windowed_starts.sh BINARY [N] [P]     e.g. tools/windowed_starts.sh build/dev/cuckoo-junction 500 4
set -uo pipefail
binary=$(realpath "$1")
n=${2:-500}
parallel=${3:-4}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 'at 1.0 quit\n' >"$work/quit.txt"
start() {
  SDL_AUDIODRIVER=dummy timeout 120 xvfb-run -a -s "-screen 0 1280x800x24" "$binary" \
    --script "$work/quit.txt" --prefs-dir "$work/prefs-$1" >"$work/log-$1" 2>&1
  echo "exit $?" >>"$work/log-$1"
}
export -f start
export binary work
seq 1 "$n" | xargs -P "$parallel" -I{} bash -c 'start {}'
failed=$(grep -l "Can't load sound" "$work"/log-* | wc -l)
ended=$(grep -L "exit 0" "$work"/log-* | wc -l)
echo "windowed starts: $n, with a sound that could not be loaded: $failed, ended other than 0: $ended"
grep -h "Can't load sound" "$work"/log-* | sort | uniq -c | sort -rn | head -5
