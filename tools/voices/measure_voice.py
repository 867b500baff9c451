#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Measures speech recordings, to choose and check a voice: median pitch (Hz), pitch range in semitones (5th to 95th
percentile of voiced frames), pitch movement (share of voiced frames whose pitch moves less than
0.3 semitone over 46 ms, four frames: the flatter, the more robotic), integrated loudness (LUFS),
and duration. Pitch from aubiopitch (yinfft), loudness from ffmpeg's ebur128 filter.

Usage: tools/voices/measure_voice.py FILE...   (Debian: aubio-tools, python3-numpy, ffmpeg, sox)"""
import subprocess, sys, re, numpy as np

def pitch(path):
    out = subprocess.run(["aubiopitch", "-i", path, "-p", "yinfft", "-u", "Hz", "-l", "0.7", "-s", "-50"],
                         capture_output=True, text=True).stdout.split("\n")
    hz = []
    for line in out:
        parts = line.split()
        if len(parts) == 2:
            f = float(parts[1])
            hz.append(f if 70 < f < 600 else 0.0)
    return np.array(hz)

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
    for p in sys.argv[1:]:
        m = measure(p)
        print("%-40s median %5.0f Hz  range %4.1f st  flat %3.0f%%  %6.1f LUFS  %4.2f s" % (
            p, m["median"], m["range"], 100 * m["flat"], m["lufs"], m["dur"]))
