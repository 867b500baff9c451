#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Measures speech recordings, to choose and check a voice: median pitch (Hz), pitch range in semitones (5th to 95th
percentile of voiced frames), pitch movement (share of voiced frames whose pitch moves less than
0.3 semitone over 46 ms, four frames: the flatter, the more robotic), integrated loudness (LUFS),
and duration. Pitch from aubiopitch (yinfft), loudness from ffmpeg's ebur128 filter.

With --joins it measures instead every join of the pieces a language's spoken times are played
from (voice-lines --pieces: every time of the dial, 1:00 to 12:59): the pitch step from the median
pitch of the last voiced 100 ms of a piece to that of the first voiced 100 ms of the next, in
semitones (frames more than 9 semitones off the piece's median left out), and prints per language the joins counted (every time's, so a pair heard at many times
counts as often), their median and 90th percentile of |step|, the largest, and the share over
2 semitones (a jump one hears).

Usage: tools/voices/measure_voice.py FILE...   (Debian: aubio-tools, python3-numpy, ffmpeg, sox)
       tools/voices/measure_voice.py --joins [--digital] LANGUAGE...
         VOICE_LINES=path/to/voice-lines (default build/dev/tools/voice-lines)"""
import os, subprocess, sys, re, numpy as np

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

def pitch_track(path):
    """(times in s, Hz with 0 for unvoiced frames)"""
    out = subprocess.run(["aubiopitch", "-i", path, "-p", "yinfft", "-u", "Hz", "-l", "0.7", "-s", "-50"],
                         capture_output=True, text=True).stdout.split("\n")
    times, hz = [], []
    for line in out:
        parts = line.split()
        if len(parts) == 2:
            f = float(parts[1])
            times.append(float(parts[0]))
            hz.append(f if 70 < f < 600 else 0.0)
    return np.array(times), np.array(hz)

def pitch(path):
    return pitch_track(path)[1]

def ends(path, span=0.1, spread=9):
    """Median pitch (Hz) of the first and of the last voiced `span` seconds, or None, None. Frames
    more than `spread` semitones off the recording's median are left out: the tracker's octave
    jumps and what it finds in a closing fricative ("sechs", "acht")."""
    t, hz = pitch_track(path)
    v = hz > 0
    if v.sum() < 3:
        return None, None
    v &= np.abs(12 * np.log2(np.where(v, hz, 1) / np.median(hz[v]))) <= spread
    tv, hv = t[v], hz[v]
    return float(np.median(hv[tv <= tv[0] + span])), float(np.median(hv[tv >= tv[-1] - span]))

def joins(language, way):
    tool = os.environ.get("VOICE_LINES", os.path.join(ROOT, "build/dev/tools/voice-lines"))
    lines = subprocess.run([tool, os.path.join(ROOT, "assets/voices/time_phrases.json"), language, "--pieces", way],
                           capture_output=True, text=True, check=True).stdout.splitlines()
    pairs = []
    for line in lines:
        pieces = line.split("\t")[1].split()
        pairs += zip(pieces, pieces[1:])
    cache = {}
    def piece(name):
        if name not in cache:
            cache[name] = ends(os.path.join(ROOT, "assets/voices", language, name + ".ogg"))
        return cache[name]
    steps = []
    for a, b in pairs:
        tail, head = piece(a)[1], piece(b)[0]
        if tail and head:
            steps.append(12 * np.log2(head / tail))
    return np.array(steps)

def loudness(path):
    err = subprocess.run(["ffmpeg", "-nostats", "-hide_banner", "-i", path, "-af", "ebur128=peak=true", "-f", "null", "-"],
                         capture_output=True, text=True).stderr
    m = re.findall(r"I:\s+(-?[\d.]+) LUFS", err)
    return float(m[-1]) if m else float("nan")

def duration(path):
    return float(subprocess.run(["soxi", "-D", path], capture_output=True, text=True).stdout)

def measure(path):
    hz = pitch(path)
    voiced = hz[hz > 0]
    if len(voiced) < 3:
        return dict(median=0, range=0, flat=1, lufs=loudness(path), dur=duration(path))
    st = 12 * np.log2(voiced / np.median(voiced))
    lo, hi = np.percentile(st, [5, 95])
    # movement over four frames (46 ms at aubio's hop of 256 samples at 22050 Hz)
    moves = []
    for a, b in zip(hz[:-4], hz[4:]):
        if a > 0 and b > 0:
            moves.append(abs(12 * np.log2(b / a)))
    moves = np.array(moves)
    flat = float(np.mean(moves < 0.3)) if len(moves) else 1.0
    return dict(median=float(np.median(voiced)), range=float(hi - lo), flat=flat,
                lufs=loudness(path), dur=duration(path))

if __name__ == "__main__":
    if sys.argv[1:2] == ["--joins"]:
        args = sys.argv[2:]
        way = "digital" if args[:1] == ["--digital"] else "clock"
        args = args[1:] if way == "digital" else args
        print("| language | joins (%s) | median step | 90th percentile | largest | over 2 st |" % way)
        print("|---|---|---|---|---|---|")
        for language in args:
            st = joins(language, way)
            a = np.abs(st)
            if not len(a):
                print("| %s | 0 | | | | |" % language)
                continue
            print("| %s | %d | %.1f st | %.1f st | %+.1f st | %.0f%% |" % (
                language, len(a), np.median(a), np.percentile(a, 90), st[np.argmax(a)], 100 * np.mean(a > 2)))
        sys.exit(0)
    for p in sys.argv[1:]:
        m = measure(p)
        print("%-40s median %5.0f Hz  range %4.1f st  flat %3.0f%%  %6.1f LUFS  %4.2f s" % (
            p, m["median"], m["range"], 100 * m["flat"], m["lufs"], m["dur"]))
