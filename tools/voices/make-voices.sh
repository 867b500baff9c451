#!/usr/bin/env bash
# Speaks every recording of a language with espeak-ng: the greetings and the praise of
# tools/voices/words.json and the hours and time pieces of assets/voices/time_phrases.json, and
# writes assets/voices/<Language>/<Name>.ogg (mono, 22050 Hz, silence trimmed,
# normalised to -3 dBFS). Running it again gives the same files.
# The Debian packages it needs are listed in tools/sounds/packages.txt.
#
# Usage: tools/voices/make-voices.sh [Language...]   (default: every language)
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
words="$here/words.json"
phrases="$root/assets/voices/time_phrases.json"
out_root="$root/assets/voices"

# Recording format of every voice file.
readonly kRate=22050
# Vorbis quality (sox -C); 3 keeps speech clear at a few kilobytes a second.
readonly kQuality=3
# Level below which the start and end of a recording count as silence.
readonly kSilence=-50d
# Seconds of air kept before and after a recording: the pieces of a spoken time play back to
# back, and the air of two pieces plus a frame must stay under 80 ms.
readonly kAirStart=0.01
readonly kAirEnd=0.03
# Integrated loudness of every recording, LUFS (tools/sounds/loudness.sh); the sound effects sit
# below it, so that a spoken time is heard over them.
readonly kLoudness=-18

need() {
  command -v "$1" >/dev/null 2>&1 || {
    echo "make-voices: '$1' is missing; install the Debian package '$2'" >&2
    exit 1
  }
}
need espeak-ng espeak-ng
need sox sox
need jq jq
need ffmpeg ffmpeg
sox -h 2>/dev/null | grep -qw vorbis || {
  echo "make-voices: sox cannot write OGG; install the Debian package 'libsox-fmt-all'" >&2
  exit 1
}

tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

# level IN OUT: IN at kLoudness, written to OUT. The gain goes through sox's limiter 1 dB too far
# and comes 1 dB back down, so that a quiet recording raised to the level keeps its peaks under
# -1 dBFS.
level() {
  local now gain
  now="$("$root/tools/sounds/loudness.sh" "$1")"
  gain="$(awk -v t="$kLoudness" -v n="$now" 'BEGIN { printf "%.2f", t + 1 - n }')"
  sox -R "$1" -C "$kQuality" "$2" gain -l "$gain" gain -1
}

relevel=0
if [ "${1:-}" = "--relevel" ]; then
  relevel=1
  shift
fi

if [ $# -gt 0 ]; then
  languages=("$@")
else
  mapfile -t languages < <(jq -r '.languages | keys_unsorted[]' "$words")
fi

count=0
if [ "$relevel" = 1 ]; then
  for lang in "${languages[@]}"; do
    for f in "$out_root/$lang"/*.ogg; do
      sox "$f" -b 32 "$tmp/old.wav"
      level "$tmp/old.wav" "$tmp/out.ogg"
      mv "$tmp/out.ogg" "$f"
      count=$((count + 1))
    done
    echo "make-voices: $lang levelled"
  done
  echo "make-voices: levelled $count recordings"
  "$root/tools/sounds/check-audio.sh" --voice "${languages[@]/#/$out_root/}"
  exit
fi

for lang in "${languages[@]}"; do
  if ! jq -e --arg l "$lang" '.languages | has($l)' "$words" >/dev/null; then
    echo "make-voices: no language '$lang' in $words" >&2
    exit 1
  fi
  voice="$(jq -r --arg l "$lang" '.languages[$l].voice' "$words")"
  speed="$(jq -r --arg l "$lang" '.languages[$l].speed' "$words")"
  pitch="$(jq -r --arg l "$lang" '.languages[$l].pitch' "$words")"
  mkdir -p "$out_root/$lang"

  while IFS=$'\t' read -r name text; do
    # The text goes through a file so that no word is ever read as an option.
    printf '%s\n' "$text" >"$tmp/text.txt"
    espeak-ng -v "$voice" -s "$speed" -p "$pitch" -f "$tmp/text.txt" -w "$tmp/raw.wav"
    # Trim silence at both ends (reverse, trim the start again, reverse back),
    # leave a few milliseconds of air so playback never starts on a click,
    # then bring it to its loudness. -R keeps sox's random choices the same on every run.
    sox -R "$tmp/raw.wav" -r "$kRate" -c 1 -b 32 "$tmp/trimmed.wav" \
      silence 1 0.02 "$kSilence" reverse silence 1 0.02 "$kSilence" reverse \
      pad "$kAirStart" "$kAirEnd" gain -n -3
    level "$tmp/trimmed.wav" "$tmp/out.ogg"
    mv "$tmp/out.ogg" "$out_root/$lang/$name.ogg"
    count=$((count + 1))
  done < <(jq -r --arg l "$lang" '.languages[$l].words | to_entries[] | [.key, .value] | @tsv' "$words"
           jq -r --arg l "$lang" '.languages[$l] | to_entries[] | [.key, .value] | @tsv' "$phrases")
  echo "make-voices: $lang ($voice) done"
done

echo "make-voices: wrote $count recordings into assets/voices/"
"$root/tools/sounds/check-audio.sh" --voice "${languages[@]/#/$out_root/}"
