#!/usr/bin/env bash
# Synthesises the game's sound effects with sox and writes them into
# assets/sounds/<name>.ogg (mono, 22050 Hz). Every sound is built from simple
# tones and filtered noise, kept short and soft for a young child. sox runs
# with -R, so the noise is the same on every run and so are the files.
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

command -v sox >/dev/null 2>&1 || {
  echo "make-sounds: 'sox' is missing; install the Debian package 'sox'" >&2
  exit 1
}
sox -h 2>/dev/null | grep -qw vorbis || {
  echo "make-sounds: sox cannot write OGG; install the Debian package 'libsox-fmt-all'" >&2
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

# finish NAME PEAK_DB [loop]: normalise to PEAK_DB and write
# assets/sounds/NAME.ogg. The inaudible end of a ringing tail is cut off,
# except for loops, whose length is their beat.
finish() {
  local name="$1" level="$2" trim=(reverse silence 1 0.005 -60d reverse)
  [ "${3:-}" = loop ] && trim=()
  mkdir -p "$out"
  sox -R "$tmp/$name.wav" -r "$kRate" -c 1 -C "$kQuality" "$tmp/$name.ogg" "${trim[@]}" gain -n "$level"
  mv "$tmp/$name.ogg" "$out/$name.ogg"
  echo "make-sounds: $name"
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
  finish hour_click -3
}

# A light, short tick for every minute.
make_minute_click() {
  gen mc_tone synth 0.04 sine 2400 fade l 0.0005 0.04 0.0395
  gen mc_att synth 0.01 whitenoise fade l 0 0.01 0.01 highpass 1500
  mixdown mc 1:mc_tone 0.4:mc_att
  fx mc minute_click lowpass 6000
  finish minute_click -8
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
  finish cuckoo_call -3
}

# A soft pop for buttons: a quick downward sine blip.
make_button_click() {
  gen button_click synth 0.07 sine 950:320 fade q 0.003 0.07 0.06 lowpass 3000
  finish button_click -5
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
  finish rooster -4
}

# Morning birds: quick rising and falling chirps from two birds, one higher,
# in a loose pattern over a couple of seconds.
make_birds_morning() {
  gen bd_up synth 0.07 sine 2900:4100 fade h 0.01 0.07 0.03
  gen bd_down synth 0.09 sine 4300:3000 fade h 0.01 0.09 0.04
  gen bd_trill synth 0.24 sine 3500:3700 tremolo 22 90 fade h 0.02 0.24 0.08
  gen bd_low_up synth 0.09 sine 2100:2900 fade h 0.01 0.09 0.04
  gen bd_low_down synth 0.12 sine 2800:2000 fade h 0.01 0.12 0.05
  rest bd_s1 0.06
  rest bd_s2 0.18
  rest bd_s3 0.35
  join bd_a bd_up bd_s1 bd_down bd_s2 bd_up bd_s1 bd_up bd_s1 bd_down bd_s3 bd_trill bd_s2 bd_up bd_s1 bd_down
  join bd_b0 bd_low_up bd_s1 bd_low_down bd_s3 bd_s2 bd_low_up bd_s1 bd_low_down bd_s1 bd_low_down
  delayed bd_b bd_b0 0.55
  mixdown bd 1:bd_a 0.8:bd_b
  fx bd birds_morning lowpass 6000 pad 0 0.3 reverb 30 50 60 reverse fade h 0.15 reverse
  finish birds_morning -6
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
  finish evening_chime -4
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
  finish owl_hoot -5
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
  finish night_crickets -10
}

# A whoosh for screen changes: a band of noise (low noise ring-modulated by
# a rising sine) that sweeps upwards while it swells and fades, over a little
# soft air.
make_whoosh() {
  gen wh_sw synth 0.5 whitenoise lowpass 300 lowpass 300 synth 0.5 sine amod 500:1800 highpass 350
  gen wh_air synth 0.5 pinknoise lowpass 2500 highpass 150
  mixdown wh 1:wh_sw 0.2:wh_air
  fx wh whoosh fade h 0.22 -0 0.26 lowpass 3500
  finish whoosh -5
}

# A small station hand bell struck five times, the last strike left to ring.
make_station_bell() {
  bell sb 1046.5 0.7
  bell sb_last 1046.5 1.2
  local t parts=()
  for t in 0.16 0.32 0.48; do
    delayed "sb_$t" sb "$t"
    parts+=(0.85:"sb_$t")
  done
  delayed sb_end sb_last 0.64
  mixdown sb_all 1:sb "${parts[@]}" 0.9:sb_end
  fx sb_all station_bell lowpass 6000 pad 0 0.3 reverb 20 50 40 reverse fade h 0.2 reverse
  finish station_bell -4
}

# "Not quite": two gentle descending boops, rounded triangle tones.
make_wrong_answer() {
  gen wa1_t synth 0.18 triangle 392:370 gain -6 lowpass 1500 fade h 0.01 0.18 0.08
  gen wa2_t synth 0.34 triangle 311:262 gain -6 lowpass 1200 fade h 0.01 0.34 0.2
  rest wa_gap 0.05
  join wrong_answer wa1_t wa_gap wa2_t
  finish wrong_answer -5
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
  finish star_sparkle -4
}

# A steam whistle: a soft three-note chord (C5 E5 G5) with a breathy edge, a
# gentle swell and release.
make_train_whistle() {
  local f i=0 parts=()
  for f in 523.25 659.26 783.99; do
    i=$((i + 1))
    # Rises a little through the blow, as the steam pressure builds.
    gen "tw_$i" synth 1.08 triangle "$(calc "$f*0.98"):$f"
    parts+=(1:"tw_$i")
  done
  gen tw_air synth 1.08 pinknoise bandpass 1400 1q
  mixdown tw_mix "${parts[@]}" 0.5:tw_air
  fx tw_mix train_whistle lowpass 2800 fade h 0.06 1.08 0.3 tremolo 5 8 pad 0 0.3 reverb 20 50 40 reverse fade h 0.2 reverse
  finish train_whistle -4
}

# The engine's chuff, one second long (four beats, the first accented) so it
# can loop without a gap; each puff ends well before the next begins.
make_engine_chuff() {
  gen ec_puff synth 0.2 brownnoise mix pinknoise fade l 0.008 0.2 0.19 bandpass 500 0.8q lowpass 2000
  local t parts=()
  for t in 0.25 0.5 0.75; do
    delayed "ecp_$t" ec_puff "$t"
    parts+=(0.65:"ecp_$t")
  done
  mixdown ec_loop 1:ec_puff "${parts[@]}"
  # Exactly one second: pad past the end, then cut.
  fx ec_loop ec_long pad 0 0.2
  fx ec_long engine_chuff trim 0 "${kRate}s"
  finish engine_chuff -4 loop
}

# Brakes: a soft, slightly wavering high tone that slides down as the
# train slows, with a little hiss, all kept quiet.
make_brake_squeal() {
  gen bs_t synth 1.1 sine 2100:1750 tremolo 9 25
  gen bs_o synth 1.1 sine 3150:2625
  gen bs_n synth 1.1 pinknoise highpass 2000
  mixdown bs 1:bs_t 0.15:bs_o 0.2:bs_n
  fx bs brake_squeal lowpass 4500 fade h 0.15 1.1 0.45
  finish brake_squeal -9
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
  finish arrival_chime -4
}

# The train is called in: two short toots of the whistle chord, the second
# a little longer.
make_engine_arrive() {
  local n f i
  for n in 1 2; do
    local len=0.22
    [ "$n" = 2 ] && len=0.42
    i=0
    local parts=()
    for f in 587.33 739.99 880.00; do
      i=$((i + 1))
      gen "ea${n}_$i" synth "$len" triangle "$(calc "$f*0.985"):$f"
      parts+=(1:"ea${n}_$i")
    done
    gen "ea${n}_air" synth "$len" pinknoise bandpass 1500 1q
    mixdown "ea${n}_m" "${parts[@]}" 0.45:"ea${n}_air"
    fx "ea${n}_m" "ea${n}" lowpass 3000 fade h 0.03 "$len" 0.09
  done
  rest ea_gap 0.09
  join ea ea1 ea_gap ea2
  fx ea engine_arrive pad 0 0.3 reverb 20 50 40 reverse fade h 0.2 reverse
  finish engine_arrive -4
}

# Off it goes: a long low whistle, then the first slow chuffs picking up.
make_engine_depart() {
  local f i=0 parts=()
  for f in 392.00 493.88 587.33; do
    i=$((i + 1))
    gen "ed_$i" synth 0.8 triangle "$(calc "$f*0.97"):$f"
    parts+=(1:"ed_$i")
  done
  gen ed_air synth 0.8 pinknoise bandpass 1200 1q
  mixdown ed_wh "${parts[@]}" 0.5:ed_air
  fx ed_wh ed_whistle lowpass 2600 fade h 0.05 0.8 0.25 tremolo 5 8
  gen ed_puff synth 0.2 brownnoise mix pinknoise fade l 0.008 0.2 0.19 bandpass 500 0.8q lowpass 2000
  local t pf=()
  for t in 0.75 1.2 1.58 1.9 2.18; do
    delayed "edp_$t" ed_puff "$t"
    pf+=(0.7:"edp_$t")
  done
  mixdown ed 1:ed_whistle "${pf[@]}"
  fx ed engine_depart pad 0 0.3 reverb 20 50 40 reverse fade h 0.25 reverse
  finish engine_depart -4
}

# A star settles in its place: one small bright plink with a softer echo.
make_star_landing() {
  bell sl1 1568.0 0.35
  bell sl2 2349.3 0.25
  delayed sl2d sl2 0.06
  mixdown sl 1:sl1 0.5:sl2d
  fx sl star_landing lowpass 8000 pad 0 0.2 reverb 25 50 50 reverse fade h 0.15 reverse
  finish star_landing -6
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
  finish star_grouping -5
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
  finish new_level -4
}

# --- the toys around the cuckoo clock ----------------------------------------

# The ball's tap: a springy boing, a tone bending up and wobbling as it fades.
make_toy_boing() {
  gen tb_t synth 0.45 sine 150:420 tremolo 22 45 fade l 0.004 0.45 0.38
  gen tb_o synth 0.45 sine 300:840 fade l 0.004 0.3 0.25
  mixdown tb 1:tb_t 0.25:tb_o
  fx tb toy_boing lowpass 3000
  finish toy_boing -5
}

# The toy car's tap: a little two-note horn, twice ("beep beep").
make_toy_honk() {
  gen th_a synth 0.13 square 466 fade l 0.01 0.13 0.03
  gen th_b synth 0.13 square 587 fade l 0.01 0.13 0.03
  mixdown th1 1:th_a 0.8:th_b
  rest th_gap 0.07
  join th th1 th_gap th1
  fx th toy_honk lowpass 1600 highpass 200
  finish toy_honk -6
}

# The bell on the rope: one bright strike of a handbell (A5) left to ring.
make_toy_ding() {
  bell td 880 1.4
  fx td toy_ding lowpass 6000 pad 0 0.2 reverb 20 50 40 reverse fade h 0.2 reverse
  finish toy_ding -5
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
  finish toy_shake_day -6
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
  finish toy_shake_night -7
}

# --- answers to taps on the scenery -------------------------------------------

# Grass and leaves: a short soft rustle of filtered noise in two brushes.
make_tap_rustle() {
  gen tr_a synth 0.22 pinknoise bandpass 3200 0.8q fade q 0.05 0.22 0.12
  gen tr_b synth 0.18 pinknoise bandpass 4200 0.8q fade q 0.04 0.18 0.1
  delayed tr_bd tr_b 0.12
  mixdown tr 1:tr_a 0.8:tr_bd
  fx tr tap_rustle lowpass 6000
  finish tap_rustle -9
}

# The cuckoo's door: two light wooden knocks.
make_tap_knock() {
  gen tk_k synth 0.07 sine 520:380 fade l 0.001 0.07 0.06
  gen tk_n synth 0.02 brownnoise fade l 0.001 0.02 0.015
  mixdown tk_hit 1:tk_k 0.5:tk_n
  rest tk_gap 0.09
  join tk tk_hit tk_gap tk_hit
  fx tk tap_knock lowpass 2500
  finish tap_knock -6
}

# A clock weight: a low, dull metal clunk.
make_tap_clunk() {
  gen tc_l synth 0.3 sine 140:110 fade l 0.002 0.3 0.26
  gen tc_h synth 0.12 sine 610 fade l 0.001 0.12 0.11
  mixdown tc 1:tc_l 0.3:tc_h
  fx tc tap_clunk lowpass 1800
  finish tap_clunk -6
}

# The speech bubble: a small round pop.
make_tap_pop() {
  gen tp synth 0.09 sine 380:900 fade l 0.002 0.09 0.07
  fx tp tap_pop lowpass 3000
  finish tap_pop -6
}

# A toy bumping into something: a soft thud; its loudness follows the hit.
make_toy_bump() {
  gen tbu_l synth 0.12 sine 180:90 fade l 0.001 0.12 0.1
  gen tbu_n synth 0.04 brownnoise fade l 0.001 0.04 0.03
  mixdown tbu 1:tbu_l 0.4:tbu_n
  fx tbu toy_bump lowpass 1200
  finish toy_bump -5
}

all=(hour_click minute_click cuckoo_call button_click rooster birds_morning
  evening_chime owl_hoot night_crickets whoosh station_bell wrong_answer
  star_sparkle train_whistle engine_chuff brake_squeal arrival_chime engine_arrive
  engine_depart star_landing star_grouping new_level
  toy_boing toy_honk toy_ding toy_shake_day toy_shake_night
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
