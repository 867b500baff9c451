#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Copies one recording out of the sound set of Debian's openttd-opensfx package.

The package keeps its recordings in one catalogue file, opensfx.cat: a table of (offset, size)
pairs, then at each offset a length byte, the recording's tag (its title, author and licence,
NUL-ended) and a WAV file of `size` bytes. A recording is asked for by the title its tag starts
with, so that a reordered catalogue still gives the same sound; its whole tag is printed.

    tools/sounds/opensfx_sample.py 'Applause' out.wav
    tools/sounds/opensfx_sample.py --list
"""
import argparse
import struct
import sys

CATALOGUE = '/usr/share/games/openttd/baseset/opensfx/opensfx.cat'


def recordings(path):
    """Yields (index, tag, wav bytes) for every recording of the catalogue."""
    with open(path, 'rb') as f:
        data = f.read()
    count = (struct.unpack_from('<I', data, 0)[0] & 0x7FFFFFFF) // 8
    for i in range(count):
        offset, size = struct.unpack_from('<II', data, i * 8)
        offset &= 0x7FFFFFFF  # the top bit marks a recording's format, not its place
        tag_length = data[offset]
        tag = data[offset + 1:offset + 1 + tag_length].rstrip(b'\0').decode('utf-8')
        start = offset + 1 + tag_length
        yield i, tag, data[start:start + size]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('title', nargs='?', help='the title the recording\'s tag starts with, without quotes')
    parser.add_argument('out', nargs='?', help='the WAV file to write')
    parser.add_argument('--catalogue', default=CATALOGUE)
    parser.add_argument('--list', action='store_true', help='print every recording\'s index and tag')
    args = parser.parse_args()
    try:
        found = list(recordings(args.catalogue))
    except OSError as e:
        sys.exit('opensfx_sample: %s (install the Debian package openttd-opensfx)' % e)
    if args.list:
        for i, tag, _ in found:
            print(i, tag)
        return
    if not args.title or not args.out:
        parser.error('a title and an output file are needed')
    matches = [(i, tag, wav) for i, tag, wav in found if tag.startswith('"%s"' % args.title)]
    if len(matches) != 1:
        sys.exit('opensfx_sample: %d recordings titled "%s"' % (len(matches), args.title))
    i, tag, wav = matches[0]
    if wav[:4] != b'RIFF':
        sys.exit('opensfx_sample: recording %d is not a WAV file' % i)
    with open(args.out, 'wb') as f:
        f.write(wav)
    print('%d %s' % (i, tag))


if __name__ == '__main__':
    main()
