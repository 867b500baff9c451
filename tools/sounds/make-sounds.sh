#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Makes the game's sound effects and writes them into assets/sounds/<name>.ogg
# (mono, 22050 Hz). The clicks, ticks, chimes and little bells are synthesised
# with sox from simple tones and filtered noise; the railway's whistles, horn,
# steam and bell, the birds, the applause and the toy car's horn are recordings
# from Debian's openttd-opensfx package (CREDITS.md names each one), trimmed,
# filtered and converted. Every sound is normalised to a loudness (LUFS) of its
# own, measured as tools/sounds/loudness.sh does, below the voices' -18 LUFS.
# sox runs with -R, so the noise is the same on every run and so are the files.
# The Debian packages it needs are listed in tools/sounds/packages.txt.
#
# Usage: tools/sounds/make-sounds.sh [name...]   (default: every sound)
# CJ_KEEP_TMP=1 keeps the intermediate WAV files for inspection.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
out="$root/assets/sounds"

readonly kRate=22050
# Vorbis quality (sox -C).
readonly kQuality=3
# A normalised sound whose peak lands above this is refused: its target is too loud for it.
readonly kMaxPeakDb=-1

command -v sox >/dev/null 2>&1 || {
  echo "make-sounds: 'sox' is missing; install the Debian package 'sox'" >&2
  exit 1
}
sox -h 2>/dev/null | grep -qw vorbis || {
  echo "make-sounds: sox cannot write OGG; install the Debian package 'libsox-fmt-all'" >&2
  exit 1
}

command -v ffmpeg >/dev/null 2>&1 || {
  echo "make-sounds: 'ffmpeg' is missing (it measures loudness); install the Debian package 'ffmpeg'" >&2
  exit 1
}

tmp="$(mktemp -d)"
[ -n "${CJ_KEEP_TMP:-}" ] && echo "make-sounds: temporary files in $tmp" || trap 'rm -rf "$tmp"' EXIT

# --- building blocks (all work on $tmp/<name>.wav) ---------------------------

# gen NAME SOX_EFFECTS...: a new clip made from nothing (synth ...). Sweeps
# use the linear form (a:b): the exponential one turns a falling sawtooth into
# a flat line in this sox.
gen() {
  local name="$1"
  shift
  sox -R -r "$kRate" -c 1 -n -b 32 "$tmp/$name.wav" "$@"
}

# fx IN OUT SOX_EFFECTS...: run effects over a clip, 6 dB down first so that
# filters and reverb have headroom (every sound is normalised at the end).
fx() {
  local in="$1" o="$2"
  shift 2
  sox -R "$tmp/$in.wav" -b 32 "$tmp/$o.part.wav" gain -6 "$@"
  mv "$tmp/$o.part.wav" "$tmp/$o.wav"
}

