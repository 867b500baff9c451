#!/bin/sh
# Median time from the start of the process to the first frame drawn, in a window under
# xvfb-run, over RUNS runs (default 10) of each scene given (default Welcome GameCuckoo), with
# SDL's dummy sound device ("sound") and with the default drivers and no device here ("nosound").
# Usage: bench/scripts/first_frame.sh [build/release/cuckoo-junction] [scene...]
set -eu
bin=${1:-build/release/cuckoo-junction}
[ $# -gt 0 ] && shift
scenes=${*:-Welcome GameCuckoo}
runs=${RUNS:-10}
quit=$(mktemp)
trap 'rm -f "$quit"' EXIT
echo "at 0 quit" >"$quit"
export BIN="$bin" SCENES="$scenes" RUNS_="$runs" QUIT="$quit"
xvfb-run -a sh -c '
for scene in $SCENES; do
  for sound in sound nosound; do
    if [ $sound = sound ]; then drv=dummy; else drv=; fi
    i=0; : >/tmp/cj_ff.$$
    while [ $i -lt $RUNS_ ]; do
      env ${drv:+SDL_AUDIODRIVER=$drv} "$BIN" --scene "$scene" --script "$QUIT" 2>&1 |
        sed -n "s/.*First frame drawn \([0-9]*\) ms.*/\1/p" >>/tmp/cj_ff.$$
      i=$((i + 1))
    done
    sort -n /tmp/cj_ff.$$ | awk -v s="$scene" -v d="$sound" \
      "{ a[NR] = \$1 } END { printf \"%-12s %-8s median %d ms (%d..%d, %d runs)\n\", s, d, a[int((NR + 1) / 2)], a[1], a[NR], NR }"
  done
done
rm -f /tmp/cj_ff.$$'
