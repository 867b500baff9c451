#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Speaks every recording of a language with the voice tools/voices/words.json gives it: the words
# of words.json (greetings, praise, ...) and every recording the spoken times need (the phrase
# table assets/voices/time_phrases.json, listed by the voice-lines tool), and writes
# assets/voices/<Language>/<Name>.ogg: mono OGG Vorbis 22050 Hz, silence trimmed, every file at
# one integrated loudness (-18 LUFS) so that pieces played back to back keep one level.
# Pieces that are joined into a phrase are recorded so that they meet in pitch: one that always
# has another after it is spoken as the start of a longer phrase, and each is shifted by the
# cents tools/voices/pitch_shifts.json gives it (written by tools/voices/match_pitch.py).
# Running it again gives the same files.
# The Debian packages it needs are listed in tools/sounds/packages.txt.
#
# Usage: tools/voices/make-voices.sh [Language...]   (default: every language, in parallel)
#   VOICE_LINES=path/to/voice-lines   (default: build/dev/tools/voice-lines, built if missing)
#   MISSING_ONLY=1                    records only what has no file yet (a word just added)
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
words="$here/words.json"
phrases="$root/assets/voices/time_phrases.json"
shifts="$here/pitch_shifts.json"
out_root="$root/assets/voices"
voice_lines="${VOICE_LINES:-$root/build/dev/tools/voice-lines}"

# Recording format of every voice file.
readonly kRate=22050
# Vorbis quality (sox -C); 1 keeps speech clear at about 5 kilobytes a second.
readonly kQuality=1
# Integrated loudness of every voice file (EBU R128).
readonly kLoudness=-18
# Level below which the start and end of a recording count as silence.
readonly kSilence=-45d
# Seconds of air kept before and after a recording: the pieces of a spoken time play back to
# back, and the air of two pieces plus a frame must stay under 80 ms.
readonly kAirStart=0.01
readonly kAirEnd=0.03
# Longest recording the audio check accepts (seconds); a longer phrase is spoken a little faster.
readonly kLongest=2.9

need() {
  command -v "$1" >/dev/null 2>&1 || {
    echo "make-voices: '$1' is missing; install the Debian package '$2'" >&2
    exit 1
  }
}
need espeak-ng espeak-ng
need festival festival
need sox sox
need ffmpeg ffmpeg
need jq jq
sox -h 2>/dev/null | grep -qw vorbis || {
  echo "make-voices: sox cannot write OGG; install the Debian package 'libsox-fmt-all'" >&2
  exit 1
}
if [ ! -x "$voice_lines" ]; then
  cmake --build "$root/build/dev" --target voice-lines >/dev/null
fi

# Integrated loudness in LUFS, measured as the audio check measures it.
loudness() {
  "$root/tools/sounds/loudness.sh" "$1"
}

# Speaks every text of the file `texts` (one a line) into `dir`/<line number>.wav with the
# language's voice (the settings are read by speak_language).
speak_all() {
  local texts="$1" dir="$2" i=0 text
  case "$engine" in
    festival)
      # one festival run for all of them: starting it and loading the voice is most of the time
      {
        echo "(voice_$festival_voice)"
        while IFS= read -r text; do
          i=$((i + 1))
          text="${text//\\/\\\\}"
          printf '(utt.save.wave (utt.synth (Utterance Text "%s")) "%s/%d.wav" (quote riff))\n' \
            "${text//\"/\\\"}" "$dir" "$i"
        done <"$texts"
      } | iconv -f utf-8 -t "$charset" >"$dir/speak.scm"
      festival -b "$dir/speak.scm" </dev/null >/dev/null 2>&1
      ;;
    espeak-ng)
      while IFS= read -r text; do
        i=$((i + 1))
        text="${text//&/&amp;}"
        text="${text//</&lt;}"
        text="${text//>/&gt;}"
        # the text goes through a file so that no word is ever read as an option
        printf '<speak><prosody rate="%s" pitch="%s" range="%s">%s</prosody></speak>\n' \
          "$rate" "$ssml_pitch" "$range" "$text" >"$dir/text.xml"
        espeak-ng -m -v "$voice" -s "$speed" -p "$pitch" -f "$dir/text.xml" -w "$dir/$i.wav"
      done <"$texts"
      ;;
    *)
      echo "make-voices: $lang: unknown engine '$engine'" >&2
      return 1
      ;;
  esac
}

