#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Prints the largest figures of the game's pictures that SvgCheck caps (src/runtime/render/
svg_check.hpp): elements in one file, path points (coordinate pairs of d and points), the largest
number of any attribute (colours aside) and the widest document. The caps stand well above these.
The cost of rasterising each picture (SvgCost) is measured by the C++ reader itself:
    build/dev/tests/test_runtime_render --gtest_filter='*FarInsideTheCost'
    scripts/measure_svg.py [FOLDER]      (assets/art by default)"""
import glob
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
NUMBER = r'[-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?'


def measure(folder):
    best = {'elements': (0, ''), 'path points': (0, ''), 'number': (0.0, ''), 'width': (0.0, '')}
    for file in sorted(glob.glob(os.path.join(folder, '**', '*.svg'), recursive=True)):
        text = open(file, encoding='utf-8').read()
        name = os.path.relpath(file, ROOT)
        figures = {
            'elements': len(re.findall(r'<[A-Za-z]', text)),
            'path points': sum(len(re.findall(NUMBER, v)) for v in
                               re.findall(r'\s(?:d|points)="([^"]*)"', text)) // 2,
            'number': max([abs(float(n)) for v in re.findall(r'\s[\w:-]+="([^"]*)"', text)
                           for n in re.findall(NUMBER, re.sub(r'#[0-9A-Fa-f]+', '', v))] or [0]),
        }
        root = re.search(r'<svg[^>]*\swidth="(' + NUMBER + ')', text)
        figures['width'] = float(root.group(1)) if root else 0.0
        for key, value in figures.items():
            if value > best[key][0]:
                best[key] = (value, name)
    return best


if __name__ == '__main__':
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, 'assets', 'art')
    for key, (value, file) in measure(folder).items():
        print(f'{key}: {value:g} ({file})')
