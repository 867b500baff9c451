#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes fuzz/<kind>.dict: every key and string value that the game's own files of that kind
use, plus the JSON tokens and the numbers that break loaders. Run it again when formats change."""
import glob
import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TOKENS = ['{', '}', '[', ']', ':', ',', '"', 'null', 'true', 'false', '-1', '0', '1e400', '1e38',
          '-1e38', '2147483647', '2147483648', '4294967296', '-0', '0.5', '\\u0000', '"@./"', '"@../"',
          '"../"', '"/"', '1e308', '-1e308', '1e39', '-1e39', '3.5e38', '1e-320']
KINDS = {
    'scene': ['assets/scenes/*.scene.json'],
    'prefab': ['assets/**/*.prefab.json'],
    'controller': ['assets/anim/*.controller.json'],
    'clip': ['assets/anim/*.clip.json'],
    'material': ['assets/materials/**/*.material.json'],
    'localization': ['assets/localization.json'],
    'prefs': ['fuzz/seeds/prefs/*.json'],
}


def words(node, out):
    if isinstance(node, dict):
        for k, v in node.items():
            out.add(k)
            words(v, out)
    elif isinstance(node, list):
        for v in node:
            words(v, out)
    elif isinstance(node, str) and len(node) < 40:
        out.add(node)


def quoted(s):
    # libFuzzer reads printable ASCII; every other byte is written \xNN
    out = ''
    for b in s.encode('utf-8'):
        c = chr(b)
        out += '\\' + c if c in '\\"' else c if 32 <= b < 127 else '\\x%02X' % b
    return '"' + out + '"'


for kind, patterns in KINDS.items():
    found = set()
    for pattern in patterns:
        for f in glob.glob(os.path.join(ROOT, pattern), recursive=True):
            with open(f, encoding='utf-8') as fh:
                words(json.load(fh), found)
    # localisation texts are many and long; their keys and languages are what matter
    entries = [quoted(t) for t in TOKENS] + [quoted('"' + w + '"') for w in sorted(found)]
    with open(os.path.join(ROOT, 'fuzz', kind + '.dict'), 'w', encoding='utf-8') as out:
        out.write('# written by fuzz/make_dicts.py\n' + '\n'.join(entries) + '\n')

script = ['at', 'touch', 'mouse', 'key', 'accel', 'screenshot', 'quit', 'down', 'move', 'up', 'world',
          'Escape', '#', 'nan', 'inf', '-1', '1e400', '\\n', '0.5', '2147483648']
with open(os.path.join(ROOT, 'fuzz', 'script.dict'), 'w', encoding='utf-8') as out:
    out.write('# written by fuzz/make_dicts.py\n' + '\n'.join(quoted(w + ' ') for w in script) + '\n')
