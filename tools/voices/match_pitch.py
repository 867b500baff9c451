#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Works out, for every piece a language's spoken times are joined from, the pitch shift (cents)
that makes the pieces meet: where one piece ends, the next should start on about the same pitch.
A piece is heard beside many others ("sieben" before "nach" and before "vor"), so one shift a
piece is chosen for all of its joins at once (least squares over every join of every time of
the dial, in clock words and as the digital reading), pulled towards no shift so that the voice
keeps its own pitch, and held within +-3 semitones, where the voice still sounds like itself.
Writes the shifts into tools/voices/pitch_shifts.json, which tools/voices/make-voices.sh applies
as it records, and prints the pieces whose shift changed: record those again
(delete them, then MISSING_ONLY=1 tools/voices/make-voices.sh LANGUAGE).

The pitch at the ends is measured on the recordings as they are, less the shift they were
recorded with, so running it again after recording changes nothing much.

Usage: tools/voices/match_pitch.py LANGUAGE...   (Debian: aubio-tools, python3-numpy)"""
import collections, json, os, subprocess, sys
import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import measure_voice

ROOT = measure_voice.ROOT
SHIFTS = os.path.join(ROOT, "tools/voices/pitch_shifts.json")
LIMIT = 300    # cents either way
PULL = 0.25    # weight of "no shift" against one join
STEP = 10      # cents: shifts are rounded to this, so that small changes of a measure move nothing


def join_counts(language):
    tool = os.environ.get("VOICE_LINES", os.path.join(ROOT, "build/dev/tools/voice-lines"))
    counts = collections.Counter()
    for way in ("clock", "digital"):
        out = subprocess.run([tool, os.path.join(ROOT, "assets/voices/time_phrases.json"), language,
                              "--pieces", way], capture_output=True, text=True, check=True).stdout
        for line in out.splitlines():
            pieces = line.split("\t")[1].split()
            counts.update(zip(pieces, pieces[1:]))
    return counts


def solve(language, old):
    counts = join_counts(language)
    names = sorted({p for pair in counts for p in pair})
    index = {n: i for i, n in enumerate(names)}
    ends = {}
    for n in names:
        head, tail = measure_voice.ends(os.path.join(ROOT, "assets/voices", language, n + ".ogg"))
        if head and tail:
            recorded = old.get(n, 0) / 100  # semitones the file was shifted by
            ends[n] = (12 * np.log2(head) - recorded, 12 * np.log2(tail) - recorded)
    rows, rhs, used = [], [], collections.Counter()
    for (a, b), n in counts.items():
        if a in ends and b in ends:
            row = np.zeros(len(names))
            row[index[a]], row[index[b]] = 1, -1
            rows.append(np.sqrt(n) * row)
            rhs.append(np.sqrt(n) * (ends[b][0] - ends[a][1]))
            used[a] += n
            used[b] += n
    for name, n in used.items():
        row = np.zeros(len(names))
        row[index[name]] = np.sqrt(PULL * n)
        rows.append(row)
        rhs.append(0)
    shift = np.linalg.lstsq(np.array(rows), np.array(rhs), rcond=None)[0]
    cents = {}
    for name, st in zip(names, shift):
        c = int(round(np.clip(100 * st, -LIMIT, LIMIT) / STEP) * STEP)
        if c:
            cents[name] = c
    return cents


def main():
    languages = sys.argv[1:]
    if not languages:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    shifts = json.load(open(SHIFTS, encoding="utf-8")) if os.path.exists(SHIFTS) else {}
    for language in languages:
        old = shifts.get(language, {})
        new = solve(language, old)
        shifts[language] = dict(sorted(new.items()))
        for name in sorted(set(old) | set(new)):
            if old.get(name, 0) != new.get(name, 0):
                print(language, name)
    with open(SHIFTS, "w", encoding="utf-8") as f:
        json.dump(dict(sorted(shifts.items())), f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
