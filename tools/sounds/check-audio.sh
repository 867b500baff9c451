#!/usr/bin/env bash
# Checks generated OGG files objectively, since nobody listens to them here:
# each must decode, be mono 22050 Hz, not be silent and not clip. With --voice
# a recording must also last between 0.2 and 3 seconds.
#
# Usage: tools/sounds/check-audio.sh [--voice] FILE_OR_DIR...
# Prints one line per file (seconds, peak dB, RMS dB, bytes); exits 1 if any fails.
set -uo pipefail

# Peak above this counts as clipping (our files are normalised to -3 dBFS or lower).
readonly kClipDb=-0.3
# Peak below this counts as silence.
readonly kSilentDb=-30
readonly kRate=22050
# Voice recordings are single short phrases; a minute piece can be one short word ("deux").
readonly kVoiceMin=0.2
readonly kVoiceMax=3.0

voice=0
if [ "${1:-}" = "--voice" ]; then
  voice=1
  shift
fi
[ $# -gt 0 ] || { echo "usage: $0 [--voice] FILE_OR_DIR..." >&2; exit 2; }

files=()
for p in "$@"; do
  if [ -d "$p" ]; then
    while IFS= read -r f; do files+=("$f"); done < <(find "$p" -name '*.ogg' | LC_ALL=C sort)
  else
    files+=("$p")
  fi
done

failed=0
printf '%-44s %8s %8s %8s %7s  %s\n' file seconds peak_dB rms_dB bytes result
for f in "${files[@]}"; do
  problems=()
  if ! stats="$(sox "$f" -n stats 2>&1)"; then
    problems+=("does not decode")
  fi
  dur="$(soxi -D "$f" 2>/dev/null || echo 0)"
  rate="$(soxi -r "$f" 2>/dev/null || echo 0)"
  chans="$(soxi -c "$f" 2>/dev/null || echo 0)"
  peak="$(awk '/^Pk lev dB/ {print $4}' <<<"$stats")"
  rms="$(awk '/^RMS lev dB/ {print $4}' <<<"$stats")"
  bytes="$(stat -c %s "$f" 2>/dev/null || echo 0)"
  : "${peak:=-inf}" "${rms:=-inf}"

  [ "$rate" = "$kRate" ] || problems+=("rate $rate")
  [ "$chans" = 1 ] || problems+=("$chans channels")
  awk -v d="$dur" 'BEGIN { exit !(d > 0) }' || problems+=("empty")
  awk -v p="$peak" -v t="$kSilentDb" 'BEGIN { exit !(p != "-inf" && p + 0 >= t) }' || problems+=("silent")
  awk -v p="$peak" -v t="$kClipDb" 'BEGIN { exit !(p == "-inf" || p + 0 <= t) }' || problems+=("clips")
  if [ "$voice" = 1 ]; then
    awk -v d="$dur" -v lo="$kVoiceMin" -v hi="$kVoiceMax" 'BEGIN { exit !(d >= lo && d <= hi) }' ||
      problems+=("voice length out of ${kVoiceMin}-${kVoiceMax} s")
  fi

  result=ok
  if [ ${#problems[@]} -gt 0 ]; then
    result="FAIL: ${problems[*]}"
    failed=1
  fi
  name="${f#"$PWD"/}"
  printf '%-44s %8.3f %8s %8s %7s  %s\n' "$name" "$dur" "$peak" "$rms" "$bytes" "$result"
done

if [ "$failed" = 1 ]; then
  echo "check-audio: some files failed" >&2
  exit 1
fi
echo "check-audio: ${#files[@]} files ok"
