#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Checks the game's OGG files objectively, since nobody listens to them here:
# each must decode, be mono 22050 Hz, not be silent and not clip, and its
# integrated loudness (tools/sounds/loudness.sh) must sit in its range: a voice
# at -18 +- 2 LUFS, an effect no louder than 3 LU above the voices. A file under
# a folder named voices/, or any file with --voice, is a voice, which must also
# last between 0.2 and 3 seconds.
#
# Usage: tools/sounds/check-audio.sh [--voice] FILE_OR_DIR...
#        tools/sounds/check-audio.sh assets/sounds assets/voices    (what CI runs)
# Prints one line per file (seconds, peak dB, loudness LUFS, bytes); exits 1 if any fails.
# Needs the Debian packages sox, libsox-fmt-all and ffmpeg.
set -uo pipefail

# Peak above this counts as clipping (our files are normalised to -3 dBFS or lower).
readonly kClipDb=-0.3
# Peak below this counts as silence.
readonly kSilentDb=-30
readonly kRate=22050
# Voice recordings are single short phrases; a minute piece can be one short word ("deux").
readonly kVoiceMin=0.2
readonly kVoiceMax=3.0
# Integrated loudness, LUFS: the voices are made at -18; an effect may be quieter (a tick, the
# crickets) but never more than 3 LU louder than a voice, nor so quiet that it is lost.
readonly kVoiceLufsMin=-20
readonly kVoiceLufsMax=-16
readonly kEffectLufsMin=-40
readonly kEffectLufsMax=-15

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

# check_one IS_VOICE FILE: prints the file's line; its status says whether it passed.
check_one() {
  local is_voice="$1" f="$2" problems=() stats dur rate chans peak lufs bytes lo hi result
  case "/$f" in */voices/*) is_voice=1 ;; esac
  if ! stats="$(sox "$f" -n stats 2>&1)"; then
    problems+=("does not decode")
  fi
  dur="$(soxi -D "$f" 2>/dev/null || echo 0)"
  rate="$(soxi -r "$f" 2>/dev/null || echo 0)"
  chans="$(soxi -c "$f" 2>/dev/null || echo 0)"
  peak="$(awk '/^Pk lev dB/ {print $4}' <<<"$stats")"
  lufs="$("$here/loudness.sh" "$f" 2>/dev/null || echo -inf)"
  bytes="$(stat -c %s "$f" 2>/dev/null || echo 0)"
  : "${peak:=-inf}"

  [ "$rate" = "$kRate" ] || problems+=("rate $rate")
  [ "$chans" = 1 ] || problems+=("$chans channels")
  awk -v d="$dur" 'BEGIN { exit !(d > 0) }' || problems+=("empty")
  awk -v p="$peak" -v t="$kSilentDb" 'BEGIN { exit !(p != "-inf" && p + 0 >= t) }' || problems+=("silent")
  awk -v p="$peak" -v t="$kClipDb" 'BEGIN { exit !(p == "-inf" || p + 0 <= t) }' || problems+=("clips")
  if [ "$is_voice" = 1 ]; then
    awk -v d="$dur" -v lo="$kVoiceMin" -v hi="$kVoiceMax" 'BEGIN { exit !(d >= lo && d <= hi) }' ||
      problems+=("voice length out of ${kVoiceMin}-${kVoiceMax} s")
    lo="$kVoiceLufsMin" hi="$kVoiceLufsMax"
  else
    lo="$kEffectLufsMin" hi="$kEffectLufsMax"
  fi
  awk -v l="$lufs" -v lo="$lo" -v hi="$hi" 'BEGIN { exit !(l != "-inf" && l + 0 >= lo && l + 0 <= hi) }' ||
    problems+=("loudness $lufs LUFS out of $lo to $hi")

  result=ok
  [ ${#problems[@]} -eq 0 ] || result="FAIL: ${problems[*]}"
  printf '%-44s %8.3f %8s %8s %7s  %s\n' "${f#"$PWD"/}" "$dur" "$peak" "$lufs" "$bytes" "$result"
  [ "$result" = ok ]
}

# One file, for the parallel run below.
if [ "${1:-}" = "--one" ]; then
  check_one "$2" "$3"
  exit
fi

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

printf '%-44s %8s %8s %8s %7s  %s\n' file seconds peak_dB LUFS bytes result
# every file on its own process, as many at once as there are processors; printed in file order
failed=0
printf '%s\0' "${files[@]}" | xargs -0 -P "$(nproc)" -n 1 "$0" --one "$voice" >"${TMPDIR:-/tmp}/check-audio.$$" ||
  failed=1
LC_ALL=C sort "${TMPDIR:-/tmp}/check-audio.$$"
rm -f "${TMPDIR:-/tmp}/check-audio.$$"

if [ "$failed" = 1 ]; then
  echo "check-audio: some files failed" >&2
  exit 1
fi
echo "check-audio: ${#files[@]} files ok"