speak_language() {
  local lang="$1" tmp
  tmp="$(mktemp -d)"
  # shellcheck disable=SC2064
  trap "rm -rf '$tmp'" RETURN
  local settings=".languages[\"$lang\"]"
  engine="$(jq -r "$settings.engine // \"espeak-ng\"" "$words")"
  voice="$(jq -r "$settings.voice" "$words")"
  speed="$(jq -r "$settings.speed" "$words")"
  pitch="$(jq -r "$settings.pitch" "$words")"
  rate="$(jq -r "$settings.rate // \"100%\"" "$words")"
  ssml_pitch="$(jq -r "$settings.ssmlPitch // \"+0%\"" "$words")"
  range="$(jq -r "$settings.range // \"medium\"" "$words")"
  festival_voice="$(jq -r "$settings.festival // \"\"" "$words")"
  charset="$(jq -r "$settings.charset // \"utf-8\"" "$words")"
  local shift tempo
  shift="$(jq -r "$settings.shift // 0" "$words")"  # cents
  tempo="$(jq -r "$settings.tempo // 1" "$words")"
  mkdir -p "$out_root/$lang"
  # the shift of each joined piece that makes it meet the pieces beside it (match_pitch.py)
  jq -r --arg l "$lang" '.[$l] // {} | to_entries[] | [.key, .value] | @tsv' "$shifts" \
    >"$tmp/shifts.tsv"

  # the names and texts of every recording, then all of them spoken at once
  (jq -r --arg l "$lang" '.languages[$l].words | to_entries[] | [.key, .value] | @tsv' "$words"
   "$voice_lines" "$phrases" "$lang") >"$tmp/all.tsv"
  # a piece that always has another after it is spoken as the start of a longer phrase (a comma
  # after it), so that it ends on the pitch the next piece starts on instead of falling to a
  # phrase's end: "sieben" alone ends 5 semitones below where "nach" begins
  "$voice_lines" "$phrases" "$lang" --continued >"$tmp/continued.txt"
  local name line
  while IFS=$'\t' read -r name _; do
    [ "${MISSING_ONLY:-0}" = 1 ] && [ -f "$out_root/$lang/$name.ogg" ] && continue
    line="$(grep -m1 "^$name"$'\t' "$tmp/all.tsv")"
    grep -qxF "$name" "$tmp/continued.txt" && line="$line,"
    printf '%s\n' "$line"
  done <"$tmp/all.tsv" >"$tmp/lines.tsv"
  cut -f1 "$tmp/lines.tsv" >"$tmp/names.txt"
  cut -f2 "$tmp/lines.tsv" >"$tmp/texts.txt"
  speak_all "$tmp/texts.txt" "$tmp"

  local count=0 cents pace
  while IFS= read -r name; do
    count=$((count + 1))
    cents="$(awk -F'\t' -v n="$name" -v s="$shift" '$1 == n { s += $2 } END { print s }' \
      "$tmp/shifts.tsv")"
    pace=()
    [ "$cents" = 0 ] || pace+=(pitch "$cents")
    [ "$tempo" = 1 ] || pace+=(tempo -s "$tempo")
    [ -s "$tmp/$count.wav" ] || { echo "make-voices: $lang: $name was not spoken" >&2; return 1; }
    # Leave headroom for the resampler, trim silence at both ends (reverse, trim the start again,
    # reverse back) and set the voice's pitch and pace. -R keeps sox's random choices the same on
    # every run.
    sox -R "$tmp/$count.wav" -c 1 -b 16 "$tmp/trim.wav" gain -6 \
      silence 1 0.02 "$kSilence" reverse silence 1 0.02 "$kSilence" reverse "${pace[@]}" rate -v "$kRate"
    local seconds
    seconds="$(soxi -D "$tmp/trim.wav")"
    if awk -v d="$seconds" -v m="$kLongest" 'BEGIN { exit !(d > m - 0.05) }'; then
      sox -R "$tmp/trim.wav" "$tmp/fit.wav" tempo -s "$(awk -v d="$seconds" -v m="$kLongest" \
        'BEGIN { printf "%.3f", d / (m - 0.1) }')"
      mv "$tmp/fit.wav" "$tmp/trim.wav"
    fi
    # a few milliseconds of air at both ends so that playback never starts on a click
    sox -R "$tmp/trim.wav" "$tmp/air.wav" pad "$kAirStart" "$kAirEnd"
    # the gain that brings it to the loudness, measured again on the encoded file and corrected
    # once (encoding and the limiter, which keeps a loud syllable under full scale, move it a
    # little)
    local gain
    gain="$(awk -v l="$(loudness "$tmp/air.wav")" -v t="$kLoudness" 'BEGIN { printf "%.2f", t - l }')"
    sox -R "$tmp/air.wav" -C "$kQuality" "$tmp/out.ogg" gain -l "$gain"
    gain="$(awk -v g="$gain" -v l="$(loudness "$tmp/out.ogg")" -v t="$kLoudness" \
      'BEGIN { printf "%.2f", g + t - l }')"
    sox -R "$tmp/air.wav" -C "$kQuality" "$tmp/out.ogg" gain -l "$gain"
    mv "$tmp/out.ogg" "$out_root/$lang/$name.ogg"
  done <"$tmp/names.txt"
  echo "make-voices: $lang ($engine ${festival_voice:-$voice}): $count recordings"
}

if [ $# -gt 0 ]; then
  languages=("$@")
else
  mapfile -t languages < <(jq -r '.languages | keys_unsorted[]' "$words")
fi
for lang in "${languages[@]}"; do
  if ! jq -e --arg l "$lang" '.languages | has($l)' "$words" >/dev/null; then
    echo "make-voices: no language '$lang' in $words" >&2
    exit 1
  fi
done

pids=()
for lang in "${languages[@]}"; do
  speak_language "$lang" &
  pids+=($!)
done
status=0
for pid in "${pids[@]}"; do wait "$pid" || status=1; done
[ "$status" = 0 ] || { echo "make-voices: a language failed" >&2; exit 1; }

# a recording no longer asked for goes, so the folder holds exactly what the game reads
for lang in "${languages[@]}"; do
  keep="$( (jq -r --arg l "$lang" '.languages[$l].words | keys[]' "$words"
            "$voice_lines" "$phrases" "$lang" | cut -f1) | sed 's/$/.ogg/')"
  for f in "$out_root/$lang"/*.ogg; do
    grep -qxF "$(basename "$f")" <<<"$keep" || rm -f "$f"
  done
done

python3 "$root/tools/prefabs/make_prefabs.py" >/dev/null
"$root/tools/sounds/check-audio.sh" --voice "${languages[@]/#/$out_root/}" | tail -1
