#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes the game's application icon: the cuckoo calling from its clock.

The SVG is drawn with the palette and the cuckoo of tools/art/make_art.py; the
PNGs of the hicolor theme are rendered from it with rsvg-convert (Debian's
librsvg2-bin, which the game itself does not need).

Run:  python3 packaging/make_icons.py     (rewrites packaging/icons/)
"""
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True  # nothing beside the art that the install would pick up
sys.path.insert(0, os.path.join(HERE, '..', 'tools', 'art'))
import make_art as art  # noqa: E402

APP_ID = 'org.cuckoojunction.CuckooJunction'
SIZES = (48, 64, 128, 256, 512)
OUT = 14  # outlines stay visible down to 48 pixels


def house():
    """The wooden house: a gable wall under a thick roof, on a carved skirt."""
    s = art.defs(art.lingrad('wood', [(0, art.WOOD_LIGHT), (1, art.WOOD)]),
                 art.lingrad('roof', [(0, art.mix(art.WOOD_DARK, '#B86A35', 0.5)), (1, art.WOOD_DARK)]),
                 art.radgrad('face', [(0, art.WHITE), (1, art.CREAM)]))
    for i, ang in enumerate((110, 100, 90, 80, 70)):
        s += art.leaf(156 + i * 50, 474, ang, 32, 16, art.GREEN_DARK if i % 2 else art.LEAF)
    wall = [(256, 70), (438, 222), (438, 478), (74, 478), (74, 222)]
    s += '<path d="%s" %s/>\n' % (art.poly_path(wall), art.paint('url(#wood)', art.dark(art.WOOD), OUT))
    for m in (1, -1):
        def P(x, y):
            return (256 + m * (x - 256), y)
        board = [P(256, 14), P(496, 222), P(462, 254), P(256, 78)]
        s += '<path d="%s" %s/>\n' % (art.poly_path(board), art.paint('url(#roof)', art.dark(art.WOOD_DARK), OUT))
    # the doorway the cuckoo steps out of, with its perch
    s += '<path d="%s" %s/>\n' % (art.door_opening_path(256, 104, 132, 124), art.paint('#3A2418', '#2A180F', OUT))
    s += '<rect x="164" y="216" width="184" height="26" rx="12" %s/>\n' % art.paint(art.WOOD_DARK, None, 10)
    return s


def dial(cx=256, cy=360, r=100):
    """The clock face at ten past ten: the long blue minute hand, the short red hour hand."""
    s = '<circle cx="%d" cy="%d" r="%d" %s/>\n' % (cx, cy, r + 14, art.paint(art.WOOD_DARK, None, OUT))
    s += '<circle cx="%d" cy="%d" r="%d" %s/>\n' % (cx, cy, r, art.paint('url(#face)', art.dark(art.CREAM, 0.7), 8))
    s += '<path d="%s" %s/>\n' % (art.ring_ticks(cx, cy, r - 12, r - 30, 12), art.line('#7A4424', 12))
    minute = art.rot(cx, cy - r + 26, cx, cy, 60)
    hour = art.rot(cx, cy - r + 46, cx, cy, -60)
    s += '<path d="M%d %d L%s %s" %s/>\n' % (cx, cy, art.f(hour[0]), art.f(hour[1]), art.line(art.dark(art.RED), 30))
    s += '<path d="M%d %d L%s %s" %s/>\n' % (cx, cy, art.f(hour[0]), art.f(hour[1]), art.line(art.RED, 18))
    s += '<path d="M%d %d L%s %s" %s/>\n' % (cx, cy, art.f(minute[0]), art.f(minute[1]), art.line(art.dark(art.BLUE), 24))
    s += '<path d="M%d %d L%s %s" %s/>\n' % (cx, cy, art.f(minute[0]), art.f(minute[1]), art.line(art.BLUE, 12))
    s += '<circle cx="%d" cy="%d" r="14" %s/>\n' % (cx, cy, art.paint(art.GOLD, None, 6))
    return s


def cuckoo():
    """The game's cuckoo on its perch, wings lifted, calling the hour."""
    scale = 0.46
    body = art.bird_pose(False, 35).replace(art.bird_beak(False), art.bird_beak(True))
    s = '<g transform="translate(%s 60) scale(%s)">\n' % (art.f(256 - 200 * scale), art.f(scale))
    s += body + '</g>\n'
    for a in (-50, -25, 0):
        p0 = art.rot(320, 124, 256, 124, a)
        p1 = art.rot(350, 124, 256, 124, a)
        s += '<path d="M%s %s L%s %s" %s/>\n' % (art.f(p0[0]), art.f(p0[1]), art.f(p1[0]), art.f(p1[1]),
                                                art.line(art.dark(art.YELLOW, 0.8), 18))
        s += '<path d="M%s %s L%s %s" %s/>\n' % (art.f(p0[0]), art.f(p0[1]), art.f(p1[0]), art.f(p1[1]),
                                                art.line(art.YELLOW, 10))
    return s


def main():
    out = os.path.join(HERE, 'icons')
    os.makedirs(out, exist_ok=True)
    svg = os.path.join(out, APP_ID + '.svg')
    body = house() + dial() + cuckoo()
    text = ('<svg xmlns="http://www.w3.org/2000/svg" width="512" height="512" viewBox="0 0 512 512">\n'
            '  <!-- application icon: the cuckoo calling from its clock -->\n')
    text += ''.join('  ' + ln.strip() + '\n' for ln in body.strip('\n').split('\n') if ln.strip())
    text += '</svg>\n'
    with open(svg, 'w') as fh:
        fh.write(text)
    for size in SIZES:
        png = os.path.join(out, '%dx%d' % (size, size), APP_ID + '.png')
        os.makedirs(os.path.dirname(png), exist_ok=True)
        subprocess.run(['rsvg-convert', '-w', str(size), '-h', str(size), '-o', png, svg], check=True)
    print('icon and %d PNGs in %s' % (len(SIZES), os.path.relpath(out)))


if __name__ == '__main__':
    main()