# mixdown OUT VOLUME:IN...: mix clips in the proportions of their volumes
# (scaled so that the sum cannot clip); the result is as long as the longest.
mixdown() {
  local o="$1"
  shift
  local args=() item total=0
  for item in "$@"; do total="$(calc "$total + ${item%%:*}")"; done
  for item in "$@"; do args+=(-v "$(calc "${item%%:*} / $total")" "$tmp/${item#*:}.wav"); done
  if [ $# -eq 1 ]; then
    sox -R "${args[@]}" -b 32 "$tmp/$o.part.wav"
  else
    sox -R -m "${args[@]}" -b 32 "$tmp/$o.part.wav"
  fi
  mv "$tmp/$o.part.wav" "$tmp/$o.wav"
}

# join OUT IN...: play clips one after another.
join() {
  local o="$1"
  shift
  local args=() item
  for item in "$@"; do args+=("$tmp/$item.wav"); done
  sox -R "${args[@]}" -b 32 "$tmp/$o.part.wav"
  mv "$tmp/$o.part.wav" "$tmp/$o.wav"
}

# rest NAME SECONDS: silence.
rest() { gen "$1" trim 0 "$2"; }

# calc EXPR: floating-point arithmetic for frequencies and lengths.
calc() { awk "BEGIN { printf \"%.4f\", $1 }"; }

# bell NAME FREQ SECONDS: a soft struck bell; its partials sit at the ratios
# of a small handbell and the higher ones die away sooner.
bell() {
  local name="$1" f="$2" len="$3"
  gen "${name}_p1" synth "$len" sine "$f" fade l 0.003 "$len" "$len"
  gen "${name}_p2" synth "$(calc "$len*0.7")" sine "$(calc "$f*2.0")" fade l 0.003 "$(calc "$len*0.7")" "$(calc "$len*0.7")"
  gen "${name}_p3" synth "$(calc "$len*0.45")" sine "$(calc "$f*2.76")" fade l 0.002 "$(calc "$len*0.45")" "$(calc "$len*0.45")"
  gen "${name}_p4" synth "$(calc "$len*0.25")" sine "$(calc "$f*4.07")" fade l 0.002 "$(calc "$len*0.25")" "$(calc "$len*0.25")"
  mixdown "$name" 1:"${name}_p1" 0.45:"${name}_p2" 0.25:"${name}_p3" 0.12:"${name}_p4"
}

# delayed OUT IN SECONDS: IN preceded by SECONDS of silence, level unchanged.
delayed() { sox -R "$tmp/$2.wav" -b 32 "$tmp/$1.wav" pad "$3" 0; }

# take NAME TITLE START SECONDS: a clip cut from the openttd-opensfx recording
# whose tag starts with TITLE, from START for SECONDS, at the game's rate and
# 6 dB down for headroom.
take() {
  local name="$1" title="$2" start="$3" len="$4"
  "$here/opensfx_sample.py" "$title" "$tmp/$name.src.wav" >"$tmp/$name.tag"
  sox -R "$tmp/$name.src.wav" -r "$kRate" -b 32 -c 1 "$tmp/$name.wav" trim "$start" "$len" gain -6
}

# recording NAME LUFS TITLE START SECONDS SOX_EFFECTS...: a sound that is one
# cut of one recording (take), through the effects, at LUFS (finish).
recording() {
  local name="$1" lufs="$2" title="$3" start="$4" len="$5"
  shift 5
  take "${name}_cut" "$title" "$start" "$len"
  fx "${name}_cut" "$name" "$@"
  finish "$name" "$lufs"
}

# finish NAME LUFS: write assets/sounds/NAME.ogg at an integrated loudness of
# LUFS. The inaudible end of a ringing tail is cut off first.
finish() {
  local name="$1" target="$2" now gain peak
  mkdir -p "$out"
  sox -R "$tmp/$name.wav" -r "$kRate" -c 1 -b 32 "$tmp/$name.final.wav" reverse silence 1 0.005 -60d reverse
  now="$("$here/loudness.sh" "$tmp/$name.final.wav")"
  gain="$(calc "$target - ($now)")"
  sox -R "$tmp/$name.final.wav" -C "$kQuality" "$tmp/$name.ogg" gain "$gain"
  peak="$(sox "$tmp/$name.ogg" -n stats 2>&1 | awk '/^Pk lev dB/ {print $4}')"
  awk -v p="$peak" -v m="$kMaxPeakDb" 'BEGIN { exit !(p + 0 <= m) }' || {
    echo "make-sounds: $name peaks at $peak dBFS at $target LUFS; give it a lower target" >&2
    exit 1
  }
  mv "$tmp/$name.ogg" "$out/$name.ogg"
  echo "make-sounds: $name ($target LUFS, peak $peak dBFS)"
}

# --- the sounds ---------------------------------------------------------------

# A deeper wooden clack for the full hour: a low knock, a short overtone and
# a brief noise attack.
make_hour_click() {
  gen hc_low synth 0.16 sine 420 fade l 0.001 0.16 0.159
  gen hc_mid synth 0.07 sine 1130 fade l 0.001 0.07 0.069
  gen hc_att synth 0.02 pinknoise fade l 0 0.02 0.02 bandpass 1800 1q
  mixdown hc 1:hc_low 0.5:hc_mid 0.6:hc_att
  fx hc hour_click lowpass 4500
  finish hour_click -25
}

# A light, short tick for every minute.
make_minute_click() {
  gen mc_tone synth 0.04 sine 2400 fade l 0.0005 0.04 0.0395
  gen mc_att synth 0.01 whitenoise fade l 0 0.01 0.01 highpass 1500
  mixdown mc 1:mc_tone 0.4:mc_att
  fx mc minute_click lowpass 6000
  finish minute_click -28
}

# The cuckoo: two soft whistled notes, the second a minor third lower, each
# sliding down a little as a real bird does.
make_cuckoo_call() {
  local n
  for n in 1 2; do
    local len hi lo
    if [ "$n" = 1 ]; then len=0.20 hi=740 lo=705; else len=0.32 hi=622 lo=588; fi
    gen "cu${n}_f" synth "$len" sine "$hi:$lo"
    gen "cu${n}_h" synth "$len" sine "$(calc "$hi*2"):$(calc "$lo*2")"
    gen "cu${n}_b" synth "$len" pinknoise bandpass "$hi" 4q
    mixdown "cu${n}_m" 1:"cu${n}_f" 0.12:"cu${n}_h" 0.15:"cu${n}_b"
    fx "cu${n}_m" "cu${n}" fade h 0.025 -0 "$(calc "$len*0.45")"
  done
  rest cu_gap 0.06
  join cuckoo_call cu1 cu_gap cu2
  finish cuckoo_call -18
}

# A soft pop for buttons: a quick downward sine blip.
make_button_click() {
  gen button_click synth 0.07 sine 950:320 fade q 0.003 0.07 0.06 lowpass 3000
  finish button_click -23
}

# The Sandbox's buttons: a short bright tick sliding down.
make_sandbox_click() {
  gen sandbox_click synth 0.09 sine 1400:700 fade q 0.002 0.09 0.07 lowpass 4000
  finish sandbox_click -24
}

# "Cock-a-doodle-doo": four syllables of a buzzy tone with a fluttering
# amplitude, rising and then a long high note that falls away, shaped by a
# throat-like band filter and softened at the top.
make_rooster() {
  local i=0 parts=() syllable len f1 f2
  for syllable in "0.13 520 640" "0.10 600 660" "0.24 700 840" "0.62 860 560"; do
    read -r len f1 f2 <<<"$syllable"
    i=$((i + 1))
    gen "ro${i}_saw" synth "$len" sawtooth "$f1:$f2"
    gen "ro${i}_sq" synth "$len" square "$(calc "$f1*1.005"):$(calc "$f2*1.005")"
    mixdown "ro${i}_m" 1:"ro${i}_saw" 0.3:"ro${i}_sq"
    fx "ro${i}_m" "ro${i}" tremolo 32 35 bandpass 1300 0.8q lowpass 3200 fade h 0.02 -0 "$(calc "$len*0.3")"
    rest "ro${i}_gap" 0.04
    parts+=("ro${i}" "ro${i}_gap")
  done
  join ro "${parts[@]}"
  fx ro rooster lowpass 3500 pad 0 0.2 reverb 20 50 40 reverse fade h 0.1 reverse
  finish rooster -20
}

# Evening: three soft bell notes going down (E5, C5, G4), each left to ring.
make_evening_chime() {
  bell ec1 659.26 1.5
  bell ec2 523.25 1.5
  bell ec3 392.00 2.4
  delayed ec2d ec2 0.45
  delayed ec3d ec3 0.9
  mixdown ec 1:ec1 1:ec2d 1:ec3d
  fx ec evening_chime lowpass 5000 pad 0 0.4 reverb 40 50 70 reverse fade h 0.3 reverse
  finish evening_chime -21
}

# An owl for late evening: "hoo ... hoo-hoo", low breathy sine notes.
make_owl_hoot() {
  local n
  for n in 1 2 3; do
    local len=0.34
    [ "$n" = 1 ] && len=0.45
    gen "ow${n}_t" synth "$len" sine 400:370
    gen "ow${n}_b" synth "$len" pinknoise bandpass 390 3q
    mixdown "ow${n}_m" 1:"ow${n}_t" 0.25:"ow${n}_b"
    fx "ow${n}_m" "ow${n}" fade h 0.06 "$len" 0.2
  done
  rest ow_g1 0.35
  rest ow_g2 0.08
  join ow ow1 ow_g1 ow2 ow_g2 ow3
  fx ow owl_hoot lowpass 1500 pad 0 0.3 reverb 30 50 60 reverse fade h 0.25 reverse
  finish owl_hoot -22
}

# Night crickets: short pulsed chirps of two crickets at different pitches,
# quiet, fading in and out so the clip can repeat.
make_night_crickets() {
  gen nc_a1 synth 0.16 sine 4400 tremolo 28 100 fade h 0.01 0.16 0.03
  gen nc_b1 synth 0.12 sine 4900 tremolo 34 100 fade h 0.01 0.12 0.03
  rest nc_ga 0.42
  rest nc_gb 0.55
  join nc_a nc_a1 nc_ga nc_a1 nc_ga nc_a1 nc_ga nc_a1 nc_ga nc_a1 nc_ga
  join nc_b0 nc_b1 nc_gb nc_b1 nc_gb nc_b1 nc_gb nc_b1 nc_gb
  delayed nc_b nc_b0 0.27
  mixdown nc 1:nc_a 0.6:nc_b
  fx nc night_crickets lowpass 6000 trim 0 2.9 fade h 0.2 2.9 0.3
  finish night_crickets -30
}

# A whoosh for screen changes: a band of noise (low noise ring-modulated by
# a rising sine) that sweeps upwards while it swells and fades, over a little
# soft air.
make_whoosh() {
  gen wh_sw synth 0.5 whitenoise lowpass 300 lowpass 300 synth 0.5 sine amod 500:1800 highpass 350
  gen wh_air synth 0.5 pinknoise lowpass 2500 highpass 150
  mixdown wh 1:wh_sw 0.2:wh_air
  fx wh whoosh fade h 0.22 -0 0.26 lowpass 3500
  finish whoosh -24
}

# "Not quite": two gentle descending boops, rounded triangle tones.
make_wrong_answer() {
  gen wa1_t synth 0.18 triangle 392:370 gain -6 lowpass 1500 fade h 0.01 0.18 0.08
  gen wa2_t synth 0.34 triangle 311:262 gain -6 lowpass 1200 fade h 0.01 0.34 0.2
  rest wa_gap 0.05
  join wrong_answer wa1_t wa_gap wa2_t
  finish wrong_answer -21
}

# Right answer / star: a quick rising arpeggio of little bells (C6 E6 G6 C7)
# with a sprinkle of high twinkles.
make_star_sparkle() {
  bell ss1 1046.5 0.45
  bell ss2 1318.5 0.45
  bell ss3 1568.0 0.5
  bell ss4 2093.0 0.7
  bell ss_tw 3136.0 0.2
  delayed ss2d ss2 0.07
  delayed ss3d ss3 0.14
  delayed ss4d ss4 0.21
  delayed ss_tw1 ss_tw 0.33
  delayed ss_tw2 ss_tw 0.45
  mixdown ss 1:ss1 1:ss2d 1:ss3d 1:ss4d 0.4:ss_tw1 0.3:ss_tw2
  fx ss star_sparkle lowpass 8000 pad 0 0.3 reverb 30 50 60 reverse fade h 0.2 reverse
  finish star_sparkle -20
}

# Brakes: a soft, slightly wavering high tone that slides down as the
# train slows, with a little hiss, all kept quiet.
make_brake_squeal() {
  gen bs_t synth 1.1 sine 2100:1750 tremolo 9 25
  gen bs_o synth 1.1 sine 3150:2625
  gen bs_n synth 1.1 pinknoise highpass 2000
  mixdown bs 1:bs_t 0.15:bs_o 0.2:bs_n
  fx bs brake_squeal lowpass 4500 fade h 0.15 1.1 0.45
  finish brake_squeal -26
}

# Arrival: a friendly three-tone station chime going up (G4, C5, E5).
make_arrival_chime() {
  bell ac1 392.00 1.3
  bell ac2 523.25 1.3
  bell ac3 659.26 2.0
  delayed ac2d ac2 0.32
  delayed ac3d ac3 0.64
  mixdown ac 1:ac1 1:ac2d 1:ac3d
  fx ac arrival_chime lowpass 5000 pad 0 0.4 reverb 30 50 60 reverse fade h 0.3 reverse
  finish arrival_chime -21
}

# A star settles in its place: one small bright plink with a softer echo.
make_star_landing() {
  bell sl1 1568.0 0.35
  bell sl2 2349.3 0.25
  delayed sl2d sl2 0.06
  mixdown sl 1:sl1 0.5:sl2d
  fx sl star_landing lowpass 8000 pad 0 0.2 reverb 25 50 50 reverse fade h 0.15 reverse
  finish star_landing -22
}

# The three stars gather: a shimmering run of little bells sliding upwards.
make_star_grouping() {
  local k parts=() f t
  k=0
  for f in 784.0 880.0 987.8 1174.7 1318.5 1568.0 1760.0 2093.0; do
    bell "sg_$k" "$f" 0.35
    t="$(calc "$k*0.085")"
    delayed "sgd_$k" "sg_$k" "$t"
    parts+=(1:"sgd_$k")
    k=$((k + 1))
  done
  mixdown sg "${parts[@]}"
  fx sg star_grouping lowpass 8000 pad 0 0.3 reverb 40 50 70 reverse fade h 0.2 reverse
  finish star_grouping -21
}

# A new level: a bright little fanfare, three quick notes and a held chord
# (G4 C5 E5, then C5 E5 G5 C6) of soft brassy tones.
make_new_level() {
  local n f len t
  n=0
  local notes=()
  for f in 392.00 523.25 659.26; do
    gen "nl_$n" synth 0.16 sawtooth "$f" lowpass 1800 fade h 0.01 0.16 0.06
    t="$(calc "$n*0.15")"
    delayed "nld_$n" "nl_$n" "$t"
    notes+=(1:"nld_$n")
    n=$((n + 1))
  done
  for f in 523.25 659.26 783.99 1046.5; do
    gen "nlc_$f" synth 0.9 sawtooth "$f" lowpass 2000 fade h 0.02 0.9 0.5
    delayed "nlcd_$f" "nlc_$f" 0.45
    notes+=(0.8:"nlcd_$f")
  done
  mixdown nl "${notes[@]}"
  fx nl new_level lowpass 3500 pad 0 0.4 reverb 30 50 60 reverse fade h 0.3 reverse
  finish new_level -20
}

# The victory: a longer fanfare of soft brass, a rising call twice (C5 E5 G5), a run up and
# a held major chord (C5 E5 G5 C6) under a roll of small bells.
make_victory_fanfare() {
  local n f t parts=()
  n=0
  for t in 0 0.55; do
    for f in 523.25 659.26 783.99; do
      gen "vf_$n" synth 0.17 sawtooth "$f" lowpass 1900 fade h 0.01 0.17 0.07
      delayed "vfd_$n" "vf_$n" "$(calc "$t + 0.13*($n % 3)")"
      parts+=(1:"vfd_$n")
      n=$((n + 1))
    done
  done
  for f in 587.33 659.26 698.46 783.99 880.00 987.77; do
    gen "vf_$n" synth 0.1 sawtooth "$f" lowpass 2100 fade h 0.005 0.1 0.04
    delayed "vfd_$n" "vf_$n" "$(calc "1.1 + 0.07*($n - 6)")"
    parts+=(0.8:"vfd_$n")
    n=$((n + 1))
  done
  for f in 523.25 659.26 783.99 1046.5; do
    gen "vfc_$f" synth 1.5 sawtooth "$f" lowpass 2200 tremolo 5 12 fade h 0.03 1.5 0.8
    delayed "vfcd_$f" "vfc_$f" 1.55
    parts+=(0.8:"vfcd_$f")
  done
  for t in 1.55 1.7 1.85 2.0 2.15; do
    bell "vfb_$t" 1568 0.6
    delayed "vfbd_$t" "vfb_$t" "$t"
    parts+=(0.25:"vfbd_$t")
  done
  mixdown vf "${parts[@]}"
  fx vf victory_fanfare lowpass 4000 pad 0 0.5 reverb 35 50 70 reverse fade h 0.4 reverse
  finish victory_fanfare -20
}

# --- the toys around the cuckoo clock ----------------------------------------

# The ball's tap: a springy boing, a tone bending up and wobbling as it fades.
make_toy_boing() {
  gen tb_t synth 0.45 sine 150:420 tremolo 22 45 fade l 0.004 0.45 0.38
  gen tb_o synth 0.45 sine 300:840 fade l 0.004 0.3 0.25
  mixdown tb 1:tb_t 0.25:tb_o
  fx tb toy_boing lowpass 3000
  finish toy_boing -21
}

# The bell on the rope: one bright strike of a handbell (A5) left to ring.
make_toy_ding() {
  bell td 880 1.4
  fx td toy_ding lowpass 6000 pad 0 0.2 reverb 20 50 40 reverse fade h 0.2 reverse
  finish toy_ding -21
}

# Shaking the device by day: a maraca rattle and three quick rising chirps, like giggles.
make_toy_shake_day() {
  local t parts=()
  gen tsd_hit synth 0.05 pinknoise bandpass 5200 1.2q fade l 0.002 0.05 0.04
  for t in 0 0.07 0.14 0.24 0.31; do
    delayed "tsd_h$t" tsd_hit "$t"
    parts+=(0.5:"tsd_h$t")
  done
  gen tsd_c synth 0.09 sine 720:1180 fade l 0.005 0.09 0.05
  for t in 0.1 0.25 0.4; do
    delayed "tsd_c$t" tsd_c "$t"
    parts+=(0.9:"tsd_c$t")
  done
  mixdown tsd "${parts[@]}"
  fx tsd toy_shake_day lowpass 7000
  finish toy_shake_day -21
}

# Shaking the device by night: a slow, soft rattle under a sleepy humming yawn going down.
make_toy_shake_night() {
  local t parts=()
  gen tsn_hit synth 0.08 pinknoise bandpass 1400 1q fade l 0.01 0.08 0.06
  for t in 0 0.2 0.45; do
    delayed "tsn_h$t" tsn_hit "$t"
    parts+=(0.35:"tsn_h$t")
  done
  gen tsn_y synth 1.0 triangle 262:175 tremolo 5 30 fade l 0.12 1.0 0.5
  delayed tsn_yd tsn_y 0.1
  parts+=(1:tsn_yd)
  mixdown tsn "${parts[@]}"
  fx tsn toy_shake_night lowpass 1800
  finish toy_shake_night -23
}

# --- recordings from openttd-opensfx (CREDITS.md) -------------------------------

# Morning birds: two recorded birds, the second joining in a little later.
make_birds_morning() {
  take bm_a "Tropical: Bird (1)" 0 2.14
  take bm_b "Tropical: Bird (2)" 0.1 2.6
  delayed bm_bd bm_b 0.9
  mixdown bm 1:bm_a 0.8:bm_bd
  fx bm birds_morning highpass 1500 fade h 0.02 -0 0.4
  finish birds_morning -22
}

# The station's bell: four strikes of a level-crossing bell, the last left to ring out.
make_station_bell() {
  recording station_bell -20 "Level crossing" 0.32 1.3 highpass 200 fade h 0.005 -0 0.35
}

# A steam engine's whistle, as a train turns round.
make_train_whistle() {
  recording train_whistle -21 "Steam train station departure" 0 1.9 highpass 200 fade h 0.01 -0 0.5
}

# A diesel or electric engine's horn, as a train turns round.
make_train_horn() {
  recording train_horn -21 "Diesel/electric train station departure" 0 1.6 highpass 150 fade h 0.01 -0 0.4
}

# One puff of steam, played again and again while a steam engine moves (the
# faster it goes, the sooner the next): the start of a steam blast, darkened
# and cut short, so puffs a fifth of a second apart do not run together.
make_engine_chuff() {
  recording engine_chuff -26 "Steam (of steam engine)" 0.01 0.2 highpass 200 lowpass 1800 lowpass 1800 fade h 0.004 -0 0.15
}

# The train is called into the station: two toots of the steam whistle, the
# second a little longer.
make_engine_arrive() {
  take ea1 "Steam train station departure" 0.02 0.25
  fx ea1 ea1f fade h 0.02 -0 0.08
  take ea2 "Steam train station departure" 0.02 0.5
  fx ea2 ea2f fade h 0.02 -0 0.15
  rest ea_gap 0.1
  join ea ea1f ea_gap ea2f
  fx ea engine_arrive highpass 200
  finish engine_arrive -21
}

# Off it goes: a long whistle, then a blast of steam as the engine moves off
# (its puffs follow while it drives).
make_engine_depart() {
  take ed_wh "Steam engine going in tunnel" 0 1.6
  fx ed_wh ed_whistle fade h 0.01 -0 0.4
  take ed_st "Steam (of steam engine)" 0 1.2
  fx ed_st ed_steam lowpass 5000 fade h 0.05 -0 0.6
  delayed ed_std ed_steam 1.2
  mixdown ed 1:ed_whistle 0.45:ed_std
  fx ed engine_depart highpass 150
  finish engine_depart -21
}

# The toy car's tap: the double toot of a bicycle horn, lifted out of a recording
# of a bus starting (the high pass leaves the engine behind).
make_toy_honk() {
  recording toy_honk -21 "Toyland: Comedy bus start (2)" 1.88 0.72 highpass 500 fade h 0.005 -0 0.05
}

# Applause for a station game won.
make_applause() {
  recording applause -20 "Applause" 0.15 3.5 highpass 120 fade h 0.1 -0 1.0
}

# --- answers to taps on the scenery -------------------------------------------

# Grass and leaves: a short soft rustle of filtered noise in two brushes.
make_tap_rustle() {
  gen tr_a synth 0.22 pinknoise bandpass 3200 0.8q fade q 0.05 0.22 0.12
  gen tr_b synth 0.18 pinknoise bandpass 4200 0.8q fade q 0.04 0.18 0.1
  delayed tr_bd tr_b 0.12
  mixdown tr 1:tr_a 0.8:tr_bd
  fx tr tap_rustle lowpass 6000
  finish tap_rustle -24
}

# The cuckoo's door: two light wooden knocks.
make_tap_knock() {
  gen tk_k synth 0.07 sine 520:380 fade l 0.001 0.07 0.06
  gen tk_n synth 0.02 brownnoise fade l 0.001 0.02 0.015
  mixdown tk_hit 1:tk_k 0.5:tk_n
  rest tk_gap 0.09
  join tk tk_hit tk_gap tk_hit
  fx tk tap_knock lowpass 2500
  finish tap_knock -23
}

# A clock weight: a low, dull metal clunk.
make_tap_clunk() {
  gen tc_l synth 0.3 sine 140:110 fade l 0.002 0.3 0.26
  gen tc_h synth 0.12 sine 610 fade l 0.001 0.12 0.11
  mixdown tc 1:tc_l 0.3:tc_h
  fx tc tap_clunk lowpass 1800
  finish tap_clunk -23
}

# The speech bubble: a small round pop.
make_tap_pop() {
  gen tp synth 0.09 sine 380:900 fade l 0.002 0.09 0.07
  fx tp tap_pop lowpass 3000
  finish tap_pop -23
}

# A toy bumping into something: a soft thud; its loudness follows the hit.
make_toy_bump() {
  gen tbu_l synth 0.12 sine 180:90 fade l 0.001 0.12 0.1
  gen tbu_n synth 0.04 brownnoise fade l 0.001 0.04 0.03
  mixdown tbu 1:tbu_l 0.4:tbu_n
  fx tbu toy_bump lowpass 1200
  finish toy_bump -22
}

all=(hour_click minute_click cuckoo_call button_click sandbox_click rooster
  evening_chime owl_hoot night_crickets whoosh wrong_answer star_sparkle
  brake_squeal arrival_chime star_landing star_grouping new_level
  toy_boing toy_ding toy_shake_day toy_shake_night
  birds_morning station_bell train_whistle train_horn engine_chuff engine_arrive
  engine_depart toy_honk applause victory_fanfare
  tap_rustle tap_knock tap_clunk tap_pop toy_bump)

if [ $# -gt 0 ]; then
  wanted=("$@")
else
  wanted=("${all[@]}")
fi

files=()
for s in "${wanted[@]}"; do
  if ! declare -F "make_$s" >/dev/null; then
    echo "make-sounds: no sound named '$s' (known: ${all[*]})" >&2
    exit 1
  fi
  "make_$s"
  files+=("$out/$s.ogg")
done

"$here/check-audio.sh" "${files[@]}"
