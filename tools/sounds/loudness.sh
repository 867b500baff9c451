#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Prints the integrated loudness (EBU R 128, LUFS) of each file, one number a line, as ffmpeg's
# ebur128 filter measures it. The measure's blocks are 400 ms long, so a sound shorter than that
# (a click) is padded with silence to half a second: it is then measured as it is heard, in a
# 400 ms window, rather than not at all.
#
# Usage: tools/sounds/loudness.sh FILE...     (needs the Debian package ffmpeg)
set -euo pipefail

command -v ffmpeg >/dev/null 2>&1 || {
  echo "loudness: 'ffmpeg' is missing; install the Debian package 'ffmpeg'" >&2
  exit 1
}
[ $# -gt 0 ] || { echo "usage: $0 FILE..." >&2; exit 2; }

for f in "$@"; do
  lufs="$(ffmpeg -nostdin -nostats -hide_banner -i "$f" -af "apad=whole_dur=0.5,ebur128" -f null - 2>&1 |
    sed -n 's/^ *I: *\(-\?[0-9.]*\) LUFS$/\1/p' | tail -1)"
  [ -n "$lufs" ] || { echo "loudness: cannot measure $f" >&2; exit 1; }
  echo "$lufs"
done
