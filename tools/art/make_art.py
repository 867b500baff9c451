#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes the game's SVG art into assets/art/.

Every picture is plain SVG markup written out below; Python only supplies the
shared palette, the outline rule and the geometry that is tedious by hand
(tick rings, digit strokes, flag stripes cut to a circle, star points).
The output keeps to what a small SVG rasteriser draws reliably: path, rect,
circle, ellipse, polygon and linear/radial gradients; no text, no <use>,
no CSS classes, no filters, no clip paths.

Run:  python3 tools/art/make_art.py     (rewrites every file it owns)
"""
import math
import os

# writes into the game's data, assets/art/ of the source tree
ROOT = os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))), "assets", "art")
WRITTEN = []

# ---------------------------------------------------------------- palette
# Each colour is used as a fill; its outline is the same hue, darker.

def _rgb(h):
    h = h.lstrip('#')
    return tuple(int(h[i:i + 2], 16) for i in (0, 2, 4))


def _hex(rgb):
    return '#%02X%02X%02X' % tuple(max(0, min(255, int(round(c)))) for c in rgb)


def dark(h, f=0.68):
    """The outline shade of a fill: same hue, darker."""
    return _hex(tuple(c * f for c in _rgb(h)))


def light(h, f=0.35):
    return _hex(tuple(c + (255 - c) * f for c in _rgb(h)))


def mix(a, b, t):
    ra, rb = _rgb(a), _rgb(b)
    return _hex(tuple(x + (y - x) * t for x, y in zip(ra, rb)))


WOOD = '#C9793B'
WOOD_DARK = '#9A5528'
WOOD_LIGHT = '#E6A766'
CREAM = '#FFF4DA'
RED = '#E9483B'
ORANGE = '#F7922F'
YELLOW = '#FFD23F'
GOLD = '#F5B829'
GREEN = '#7CC955'
GREEN_DARK = '#4FA93A'
LEAF = '#3E9E4A'
SKY = '#8ED8FA'
BLUE = '#3C7FD8'
NAVY = '#2D3A7A'
PINK = '#FF92A8'
PURPLE = '#6A4FB8'
WHITE = '#FFFFFF'
INK = '#3B2A25'          # eyes and the darkest details
BIRD = '#6E8FF0'         # the cuckoo's feathers
BIRD_WING = '#5372D9'
BEAK = '#FFB22C'

OUT = 5  # outline width in px at the size a picture is drawn


def f(v):
    """Numbers without trailing noise."""
    s = ('%.2f' % v).rstrip('0').rstrip('.')
    return '0' if s in ('-0', '') else s


def paint(fill, stroke=None, sw=OUT, extra=''):
    """fill plus the soft darker outline (stroke=None: derive it, '' : none)."""
    if stroke is None:
        stroke = dark(fill) if fill.startswith('#') else 'none'
    if stroke == '' or sw == 0:
        a = 'fill="%s"' % fill
    else:
        a = ('fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round"'
             ' stroke-linecap="round"' % (fill, stroke, f(sw)))
    return a + (' ' + extra if extra else '')


def line(color, sw, extra=''):
    a = ('fill="none" stroke="%s" stroke-width="%s" stroke-linejoin="round"'
         ' stroke-linecap="round"' % (color, f(sw)))
    return a + (' ' + extra if extra else '')


def pts(points):
    return ' '.join('%s,%s' % (f(x), f(y)) for x, y in points)


def poly_path(points, close=True):
    d = 'M' + ' L'.join('%s %s' % (f(x), f(y)) for x, y in points)
    return d + (' Z' if close else '')


def write(rel, w, h, body, vb=None, title=None):
    """One SVG file; width/height are its size at 100 px per world unit."""
    if vb is None:
        vb = (0, 0, w, h)
    head = ('<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" '
            'viewBox="%s">\n' % (f(w), f(h), ' '.join(f(v) for v in vb)))
    text = head
    if title:
        text += '  <!-- %s -->\n' % title
    for ln in body.strip('\n').split('\n'):
        text += '  ' + ln.strip() + '\n' if ln.strip() else ''
    text += '</svg>\n'
    path = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'w') as fh:
        fh.write(text)
    WRITTEN.append(rel)


# Gradient coordinates are written in percent: the small rasteriser reads a
# bare 0..1 fraction as user units and paints the last stop everywhere.

def lingrad(gid, stops, x1=0, y1=0, x2=0, y2=100):
    s = '<linearGradient id="%s" x1="%s%%" y1="%s%%" x2="%s%%" y2="%s%%">\n' % (
        gid, f(x1), f(y1), f(x2), f(y2))
    for st in stops:
        off, col = st[0], st[1]
        op = '' if len(st) < 3 else ' stop-opacity="%s"' % f(st[2])
        s += '<stop offset="%s" stop-color="%s"%s/>\n' % (f(off), col, op)
    return s + '</linearGradient>\n'


def radgrad(gid, stops, cx=50, cy=50, r=50):
    s = '<radialGradient id="%s" cx="%s%%" cy="%s%%" r="%s%%">\n' % (gid, f(cx), f(cy), f(r))
    for st in stops:
        off, col = st[0], st[1]
        op = '' if len(st) < 3 else ' stop-opacity="%s"' % f(st[2])
        s += '<stop offset="%s" stop-color="%s"%s/>\n' % (f(off), col, op)
    return s + '</radialGradient>\n'


def defs(*grads):
    return '<defs>\n' + ''.join(grads) + '</defs>\n'


# ---------------------------------------------------------------- geometry

def circle_poly(cx, cy, r, n=160):
    return [(cx + r * math.cos(2 * math.pi * i / n),
             cy + r * math.sin(2 * math.pi * i / n)) for i in range(n)]


def clip_poly(subject, x0, y0, x1, y1):
    """Sutherland-Hodgman: a polygon cut to an axis-aligned box."""
    def clip(poly, inside, cross):
        out = []
        for i, cur in enumerate(poly):
            prev = poly[i - 1]
            if inside(cur):
                if not inside(prev):
                    out.append(cross(prev, cur))
                out.append(cur)
            elif inside(prev):
                out.append(cross(prev, cur))
        return out

    def xcross(x):
        return lambda a, b: (x, a[1] + (b[1] - a[1]) * (x - a[0]) / (b[0] - a[0]))

    def ycross(y):
        return lambda a, b: (a[0] + (b[0] - a[0]) * (y - a[1]) / (b[1] - a[1]), y)

    p = subject
    for inside, cross in ((lambda q: q[0] >= x0, xcross(x0)),
                          (lambda q: q[0] <= x1, xcross(x1)),
                          (lambda q: q[1] >= y0, ycross(y0)),
                          (lambda q: q[1] <= y1, ycross(y1))):
        if not p:
            break
        p = clip(p, inside, cross)
    return p


def _arc_to(cx, cy, r, p, q, inside_test):
    """Arc command from p to q on circle (cx,cy,r), the way whose middle passes inside_test."""
    a0 = math.atan2(p[1] - cy, p[0] - cx)
    a1 = math.atan2(q[1] - cy, q[0] - cx)
    span = (a1 - a0) % (2 * math.pi)          # clockwise on screen (y down)
    mid = a0 + span / 2
    if inside_test((cx + r * math.cos(mid), cy + r * math.sin(mid))):
        sweep, large = 1, span > math.pi
    else:
        sweep, large = 0, (2 * math.pi - span) > math.pi
    return 'A%s %s 0 %d %d %s %s' % (f(r), f(r), int(large), sweep, f(q[0]), f(q[1]))


def disc_box(cx, cy, r, x0, y0, x1, y1):
    """The part of a disc inside an axis-aligned box, as lines and arcs."""
    p = clip_poly(circle_poly(cx, cy, r, 720), x0, y0, x1, y1)
    if not p:
        return ''
    eps = 1e-6

    def on_box(a, b):
        return any(abs(a[i] - v) < eps and abs(b[i] - v) < eps
                   for i, v in ((0, x0), (0, x1), (1, y0), (1, y1)))
    n = len(p)
    edges = [on_box(p[i], p[(i + 1) % n]) for i in range(n)]
    if all(edges):
        return poly_path(p)
    if not any(edges):
        return ('M%s %s A%s %s 0 1 1 %s %s A%s %s 0 1 1 %s %s Z' % (
            f(cx - r), f(cy), f(r), f(r), f(cx + r), f(cy), f(r), f(r), f(cx - r), f(cy)))
    # start at the first vertex that begins a straight box edge
    s = next(i for i in range(n) if edges[i] and not edges[i - 1])
    d = 'M%s %s' % (f(p[s][0]), f(p[s][1]))
    i = s
    inside = lambda q: x0 - eps <= q[0] <= x1 + eps and y0 - eps <= q[1] <= y1 + eps
    while True:
        if edges[i]:
            j = (i + 1) % n
            d += ' L%s %s' % (f(p[j][0]), f(p[j][1]))
        else:
            j = i
            while not edges[j]:
                j = (j + 1) % n
            d += ' ' + _arc_to(cx, cy, r, p[i], p[j], inside)
        i = j
        if i == s:
            break
    return d + ' Z'


def star_points(cx, cy, ro, ri, n=5, rot=-90):
    p = []
    for i in range(2 * n):
        a = math.radians(rot + i * 180 / n)
        r = ro if i % 2 == 0 else ri
        p.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return p


def round_star_path(cx, cy, ro, ri, n=5, rot=-90):
    """A star with softened points (quadratic corners) for a friendly look."""
    p = star_points(cx, cy, ro, ri, n, rot)
    m = len(p)
    mids = [((p[i][0] + p[(i + 1) % m][0]) / 2, (p[i][1] + p[(i + 1) % m][1]) / 2)
            for i in range(m)]
    d = 'M%s %s' % (f(mids[-1][0]), f(mids[-1][1]))
    for i in range(m):
        d += ' Q%s %s %s %s' % (f(p[i][0]), f(p[i][1]), f(mids[i][0]), f(mids[i][1]))
    return d + ' Z'


def rot(x, y, cx, cy, deg):
    a = math.radians(deg)
    dx, dy = x - cx, y - cy
    return (cx + dx * math.cos(a) - dy * math.sin(a), cy + dx * math.sin(a) + dy * math.cos(a))


def ring_ticks(cx, cy, r_out, r_in, n, skip=None):
    """Radial tick segments as one path (0 at 12 o'clock)."""
    d = []
    for i in range(n):
        if skip and i % skip == 0:
            continue
        a = 2 * math.pi * i / n
        s, c = math.sin(a), -math.cos(a)
        d.append('M%s %s L%s %s' % (f(cx + r_in * s), f(cy + r_in * c),
                                     f(cx + r_out * s), f(cy + r_out * c)))
    return ' '.join(d)


# ---------------------------------------------------------------- digits
# Stroke skeletons of a rounded, chunky digit in a 60 x 100 box (y down).
# Drawn with a round-capped stroke of DIGIT_SW, under it a wider darker stroke.

DIGIT_W, DIGIT_H, DIGIT_SW = 60.0, 100.0, 15.0

DIGITS = {
    '0': 'M30 8 C46 8 52 26 52 50 C52 74 46 92 30 92 C14 92 8 74 8 50 C8 26 14 8 30 8 Z',
    '1': 'M15 25 L33 9 L33 92',
    '2': 'M10 27 C11 15 19 8 30 8 C43 8 51 16 51 28 C51 43 38 55 10 92 L52 92',
    '3': 'M10 17 C15 11 22 8 30 8 C42 8 50 15 50 27 C50 39 41 47 27 47 '
         'C42 47 52 55 52 69 C52 83 42 92 29 92 C21 92 14 89 8 83',
    '4': 'M40 92 L40 8 L8 65 L54 65',
    '5': 'M48 8 L15 8 L12 45 C17 41 23 39 30 39 C44 39 52 50 52 64 '
         'C52 80 42 92 29 92 C21 92 14 89 8 83',
    '6': 'M46 12 C41 9 36 8 31 8 C16 8 8 25 8 56 C8 80 17 92 30 92 '
         'C44 92 52 82 52 67 C52 52 43 43 31 43 C20 43 11 49 8 58',
    '7': 'M8 8 L52 8 C40 30 31 58 27 92',
    '8': 'M30 47 C18 47 11 40 11 28 C11 16 19 8 30 8 C41 8 49 16 49 28 '
         'C49 40 42 47 30 47 C17 47 8 56 8 69 C8 83 17 92 30 92 '
         'C43 92 52 83 52 69 C52 56 43 47 30 47 Z',
    '9': 'M14 88 C19 91 24 92 29 92 C44 92 52 75 52 44 C52 20 43 8 30 8 '
         'C16 8 8 18 8 33 C8 48 17 57 29 57 C40 57 49 51 52 42',
}

GLYPH_X = {'1': (15.0, 33.0)}  # skeleton extents; others span 8..52


def digit_group(ch, x, y, scale, color, outline, ow, glow=None):
    """Digit ch with its top-left at (x, y), scaled; returns markup."""
    sw = DIGIT_SW
    tr = 'translate(%s %s) scale(%s)' % (f(x), f(y), f(scale))
    d = DIGITS[ch]
    s = '<g transform="%s">\n' % tr
    if glow:
        col, width, op = glow
        s += '<path d="%s" %s/>\n' % (d, line(col, sw + width, 'stroke-opacity="%s"' % f(op)))
    s += '<path d="%s" %s/>\n' % (d, line(outline, sw + 2 * ow))
    s += '<path d="%s" %s/>\n' % (d, line(color, sw))
    return s + '</g>'


def number_markup(text, cx, cy, height, color, outline, ow, glow=None, gap=10.0):
    """A row of digits centred on (cx, cy), digit boxes of the given height."""
    sc = height / DIGIT_H
    ext = [GLYPH_X.get(c, (8.0, 52.0)) for c in text]
    widths = [(b - a + DIGIT_SW) for a, b in ext]
    total = (sum(widths) + gap * (len(text) - 1)) * sc
    x = cx - total / 2
    out = []
    for c, (a, b), w in zip(text, ext, widths):
        left = x - (a - DIGIT_SW / 2) * sc
        out.append(digit_group(c, left, cy - height / 2, sc, color, outline, ow / sc, glow))
        x += (w + gap) * sc
    return '\n'.join(out)


# ================================================================ flip cards
CARD_W, CARD_H = 140, 200          # one whole card; each half is 140 x 100
CARD_TOP = '#554AA6'
CARD_BOTTOM = '#483D96'
CARD_EDGE = dark('#483D96', 0.6)
CARD_DIGIT = CREAM


def card_half(which, digit):
    """Half of a card: the whole card is drawn and the viewBox keeps one half,
    so the digit is cut exactly at the middle line."""
    W, H = CARD_W, CARD_H
    top = which == 'up'
    g = defs(lingrad('face', [(0, light(CARD_TOP, 0.12)), (0.5, CARD_TOP),
                              (0.5, CARD_BOTTOM), (1, dark(CARD_BOTTOM, 0.9))]))
    body = g
    body += '<rect x="3" y="3" width="%d" height="%d" rx="20" %s/>\n' % (
        W - 6, H - 6, paint('url(#face)', CARD_EDGE, 5))
    if digit is not None:
        body += number_markup(str(digit), W / 2, H / 2, 150, CARD_DIGIT,
                              dark(CARD_BOTTOM, 0.55), 3) + '\n'
    # the hinge gap and its two little axle nubs
    body += '<rect x="0" y="%s" width="%d" height="6" %s/>\n' % (f(H / 2 - 3), W, paint(CARD_EDGE, ''))
    body += '<rect x="0" y="%s" width="12" height="24" rx="5" %s/>\n' % (f(H / 2 - 12), paint('#8C86B8', '#3C3470', 3))
    body += '<rect x="%d" y="%s" width="12" height="24" rx="5" %s/>\n' % (W - 12, f(H / 2 - 12), paint('#8C86B8', '#3C3470', 3))
    vb = (0, 0, W, H / 2) if top else (0, H / 2, W, H / 2)
    name = 'flap_empty_%s' % which if digit is None else 'digit_%d_%s' % (digit, which)
    what = 'upper' if top else 'lower'
    write('flipcard/%s.svg' % name, W, H / 2, body, vb,
          '%s half of a flip card%s' % (what, '' if digit is None else ' showing %d' % digit))


def flipcard_frame():
    W, H = 800, 320
    xs = [125, 295, 505, 675]
    body = defs(lingrad('wood', [(0, WOOD_LIGHT), (1, WOOD)]))
    # little feet
    body += '<rect x="90" y="270" width="120" height="42" rx="16" %s/>\n' % paint(WOOD_DARK)
    body += '<rect x="590" y="270" width="120" height="42" rx="16" %s/>\n' % paint(WOOD_DARK)
    body += '<rect x="6" y="10" width="788" height="280" rx="44" %s/>\n' % paint('url(#wood)', dark(WOOD))
    body += '<rect x="22" y="26" width="756" height="248" rx="32" %s/>\n' % line(light(WOOD_LIGHT, 0.3), 5, 'stroke-opacity="0.7"')
    for x in xs:
        body += '<rect x="%d" y="44" width="156" height="212" rx="26" %s/>\n' % (x - 78, paint('#3A2F6E', '#2A2150', 5))
    # colon
    body += '<circle cx="400" cy="112" r="16" %s/>\n' % paint(CREAM, dark(CREAM, 0.8), 4)
    body += '<circle cx="400" cy="188" r="16" %s/>\n' % paint(CREAM, dark(CREAM, 0.8), 4)
    # screws
    for x, y in ((34, 150), (766, 150)):
        body += '<circle cx="%d" cy="%d" r="7" %s/>\n' % (x, y, paint(GOLD, None, 3))
    write('flipcard/frame.svg', W, H, body, None,
          'flip-card clock housing: four card slots (HH:MM) and the colon')


# ================================================================ clock
DIAL_C = 300


def dial():
    c = DIAL_C
    body = defs(radgrad('face', [(0, '#FFFBEF'), (1, mix(CREAM, '#F3DDB0', 0.6))], 50, 45, 55))
    body += '<circle cx="300" cy="300" r="294" %s/>\n' % paint(GOLD, dark(GOLD, 0.7), 6)
    body += '<circle cx="300" cy="300" r="276" %s/>\n' % line(light(GOLD, 0.45), 6)
    body += '<circle cx="300" cy="300" r="262" %s/>\n' % paint('url(#face)', mix(GOLD, '#B07A2A', 0.4), 5)
    body += '<path d="%s" %s/>\n' % (ring_ticks(c, c, 250, 236, 60, skip=5), line('#9A6A48', 5))
    body += '<path d="%s" %s/>\n' % (ring_ticks(c, c, 251, 220, 12), line('#6B3A1E', 12))
    write('clock/dial.svg', 600, 600, body, None,
          'clock face: 60 minute ticks and 12 hour ticks, no numbers')


NUM_W, NUM_H = 140, 110


def hour_number(n, lit):
    body = ''
    if lit:
        body += defs(radgrad('glow', [(0, '#FFF3A0', 0.95), (0.5, '#FFD84A', 0.55),
                                      (0.85, '#FFC21F', 0), (1, '#FFC21F', 0)]))
        body += '<ellipse cx="70" cy="55" rx="70" ry="55" fill="url(#glow)"/>\n'
        body += number_markup(str(n), 70, 55, 64, '#FF7A1A', '#B2470A', 3,
                              glow=('#FFF6B8', 16 / 0.72, 0.9), gap=14) + '\n'
    else:
        body += number_markup(str(n), 70, 55, 64, '#7A4424', '#4A2512', 2.5, gap=14) + '\n'
    write('clock/number_%d%s.svg' % (n, '_lit' if lit else ''), NUM_W, NUM_H, body, None,
          'hour number %d on the dial%s' % (n, ', lit' if lit else ''))


def hand(name, w, h, pivot_y, length, width, color, tip, ghost=False):
    """A clock hand pointing at 12; the pivot is (w/2, pivot_y). A ghost hand is the same
    shape drawn as a thick dashed outline in the hand's colour over a pale see-through fill,
    so that it stands out from the real hand it may lie on."""
    cx = w / 2
    top = pivot_y - length
    tail = pivot_y + (h - pivot_y) - 10
    hw = width / 2
    # a rounded bar with a round paddle near the tip, so the hand is easy to grab
    d = ('M{l} {tail} L{l} {neck} L{cx} {top} L{r} {neck} L{r} {tail} '
         'Q{r} {tl} {cx} {tl} Q{l} {tl} {l} {tail} Z').format(
        l=f(cx - hw), r=f(cx + hw), cx=f(cx), top=f(top + tip * 0.2),
        neck=f(top + tip), tail=f(tail - hw), tl=f(tail + hw * 0.4))
    if ghost:
        body = '<path d="%s" %s/>\n' % (d, paint(light(color, 0.7), '#FFFFFF', 14, 'fill-opacity="0.45"'))
        body += '<path d="%s" %s/>\n' % (d, line(color, 8, 'stroke-dasharray="16 9"'))
        body += '<circle cx="%s" cy="%s" r="%s" %s/>\n' % (f(cx), f(pivot_y), f(hw + 9), line(color, 8))
        write('clock/%s.svg' % name, w, h, body, None,
              'ghost of the %s hand for the hint: a dashed outline; turns about (%s, %s)'
              % (name.split('_')[1], f(cx), f(pivot_y)))
        return
    body = '<path d="%s" %s/>\n' % (d, paint(color, None, 5))
    # a lighter stripe down the middle
    body += '<path d="M%s %s L%s %s" %s/>\n' % (f(cx), f(top + tip + 8), f(cx), f(pivot_y - 26),
                                                line(light(color, 0.4), width * 0.22, 'stroke-opacity="0.8"'))
    body += '<circle cx="%s" cy="%s" r="%s" %s/>\n' % (f(cx), f(pivot_y), f(hw + 9), paint(color, None, 5))
    write('clock/%s.svg' % name, w, h, body, None,
          '%s hand, drawn pointing at 12; turns about (%s, %s)' % (name.split('_')[1], f(cx), f(pivot_y)))


def centre_cap():
    body = defs(radgrad('cap', [(0, light(GOLD, 0.55)), (1, GOLD)], 38, 35, 65))
    body += '<circle cx="35" cy="35" r="29" %s/>\n' % paint('url(#cap)', dark(GOLD, 0.65), 5)
    body += '<circle cx="35" cy="35" r="9" %s/>\n' % paint(dark(GOLD, 0.8), dark(GOLD, 0.6), 3)
    body += '<ellipse cx="27" cy="25" rx="8" ry="5" fill="#FFFFFF" fill-opacity="0.7"/>\n'
    write('clock/centre_cap.svg', 70, 70, body, None, 'cap over the hands\' pivot')


def hand_glow(name, w, h, pivot_y, length, width, color, pad=34):
    """A soft light round a hand, on a canvas `pad` wider each way; same pivot as the hand."""
    cx, py = w / 2 + pad, pivot_y + pad
    top = py - length
    tail = py + (h - pivot_y) - 10
    body = ''
    # in the hand's own colour, brightest next to the hand
    for sw, shade, opacity in ((width + 2 * pad, light(color, 0.5), 0.35), (width + pad, light(color, 0.2), 0.6),
                               (width + 10, color, 0.8)):
        body += '<path d="M%s %s L%s %s" %s/>\n' % (f(cx), f(top + 6), f(cx), f(tail - width / 2),
                                                    line(shade, sw, 'stroke-opacity="%s"' % opacity))
    write('clock/%s_glow.svg' % name, w + 2 * pad, h + 2 * pad, body, None,
          'glow round the %s hand; turns about (%s, %s)' % (name.split('_')[1], f(cx), f(py)))


def dial_half_shade():
    # the right half of the face, under the numbers: turned 180 degrees it is the left half
    c, r = DIAL_C, 262
    body = '<path d="M%d %d A%d %d 0 0 1 %d %d Z" fill="#3B5A9A" fill-opacity="0.28"/>\n' % (
        c, c - r, r, r, c, c + r)
    write('clock/dial_half_shade.svg', 600, 600, body, None, 'shade over the right half of the face')


def number_halo():
    body = '<circle cx="60" cy="60" r="52" %s/>\n' % line('#FF8A1A', 9, 'stroke-opacity="0.9"')
    body += '<circle cx="60" cy="60" r="52" fill="#FFE27A" fill-opacity="0.35"/>\n'
    write('clock/number_halo.svg', 120, 120, body, None, 'ring that lights an hour number')


def clock_parts():
    dial()
    dial_half_shade()
    number_halo()
    hand_glow('hand_minute', 70, 330, 280, 262, 30, BLUE)
    hand_glow('hand_hour', 86, 250, 200, 176, 40, RED)
    for n in range(1, 13):
        hour_number(n, False)
        hour_number(n, True)
    hand('hand_minute', 70, 330, 280, 262, 30, BLUE, 56)
    hand('hand_hour', 86, 250, 200, 176, 40, RED, 50)
    hand('hand_minute_ghost', 70, 330, 280, 262, 30, BLUE, 56, ghost=True)
    hand('hand_hour_ghost', 86, 250, 200, 176, 40, RED, 50, ghost=True)
    # the hint's mark on the hour number the small hand belongs at: a warm halo behind it
    body = '<circle cx="60" cy="60" r="52" %s/>\n' % paint('#FFD84A', '#E08A00', 8, 'fill-opacity="0.55"')
    write('clock/hour_mark.svg', 120, 120, body, None, 'where the hour hand belongs: a halo behind an hour number')
    centre_cap()


def flipcards():
    for d in range(10):
        card_half('up', d)
        card_half('down', d)
    card_half('up', None)
    card_half('down', None)
    flipcard_frame()



# ================================================================ the cuckoo
# All parts share one 400 x 360 frame (front view, centre x 200), so stacking
# them at the same position gives the whole bird; each part turns about its
# own pivot inside that frame.
BIRD_W, BIRD_H = 400, 360
CX = 200
SHOULDER_L = (112, 212)
SHOULDER_R = (288, 212)
NECK = (200, 200)
BELLY = '#FFE6B8'


def bird_body():
    s = ''
    # tail feathers peek out behind, lower right
    for ang, ln in ((-18, 96), (4, 104), (26, 92)):
        x0, y0 = 268, 272
        tip = rot(x0 + ln, y0, x0, y0, ang)
        c1 = rot(x0 + ln * 0.55, y0 - 22, x0, y0, ang)
        c2 = rot(x0 + ln * 0.55, y0 + 22, x0, y0, ang)
        s += '<path d="M%s %s Q%s %s %s %s Q%s %s %s %s Z" %s/>\n' % (
            f(x0), f(y0), f(c1[0]), f(c1[1]), f(tip[0]), f(tip[1]),
            f(c2[0]), f(c2[1]), f(x0), f(y0), paint(BIRD_WING))
    # feet
    for fx in (166, 234):
        s += '<path d="M%d 318 L%d 300" %s/>\n' % (fx, fx, line(dark(BEAK), 14))
        s += '<path d="M%d 318 L%d 300" %s/>\n' % (fx, fx, line(BEAK, 8))
        for dx in (-16, 0, 16):
            s += '<ellipse cx="%d" cy="338" rx="11" ry="9" %s/>\n' % (fx + dx, paint(BEAK, None, 4))
    s += '<ellipse cx="200" cy="238" rx="112" ry="100" %s/>\n' % paint(BIRD)
    s += '<ellipse cx="200" cy="256" rx="72" ry="70" %s/>\n' % paint(BELLY, dark(BELLY, 0.8), 4)
    # belly feathers: soft chevrons
    for x, y in ((178, 240), (222, 240), (200, 270), (170, 292), (230, 292)):
        s += '<path d="M%d %d Q%d %d %d %d" %s/>\n' % (x - 12, y, x, y + 10, x + 12, y,
                                                      line(dark(BELLY, 0.82), 5))
    return s


def bird_head():
    s = ''
    # crest
    for ang in (-28, 0, 28):
        x0, y0 = 200, 62
        tip = rot(200, 8, x0, y0, ang)
        c1 = rot(180, 30, x0, y0, ang)
        c2 = rot(220, 30, x0, y0, ang)
        s += '<path d="M%s %s Q%s %s %s %s Q%s %s %s %s Z" %s/>\n' % (
            f(x0 - 12), f(y0), f(c1[0]), f(c1[1]), f(tip[0]), f(tip[1]),
            f(c2[0]), f(c2[1]), f(x0 + 12), f(y0), paint(BIRD_WING))
    s += '<circle cx="200" cy="132" r="84" %s/>\n' % paint(BIRD)
    s += '<ellipse cx="138" cy="160" rx="17" ry="12" fill="%s" fill-opacity="0.85"/>\n' % PINK
    s += '<ellipse cx="262" cy="160" rx="17" ry="12" fill="%s" fill-opacity="0.85"/>\n' % PINK
    return s


def bird_eyes(happy):
    s = ''
    for ex in (166, 234):
        if happy:
            s += '<path d="M%d 128 Q%d 100 %d 128" %s/>\n' % (ex - 20, ex, ex + 20, line(INK, 9))
        else:
            s += '<ellipse cx="%d" cy="122" rx="22" ry="26" %s/>\n' % (ex, paint(WHITE, '#5A6FA8', 4))
            s += '<circle cx="%d" cy="127" r="14" fill="%s"/>\n' % (ex + 3, INK)
            s += '<circle cx="%d" cy="120" r="5.5" fill="%s"/>\n' % (ex + 8, WHITE)
    return s


def bird_beak(open_):
    if not open_:
        return ('<path d="M176 150 Q200 139 224 150 Q214 170 200 180 Q186 170 176 150 Z" %s/>\n'
                '<path d="M184 158 Q200 163 216 158" %s/>\n' % (paint(BEAK), line(dark(BEAK), 4)))
    return ('<path d="M182 162 Q200 152 218 162 Q216 196 200 200 Q184 196 182 162 Z" %s/>\n'
            '<ellipse cx="200" cy="180" rx="11" ry="12" fill="%s"/>\n'
            '<ellipse cx="200" cy="190" rx="8" ry="5" fill="%s"/>\n'
            '<path d="M182 190 Q200 214 218 190 Q212 206 200 208 Q188 206 182 190 Z" %s/>\n'
            '<path d="M174 148 Q200 136 226 148 Q216 164 200 170 Q184 164 174 148 Z" %s/>\n'
            % (paint('#C8323C'), '#8E1F2A', PINK, paint(BEAK), paint(BEAK)))


def bird_wing(side, angle=0):
    """A folded wing hanging from its shoulder; angle turns it about the shoulder
    (degrees, positive lifts it away from the body)."""
    px, py = SHOULDER_L if side == 'left' else SHOULDER_R
    m = 1 if side == 'left' else -1
    def P(x, y):
        return '%s %s' % (f(px + m * x), f(py + y))
    d = ('M%s C%s %s %s C%s %s %s Z' % (P(6, -16), P(-40, -6), P(-52, 56), P(-30, 96),
                                        P(-8, 90), P(22, 54), P(6, -16)))
    inner = ('M%s Q%s %s M%s Q%s %s' % (P(-16, 24), P(-26, 50), P(-22, 74),
                                         P(0, 26), P(-6, 48), P(-6, 62)))
    a = angle if side == 'left' else -angle
    s = '<g transform="rotate(%s %s %s)">\n' % (f(a), f(px), f(py)) if angle else ''
    s += '<path d="%s" %s/>\n' % (d, paint(BIRD_WING))
    s += '<path d="%s" %s/>\n' % (inner, line(dark(BIRD_WING, 0.8), 5))
    return s + ('</g>\n' if angle else '')


def bird_pose(happy, wing_lift):
    return (bird_body() + bird_wing('left', wing_lift) + bird_wing('right', wing_lift)
            + bird_head() + bird_eyes(happy) + bird_beak(happy))


def cuckoo_character():
    parts = [
        ('body', bird_body(), 'body, belly, tail and feet'),
        ('head', bird_head(), 'head with crest and cheeks (no eyes, no beak)'),
        ('wing_left', bird_wing('left'), 'left wing, folded'),
        ('wing_right', bird_wing('right'), 'right wing, folded'),
        ('eyes_open', bird_eyes(False), 'open eyes'),
        ('eyes_happy', bird_eyes(True), 'happy closed eyes'),
        ('beak_closed', bird_beak(False), 'closed beak'),
        ('beak_open', bird_beak(True), 'open, calling beak'),
    ]
    for name, body, what in parts:
        write('welcome/cuckoo_%s.svg' % name, BIRD_W, BIRD_H, body, None,
              'welcome cuckoo part: %s (shared 400x360 frame)' % what)
    write('welcome/cuckoo_idle.svg', BIRD_W, BIRD_H, bird_pose(False, 0), None,
          'welcome cuckoo, idle pose')
    write('welcome/cuckoo_happy.svg', BIRD_W, BIRD_H, bird_pose(True, 100), None,
          'welcome cuckoo, happy pose with wings up (for the flag change)')


# ================================================================ clock house
HOUSE_W, HOUSE_H = 900, 1100
DIAL_AT = (450, 712)          # dial centre inside the house
DOOR_AT = (450, 200)          # top centre of the door opening
DOOR_W, DOOR_HT = 130, 172    # door opening


def leaf(cx, cy, ang, ln=60, wd=26, col=LEAF):
    tip = rot(cx + ln, cy, cx, cy, ang)
    c1 = rot(cx + ln * 0.5, cy - wd, cx, cy, ang)
    c2 = rot(cx + ln * 0.5, cy + wd, cx, cy, ang)
    vein = rot(cx + ln * 0.7, cy, cx, cy, ang)
    return ('<path d="M%s %s Q%s %s %s %s Q%s %s %s %s Z" %s/>\n'
            '<path d="M%s %s L%s %s" %s/>\n' % (
                f(cx), f(cy), f(c1[0]), f(c1[1]), f(tip[0]), f(tip[1]),
                f(c2[0]), f(c2[1]), f(cx), f(cy), paint(col, None, 4),
                f(cx), f(cy), f(vein[0]), f(vein[1]), line(dark(col, 0.75), 4)))


def leaf_spray(cx, cy, angles, ln=64):
    s = ''
    for a in angles:
        s += leaf(cx, cy, a, ln)
    for dx, dy in ((-10, -4), (10, -2), (0, 10)):
        s += '<circle cx="%s" cy="%s" r="11" %s/>\n' % (f(cx + dx), f(cy + dy), paint(RED, None, 4))
    return s


def door_opening_path(x, y, w, h):
    r = w / 2
    return ('M%s %s L%s %s A%s %s 0 0 1 %s %s L%s %s Z' % (
        f(x - r), f(y + h), f(x - r), f(y + r), f(r), f(r), f(x + r), f(y + r), f(x + r), f(y + h)))


def clock_house():
    s = defs(lingrad('wood', [(0, WOOD_LIGHT), (1, WOOD)]),
             lingrad('roof', [(0, mix(WOOD_DARK, '#B86A35', 0.5)), (1, WOOD_DARK)]))
    # carved skirt of leaves under the house
    for i in range(9):
        x = 150 + i * 75
        s += leaf(x, 1022, 90 + (i - 4) * 9, 70, 30, GREEN_DARK if i % 2 else LEAF)
    s += '<path d="M118 1010 Q450 1092 782 1010 Z" %s/>\n' % paint(WOOD_DARK)
    # the house front: a gable wall
    body = [(450, 74), (796, 366), (796, 1030), (104, 1030), (104, 366)]
    s += '<path d="%s" %s/>\n' % (poly_path(body), paint('url(#wood)', dark(WOOD), 6))
    inset = [(450, 112), (770, 380), (770, 1004), (130, 1004), (130, 380)]
    s += '<path d="%s" %s/>\n' % (poly_path(inset), line(light(WOOD_LIGHT, 0.25), 6, 'stroke-opacity="0.8"'))
    # the roof: two thick boards with a scalloped lower edge
    for m in (1, -1):
        def P(x, y):
            return (450 + m * (x - 450), y)
        outer_a, outer_b = P(450, 16), P(22, 376)
        inner_a, inner_b = P(450, 100), P(58, 428)
        for k in range(1, 12):
            t = k / 12.0
            x = inner_a[0] + (inner_b[0] - inner_a[0]) * t
            y = inner_a[1] + (inner_b[1] - inner_a[1]) * t
            s += '<circle cx="%s" cy="%s" r="17" %s/>\n' % (f(x), f(y + 4), paint(WOOD_DARK, None, 5))
        s += '<path d="%s" %s/>\n' % (poly_path([outer_a, outer_b, inner_b, inner_a]),
                                       paint('url(#roof)', dark(WOOD_DARK), 6))
        # shingle lines
        for k in (0.33, 0.66):
            a = (outer_a[0] + (inner_a[0] - outer_a[0]) * k, outer_a[1] + (inner_a[1] - outer_a[1]) * k)
            b = (outer_b[0] + (inner_b[0] - outer_b[0]) * k, outer_b[1] + (inner_b[1] - outer_b[1]) * k)
            s += '<path d="M%s %s L%s %s" %s/>\n' % (f(a[0]), f(a[1]), f(b[0]), f(b[1]),
                                                    line(light(WOOD_DARK, 0.2), 5, 'stroke-opacity="0.8"'))
    # leaves and berries on the ridge
    s += leaf_spray(450, 40, (-160, -120, -60, -20), 70)
    # carved leaves beside the door
    s += leaf_spray(258, 360, (-150, -100, -40, 200), 56)
    s += leaf_spray(642, 360, (-140, -80, -30, 20), 56)
    # the cuckoo's doorway with its frame and little balcony
    x, y = DOOR_AT
    s += '<path d="%s" %s/>\n' % (door_opening_path(x, y - 12, DOOR_W + 24, DOOR_HT + 14), paint(WOOD_LIGHT, None, 6))
    s += '<path d="%s" %s/>\n' % (door_opening_path(x, y, DOOR_W, DOOR_HT), paint('#3A2418', '#2A180F', 5))
    s += '<rect x="352" y="%d" width="196" height="24" rx="10" %s/>\n' % (y + DOOR_HT - 4, paint(WOOD_DARK))
    # bezel behind the dial
    cx, cy = DIAL_AT
    s += '<circle cx="%d" cy="%d" r="318" %s/>\n' % (cx, cy, paint(WOOD_DARK, None, 6))
    s += '<circle cx="%d" cy="%d" r="304" %s/>\n' % (cx, cy, line(light(WOOD_DARK, 0.3), 5))
    # brass eyelets where the chains come out
    for ex in (300, 600):
        s += '<ellipse cx="%d" cy="1034" rx="20" ry="10" %s/>\n' % (ex, paint(GOLD, None, 4))
    write('clock/house.svg', HOUSE_W, HOUSE_H, s, None,
          'wooden cuckoo-clock house; dial centre (450,712), door opening top centre (450,200)')


def door_half(side):
    """One wing of the cuckoo's door, hinged at its outer edge."""
    w, h = DOOR_W / 2, DOOR_HT
    pad = 6
    r = DOOR_W / 2
    if side == 'left':
        d = 'M%s %s L%s %s A%s %s 0 0 1 %s %s L%s %s Z' % (
            f(pad), f(pad + h), f(pad), f(pad + r), f(r), f(r), f(pad + w), f(pad), f(pad + w), f(pad + h))
        knob = pad + w - 12
        hinge = pad + 8
    else:
        d = 'M%s %s L%s %s A%s %s 0 0 0 %s %s L%s %s Z' % (
            f(pad + w), f(pad + h), f(pad + w), f(pad + r), f(r), f(r), f(pad), f(pad), f(pad), f(pad + h))
        knob = pad + 12
        hinge = pad + w - 8
    s = '<path d="%s" %s/>\n' % (d, paint(WOOD_LIGHT, dark(WOOD), 5))
    # planks
    for k in (1, 2):
        x = pad + w * k / 3
        s += '<path d="M%s %s L%s %s" %s/>\n' % (f(x), f(pad + 40 if side == 'left' and k == 1 else pad + 24),
                                                f(x), f(pad + h - 8), line(dark(WOOD_LIGHT, 0.8), 4))
    s += '<circle cx="%s" cy="%s" r="8" %s/>\n' % (f(knob), f(pad + h * 0.6), paint(GOLD, None, 4))
    for hy in (pad + 60, pad + h - 26):
        s += '<rect x="%s" y="%s" width="10" height="18" rx="4" %s/>\n' % (f(hinge - 5), f(hy), paint('#8E8A9A', None, 3))
    W, H = w + 2 * pad, h + 2 * pad
    write('clock/door_%s.svg' % side, W, H, s, None,
          '%s half of the cuckoo\'s door; hinge on its outer edge' % side)


def clock_cuckoo(open_):
    """The clock's bird: the welcome cuckoo, smaller, on its sliding perch."""
    s = '<rect x="40" y="172" width="120" height="16" rx="7" %s/>\n' % paint(WOOD_DARK, None, 4)
    s += '<g transform="translate(0 4) scale(0.5)">\n' + bird_pose(False, 0 if not open_ else 35)
    s += '</g>\n'
    if open_:
        # swap the closed beak for the open one and add a little call burst
        s = s.replace(bird_beak(False), bird_beak(True))
        for a in (-40, -10, 20):
            p0 = rot(150, 70, 100, 80, a)
            p1 = rot(172, 66, 100, 80, a)
            s += '<path d="M%s %s L%s %s" %s/>\n' % (f(p0[0]), f(p0[1]), f(p1[0]), f(p1[1]), line(YELLOW, 6))
    write('clock/cuckoo_%s.svg' % ('open' if open_ else 'closed'), 200, 190, s, None,
          'the clock\'s cuckoo on its perch, beak %s' % ('open, calling' if open_ else 'closed'))


def pendulum():
    s = defs(radgrad('bob', [(0, light(GOLD, 0.6)), (0.7, GOLD), (1, dark(GOLD, 0.9))], 40, 35, 65))
    s += '<rect x="62" y="8" width="16" height="500" rx="8" %s/>\n' % paint('#D8A93A', None, 4)
    s += '<circle cx="70" cy="14" r="10" %s/>\n' % paint(GOLD, None, 4)
    s += '<circle cx="70" cy="548" r="64" %s/>\n' % paint('url(#bob)', dark(GOLD, 0.65), 6)
    s += '<circle cx="70" cy="548" r="44" %s/>\n' % line(light(GOLD, 0.3), 5)
    s += ('<path d="M70 572 C44 552 46 528 62 528 C66 528 69 531 70 535 '
          'C71 531 74 528 78 528 C94 528 96 552 70 572 Z" %s/>\n' % paint(RED, None, 4))
    write('clock/pendulum.svg', 140, 620, s, None, 'pendulum: rod and bob; swings about (70,14)')


def chain():
    s = ''
    col = '#C9A24A'
    for i in range(24):
        y = 8 + i * 22
        if i % 2 == 0:
            s += '<ellipse cx="15" cy="%d" rx="9" ry="14" %s/>\n' % (y + 11, line(dark(col, 0.7), 9))
            s += '<ellipse cx="15" cy="%d" rx="9" ry="14" %s/>\n' % (y + 11, line(col, 4))
        else:
            s += '<rect x="11" y="%d" width="8" height="30" rx="4" %s/>\n' % (y - 4, paint(col, dark(col, 0.7), 3))
    write('clock/chain.svg', 30, 540, s, None, 'weight chain; hangs from its top centre')


def pine_cone():
    cone = '#8C5230'
    scale = '#B8733F'
    s = '<circle cx="50" cy="18" r="11" %s/>\n' % line(dark('#C9A24A', 0.7), 6)
    s += '<rect x="26" y="28" width="48" height="22" rx="8" %s/>\n' % paint('#C9A24A')
    outline = ('M50 250 C24 232 10 190 10 140 C10 90 22 56 50 48 C78 56 90 90 90 140 '
               'C90 190 76 232 50 250 Z')
    s += '<path d="%s" %s/>\n' % (outline, paint(cone, None, 6))
    # staggered rows of round scales, each row kept inside the cone's width
    def half_width(y):
        e = (y - 140) / (92.0 if y < 140 else 112.0)
        return 40 * math.sqrt(max(0.0, 1 - e * e))
    for row, y in enumerate(range(74, 240, 22)):
        hw = half_width(y + 4) - 4
        n = 3 if row % 2 == 0 else 2
        if hw < 22:
            n = 1
        rx = min(16.0, hw / n)
        for k in range(n):
            x = 50 + (k - (n - 1) / 2.0) * 2 * rx
            s += '<path d="M%s %s Q%s %s %s %s" %s/>\n' % (f(x - rx + 1), f(y - 6), f(x), f(y + 16),
                                                         f(x + rx - 1), f(y - 6),
                                                         paint(scale, dark(cone, 0.75), 4))
    write('clock/weight.svg', 100, 260, s, None, 'pine-cone weight; hangs from its ring (50,18)')


def clock_house_parts():
    clock_house()
    door_half('left')
    door_half('right')
    clock_cuckoo(False)
    clock_cuckoo(True)
    pendulum()
    chain()
    pine_cone()


# ================================================================ welcome screen
FLAG_RIM = '#FFD66B'


def flag_disc(stripes, extra=''):
    """A round flag button: stripes are (colour, x0, y0, x1, y1) boxes cut to the disc."""
    cx = cy = 70
    r = 58
    s = '<circle cx="70" cy="70" r="66" %s/>\n' % paint(FLAG_RIM, dark(FLAG_RIM, 0.7), 5)
    for col, x0, y0, x1, y1 in stripes:
        s += '<path d="%s" fill="%s"/>\n' % (disc_box(cx, cy, r, x0, y0, x1, y1), col)
    s += extra
    # a soft shine, then the disc's own outline
    s += '<ellipse cx="50" cy="38" rx="26" ry="12" transform="rotate(-32 50 38)" fill="#FFFFFF" fill-opacity="0.32"/>\n'
    s += '<circle cx="70" cy="70" r="58" %s/>\n' % line(dark(FLAG_RIM, 0.75), 5)
    return s


def hbands(cols, weights=None):
    weights = weights or [1] * len(cols)
    tot = float(sum(weights))
    out, y = [], 12.0
    for c, w in zip(cols, weights):
        h = 116 * w / tot
        out.append((c, 0, y - (1 if y > 12 else 12), 140, y + h + (0 if y + h >= 127.9 else 0.6)))
        y += h
    out[-1] = (out[-1][0], 0, out[-1][2], 140, 140)
    return out


def vbands(cols):
    out, x = [], 12.0
    for i, c in enumerate(cols):
        w = 116 / 3.0
        x0 = 0 if i == 0 else x - 0.6
        x1 = 140 if i == len(cols) - 1 else x + w
        out.append((c, x0, 0, x1, 140))
        x += w
    return out


FLAG_BLUE = '#2F5FD0'
FLAG_RED = '#E63B35'
FLAG_WHITE = '#FFFFFF'


def flags():
    made = {}
    # the United States: thirteen stripes, a blue corner with white stars
    st = []
    h = 116 / 13.0
    for i in range(13):
        st.append((FLAG_RED if i % 2 == 0 else FLAG_WHITE, 0, 12 + i * h - (0.5 if i else 12), 140,
                   12 + (i + 1) * h if i < 12 else 140))
    st.append(('#2B4BA8', 0, 0, 72, 12 + 7 * h))
    stars = ''
    for x, y in ((41, 30), (58, 30), (31, 44), (48, 44), (65, 44), (41, 58), (58, 58)):
        stars += '<path d="%s" fill="#FFFFFF"/>\n' % round_star_path(x, y, 6.5, 2.9)
    made['EnglishUS'] = flag_disc(st, stars)
    made['French'] = flag_disc(vbands([FLAG_BLUE, FLAG_WHITE, FLAG_RED]))
    made['German'] = flag_disc(hbands(['#3A3232', '#E0302C', '#FFCC1F']))
    spain_arms = ('<path d="M37 60 L59 60 L59 74 Q59 84 48 88 Q37 84 37 74 Z" %s/>\n'
                  '<path d="M39 58 L39 50 L44 54 L48 48 L52 54 L57 50 L57 58 Z" %s/>\n'
                  % (paint('#D7352F', '#B87A0C', 3.5), paint('#F2A81D', '#B87A0C', 3)))
    made['Spanish'] = flag_disc(hbands([FLAG_RED, '#FFC61E', FLAG_RED], [1, 2, 1]), spain_arms)
    made['Italian'] = flag_disc(vbands(['#2AA44E', FLAG_WHITE, FLAG_RED]))
    split = 12 + 116 * 0.4
    pt_arms = ('<circle cx="%s" cy="70" r="21" %s/>\n'
               '<circle cx="%s" cy="70" r="21" %s/>\n'
               '<rect x="%s" y="58" width="22" height="25" rx="8" %s/>\n'
               '<rect x="%s" y="63" width="12" height="14" rx="4" fill="#FFFFFF"/>\n'
               '<circle cx="%s" cy="70" r="3" fill="#2F5FD0"/>\n'
               % (f(split), line('#A87A0C', 9), f(split), line('#FFD21F', 5), f(split - 11),
                  paint('#E63B35', '#A0261F', 3), f(split - 6), f(split)))
    made['Portuguese'] = flag_disc([('#1E8E3E', 0, 0, split + 0.6, 140), (FLAG_RED, split, 0, 140, 140)], pt_arms)
    made['Russian'] = flag_disc(hbands([FLAG_WHITE, '#2F5FD0', FLAG_RED]))
    made['Polish'] = flag_disc(hbands([FLAG_WHITE, '#E0303A']))
    for lang, body in made.items():
        write('welcome/flag_%s.svg' % lang, 140, 140, body, None, 'round flag button: %s' % lang)
    # the highlight ring for the chosen flag
    s = '<circle cx="85" cy="85" r="76" %s/>\n' % line(dark(ORANGE, 0.7), 16)
    s += '<circle cx="85" cy="85" r="76" %s/>\n' % line(ORANGE, 9)
    s += '<circle cx="85" cy="85" r="76" %s/>\n' % line('#FFE08A', 3, 'stroke-dasharray="10 18"')
    for a in (-45, 45, 135, 225):
        x, y = rot(85 + 76, 85, 85, 85, a)
        s += '<path d="%s" %s/>\n' % (round_star_path(x, y, 14, 6, 4, a), paint(YELLOW, None, 3.5))
    write('welcome/flag_selected.svg', 170, 170, s, None,
          'ring around the chosen flag; same centre as the flag (85,85)')


def game_plate(col, pressed):
    """A big round-cornered button plate; the pressed one sits lower and darker."""
    top = dark(col, 0.9) if pressed else col
    dy = 12 if pressed else 0
    s = defs(lingrad('plate', [(0, light(top, 0.22)), (1, top)]))
    s += '<rect x="8" y="20" width="344" height="232" rx="48" %s/>\n' % paint(dark(col, 0.72), dark(col, 0.55), 5)
    s += '<rect x="8" y="%d" width="344" height="220" rx="48" %s/>\n' % (8 + dy, paint('url(#plate)', dark(col, 0.6), 6))
    s += '<rect x="24" y="%d" width="312" height="188" rx="36" %s/>\n' % (24 + dy, line(light(top, 0.45), 5, 'stroke-opacity="0.75"'))
    return s, dy


def mini_cuckoo_clock(x, y, sc):
    """The cuckoo-clock button's picture: a simple house, a dial and the bird."""
    s = '<g transform="translate(%s %s) scale(%s)">\n' % (f(x), f(y), f(sc))
    s += '<path d="M100 18 L178 84 L178 214 L22 214 L22 84 Z" %s/>\n' % paint(WOOD_LIGHT, dark(WOOD), 6)
    s += '<path d="M100 0 L196 86 L180 102 L100 32 L20 102 L4 86 Z" %s/>\n' % paint(WOOD_DARK, None, 6)
    s += '<circle cx="100" cy="148" r="50" %s/>\n' % paint(CREAM, dark(CREAM, 0.75), 6)
    s += '<path d="%s" %s/>\n' % (ring_ticks(100, 148, 42, 32, 12), line('#7A4424', 6))
    s += '<path d="M100 148 L100 114" %s/>\n' % line(BLUE, 8)
    s += '<path d="M100 148 L124 160" %s/>\n' % line(RED, 9)
    s += '<circle cx="100" cy="148" r="7" %s/>\n' % paint(GOLD, None, 4)
    s += '<path d="%s" %s/>\n' % (door_opening_path(100, 46, 44, 48), paint('#3A2418', '#2A180F', 4))
    # the bird peeking out
    s += '<circle cx="100" cy="76" r="18" %s/>\n' % paint(BIRD, None, 5)
    s += '<circle cx="94" cy="72" r="4.5" fill="%s"/>\n<circle cx="107" cy="72" r="4.5" fill="%s"/>\n' % (INK, INK)
    s += '<path d="M93 82 L112 79 L101 92 Z" %s/>\n' % paint(BEAK, None, 4)
    return s + '</g>\n'


def loco(x, y, sc, body=RED, face=True):
    """A friendly little locomotive, side view facing right, 300 x 200 units."""
    s = '<g transform="translate(%s %s) scale(%s)">\n' % (f(x), f(y), f(sc))
    # smoke
    for cx, cy, r in ((196, 26, 18), (222, 12, 13), (246, 6, 9)):
        s += '<circle cx="%d" cy="%d" r="%d" %s/>\n' % (cx, cy, r, paint('#FFFFFF', '#C9D6E2', 4))
    s += '<rect x="176" y="40" width="30" height="44" rx="8" %s/>\n' % paint('#4A4A5A', None, 5)
    s += '<rect x="168" y="32" width="46" height="16" rx="7" %s/>\n' % paint('#4A4A5A', None, 5)
    # boiler, cab and roof
    s += '<rect x="110" y="76" width="164" height="74" rx="34" %s/>\n' % paint(body, None, 6)
    s += '<rect x="22" y="40" width="104" height="112" rx="18" %s/>\n' % paint(body, None, 6)
    s += '<rect x="10" y="26" width="128" height="24" rx="12" %s/>\n' % paint(dark(body, 0.8), None, 6)
    s += '<rect x="44" y="62" width="58" height="44" rx="12" %s/>\n' % paint('#BFE9FF', '#5A9CC4', 5)
    s += '<rect x="112" y="92" width="160" height="14" rx="7" %s/>\n' % paint(YELLOW, None, 4)
    # front with a face
    s += '<circle cx="270" cy="113" r="30" %s/>\n' % paint(mix(body, '#FFFFFF', 0.15), None, 6)
    if face:
        s += '<circle cx="262" cy="106" r="5" fill="%s"/>\n<circle cx="280" cy="106" r="5" fill="%s"/>\n' % (INK, INK)
        s += '<path d="M260 121 Q271 130 282 121" %s/>\n' % line(INK, 5)
        s += '<ellipse cx="256" cy="118" rx="5" ry="3.5" fill="%s" fill-opacity="0.8"/>\n' % PINK
    s += '<rect x="10" y="148" width="282" height="20" rx="10" %s/>\n' % paint('#4A4A5A', None, 5)
    for wx, wr in ((62, 28), (150, 24), (222, 24)):
        s += '<circle cx="%d" cy="%d" r="%d" %s/>\n' % (wx, 176 - (wr - 24), wr, paint(YELLOW, dark(YELLOW, 0.6), 6))
        s += '<circle cx="%d" cy="%d" r="7" %s/>\n' % (wx, 176 - (wr - 24), paint(dark(YELLOW, 0.7), None, 0))
    s += '<path d="M150 176 L222 176" %s/>\n' % line('#7A7A8A', 8)
    return s + '</g>\n'


def game_buttons():
    for pressed in (False, True):
        sfx = '_pressed' if pressed else ''
        s, dy = game_plate(ORANGE, pressed)
        s += mini_cuckoo_clock(92, 22 + dy, 0.88)
        write('welcome/button_cuckoo%s.svg' % sfx, 360, 260, s, None,
              'game button: the cuckoo-clock game%s' % (', pressed' if pressed else ''))
        s, dy = game_plate('#4FB8E0', pressed)
        # rails under the train
        s += '<path d="M46 %d L314 %d" %s/>\n' % (200 + dy, 200 + dy, line('#7A5A44', 8))
        for k in range(7):
            s += '<rect x="%d" y="%d" width="14" height="14" rx="4" %s/>\n' % (54 + k * 40, 196 + dy, paint('#9C6B45', None, 3))
        s += loco(52, 42 + dy, 0.86)
        write('welcome/button_train%s.svg' % sfx, 360, 260, s, None,
              'game button: the trains game%s' % (', pressed' if pressed else ''))


def round_button(name, col, pressed, icon):
    dy = 6 if pressed else 0
    top = dark(col, 0.9) if pressed else col
    s = '<circle cx="60" cy="66" r="52" %s/>\n' % paint(dark(col, 0.72), dark(col, 0.55), 5)
    s += '<circle cx="60" cy="%d" r="52" %s/>\n' % (58 + dy, paint(top, dark(col, 0.6), 5))
    s += '<circle cx="60" cy="%d" r="42" %s/>\n' % (58 + dy, line(light(top, 0.4), 4, 'stroke-opacity="0.75"'))
    s += icon(dy)
    write('%s%s.svg' % (name, '_pressed' if pressed else ''), 120, 120, s, None,
          'round button%s' % (', pressed' if pressed else ''))


def back_arrow(dy):
    d = 'M80 %d L46 %d M60 %d L44 %d L60 %d' % (58 + dy, 58 + dy, 40 + dy, 58 + dy, 76 + dy)
    return ('<path d="%s" %s/>\n<path d="%s" %s/>\n' %
            (d, line(dark(ORANGE, 0.55), 22), d, line(WHITE, 12)))


def flower(x, y, col, r=9):
    s = ''
    for k in range(5):
        px, py = rot(x, y - r, x, y, k * 72)
        s += '<circle cx="%s" cy="%s" r="%s" %s/>\n' % (f(px), f(py), f(r * 0.75), paint(col, None, 3))
    s += '<circle cx="%s" cy="%s" r="%s" %s/>\n' % (f(x), f(y), f(r * 0.6), paint(YELLOW if col != YELLOW else ORANGE, None, 3))
    return s


def cloud(x, y, sc=1.0):
    s = '<g transform="translate(%s %s) scale(%s)">\n' % (f(x), f(y), f(sc))
    s += ('<path d="M30 110 C0 110 0 70 30 66 C26 36 66 22 86 42 C98 8 156 6 168 42 '
          'C190 24 232 40 224 72 C256 74 258 110 228 110 Z" %s/>\n' % paint('#FFFFFF', '#BFDDF0', 6))
    s += '<path d="M56 96 Q120 104 200 96" %s/>\n' % line('#E4F2FB', 8)
    return s + '</g>\n'


def sun(x, y, r=70, face=True):
    s = ''
    for k in range(12):
        a = k * 30
        p0 = rot(x, y - r - 16, x, y, a)
        p1 = rot(x, y - r - 44, x, y, a)
        s += '<path d="M%s %s L%s %s" %s/>\n' % (f(p0[0]), f(p0[1]), f(p1[0]), f(p1[1]), line(dark(YELLOW, 0.85), 16))
        s += '<path d="M%s %s L%s %s" %s/>\n' % (f(p0[0]), f(p0[1]), f(p1[0]), f(p1[1]), line(YELLOW, 9))
    s += '<circle cx="%s" cy="%s" r="%s" %s/>\n' % (f(x), f(y), f(r), paint(YELLOW, dark(YELLOW, 0.8), 6))
    s += '<circle cx="%s" cy="%s" r="%s" fill="#FFE98A"/>\n' % (f(x - r * 0.12), f(y - r * 0.12), f(r * 0.72))
    if face:
        s += '<circle cx="%s" cy="%s" r="%s" fill="%s"/>\n' % (f(x - r * 0.3), f(y - r * 0.1), f(r * 0.09), INK)
        s += '<circle cx="%s" cy="%s" r="%s" fill="%s"/>\n' % (f(x + r * 0.3), f(y - r * 0.1), f(r * 0.09), INK)
        s += '<path d="M%s %s Q%s %s %s %s" %s/>\n' % (f(x - r * 0.3), f(y + r * 0.22), f(x), f(y + r * 0.48),
                                                     f(x + r * 0.3), f(y + r * 0.22), line(INK, r * 0.08))
        s += '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s" fill-opacity="0.7"/>\n' % (
            f(x - r * 0.5), f(y + r * 0.18), f(r * 0.13), f(r * 0.09), ORANGE)
        s += '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s" fill-opacity="0.7"/>\n' % (
            f(x + r * 0.5), f(y + r * 0.18), f(r * 0.13), f(r * 0.09), ORANGE)
    return s


def tree(x, y, sc=1.0):
    s = '<g transform="translate(%s %s) scale(%s)">\n' % (f(x), f(y), f(sc))
    s += '<rect x="-14" y="-90" width="28" height="92" rx="10" %s/>\n' % paint(WOOD_DARK)
    s += '<circle cx="0" cy="-150" r="72" %s/>\n' % paint(GREEN_DARK)
    s += '<circle cx="-22" cy="-170" r="30" fill="%s"/>\n' % light(GREEN_DARK, 0.25)
    for ax, ay in ((-30, -130), (26, -160), (10, -112)):
        s += '<circle cx="%d" cy="%d" r="8" %s/>\n' % (ax, ay, paint(RED, None, 3))
    return s + '</g>\n'


def rails(y, x0, x1):
    s = ''
    for k in range(int((x1 - x0) / 46) + 1):
        x = x0 + k * 46
        s += '<rect x="%d" y="%d" width="24" height="30" rx="6" %s/>\n' % (x, y - 6, paint('#9C6B45', None, 4))
    s += '<path d="M%d %d L%d %d" %s/>\n' % (x0 - 20, y, x1 + 20, y, line('#6F6F80', 10))
    s += '<path d="M%d %d L%d %d" %s/>\n' % (x0 - 20, y + 18, x1 + 20, y + 18, line('#6F6F80', 10))
    return s


def station_and_tower():
    s = ''
    # clock tower
    s += '<rect x="1060" y="330" width="110" height="380" rx="10" %s/>\n' % paint(WOOD_LIGHT, dark(WOOD), 6)
    s += '<path d="M1044 340 L1115 232 L1186 340 Z" %s/>\n' % paint(RED, None, 6)
    s += '<circle cx="1115" cy="224" r="10" %s/>\n' % paint(GOLD, None, 4)
    s += '<circle cx="1115" cy="405" r="40" %s/>\n' % paint(CREAM, dark(CREAM, 0.7), 6)
    s += '<path d="%s" %s/>\n' % (ring_ticks(1115, 405, 33, 26, 12), line('#7A4424', 5))
    s += '<path d="M1115 405 L1115 378 M1115 405 L1134 414" %s/>\n' % line(INK, 6)
    s += '<rect x="1092" y="480" width="46" height="64" rx="20" %s/>\n' % paint('#BFE9FF', '#5A9CC4', 5)
    # station building
    s += '<rect x="1160" y="470" width="330" height="240" rx="10" %s/>\n' % paint(WOOD_LIGHT, dark(WOOD), 6)
    for k in range(1, 8):
        x = 1160 + k * 41
        s += '<path d="M%d 480 L%d 700" %s/>\n' % (x, x, line(dark(WOOD_LIGHT, 0.88), 4))
    s += '<path d="M1140 480 L1210 400 L1440 400 L1510 480 Z" %s/>\n' % paint(RED, None, 6)
    s += '<path d="M1170 446 L1480 446" %s/>\n' % line(dark(RED, 0.8), 5)
    s += '<rect x="1290" y="560" width="72" height="150" rx="26" %s/>\n' % paint(WOOD_DARK, None, 6)
    s += '<circle cx="1346" cy="640" r="6" %s/>\n' % paint(GOLD, None, 3)
    for wx in (1196, 1398):
        s += '<rect x="%d" y="540" width="62" height="62" rx="14" %s/>\n' % (wx, paint('#BFE9FF', '#5A9CC4', 5))
        s += '<path d="M%d 543 L%d 599 M%d 571 L%d 571" %s/>\n' % (wx + 31, wx + 31, wx + 3, wx + 59, line('#5A9CC4', 4))
        s += '<rect x="%d" y="604" width="70" height="16" rx="6" %s/>\n' % (wx - 4, paint(WOOD_DARK, None, 4))
        for fx in (wx + 8, wx + 30, wx + 52):
            s += flower(fx, 604, PINK, 6)
    # platform
    s += '<rect x="1020" y="700" width="500" height="34" rx="10" %s/>\n' % paint('#D9C9B0', '#A8977C', 5)
    return s


def welcome_background():
    s = defs(lingrad('sky', [(0, '#6EC4F2'), (0.7, '#C6EEFF'), (1, '#E4F8FF')]),
             lingrad('meadow', [(0, '#8FD45E'), (1, '#6BBB47')]))
    s += '<rect x="0" y="0" width="1600" height="900" fill="url(#sky)"/>\n'
    # the sun is a sprite of its own on the welcome screen (art/daynight/sun.svg), so it can answer a tap
    s += cloud(480, 90, 0.9) + cloud(900, 160, 0.7) + cloud(1300, 70, 0.8)
    # far hills
    s += ('<path d="M-20 640 C120 470 330 460 520 600 C700 480 900 470 1080 610 '
          'C1240 500 1450 470 1620 580 L1620 900 L-20 900 Z" %s/>\n' % paint('#A9DF7B', '#7FBE55', 6))
    s += tree(150, 660, 0.9) + tree(300, 690, 0.7) + tree(1500, 650, 0.6)
    # the meadow, then the station standing on it
    s += ('<path d="M-20 700 C300 660 700 690 1000 720 C1250 740 1450 700 1620 690 '
          'L1620 920 L-20 920 Z" %s/>\n' % paint('url(#meadow)', '#4FA03A', 6))
    s += station_and_tower()
    # the track is a sprite of its own (welcome/track.svg), wider than any screen
    for x, y, c in ((90, 740, PINK), (240, 870, WHITE), (420, 720, YELLOW), (560, 860, PINK),
                    (760, 740, WHITE), (900, 870, YELLOW), (1060, 760, PINK), (1240, 870, WHITE),
                    (1420, 760, YELLOW), (1540, 860, PINK), (680, 880, PINK), (330, 760, WHITE)):
        s += flower(x, y, c, 10)
    for x, y in ((180, 720), (640, 730), (1150, 870), (1000, 880), (470, 880)):
        s += '<path d="M%d %d Q%d %d %d %d M%d %d Q%d %d %d %d" %s/>\n' % (
            x, y, x - 4, y - 16, x - 10, y - 24, x, y, x + 4, y - 16, x + 10, y - 26, line('#4FA03A', 5))
    write('welcome/background.svg', 1600, 900, s, None,
          'welcome screen: sunny meadow with a wooden station and a clock tower')


# The welcome screen's track: the rails and sleepers of the background's meadow (rail top at
# y 790 of it), 23 units wide, so that a screen of any shape up to 21:9 shows sleepers to its edges.
# Its sleepers stand where they would in the background, every 46 px from x -20.
WELCOME_TRACK_LEFT = -20 - 46 * 7
WELCOME_TRACK_WIDTH = 46 * 50


def welcome_track():
    s = rails(20, 0, WELCOME_TRACK_WIDTH)
    write('welcome/track.svg', WELCOME_TRACK_WIDTH, 60, s, None,
          'welcome screen: the track, sleepers every 46 px, wider than any screen')


def welcome():
    welcome_background()
    welcome_track()
    game_buttons()
    flags()
    round_button('welcome/button_back', ORANGE, False, back_arrow)
    round_button('welcome/button_back', ORANGE, True, back_arrow)


# ================================================================ day and night

def crescent_path(cx, cy, R, ox, oy, r):
    """Disc (cx,cy,R) minus disc (cx+ox, cy+oy, r): two arcs between the circles' crossings."""
    bx, by = cx + ox, cy + oy
    d = math.hypot(ox, oy)
    a = (R * R - r * r + d * d) / (2 * d)
    h = math.sqrt(R * R - a * a)
    mx, my = cx + a * ox / d, cy + a * oy / d
    p = (mx + h * oy / d, my - h * ox / d)
    q = (mx - h * oy / d, my + h * ox / d)
    outside_b = lambda t: math.hypot(t[0] - bx, t[1] - by) > r
    inside_a = lambda t: math.hypot(t[0] - cx, t[1] - cy) < R
    return 'M%s %s %s %s Z' % (f(p[0]), f(p[1]), _arc_to(cx, cy, R, p, q, outside_b),
                               _arc_to(bx, by, r, q, p, inside_a))


def daynight():
    W, H = 1600, 900
    write('daynight/sky_day.svg', W, H,
          defs(lingrad('sky', [(0, '#4FB2F0'), (0.65, '#A8E2FF'), (1, '#D8F4FF')]))
          + '<rect x="0" y="0" width="1600" height="900" fill="url(#sky)"/>\n', None, 'day sky')
    write('daynight/sky_night.svg', W, H,
          defs(lingrad('sky', [(0, '#121847'), (0.6, '#2A2F78'), (1, '#4A4A9A')]))
          + '<rect x="0" y="0" width="1600" height="900" fill="url(#sky)"/>\n', None, 'night sky')
    tints = {
        'dawn': [(0, '#FFB4C8', 0.15), (0.6, '#FFA58A', 0.4), (1, '#FFC27A', 0.65)],
        'dusk': [(0, '#6A4FB8', 0.4), (0.55, '#E8708A', 0.4), (1, '#FF8A3C', 0.65)],
        'night': [(0, '#0E1240', 0.55), (1, '#1C2060', 0.45)],
    }
    for name, stops in tints.items():
        write('daynight/tint_%s.svg' % name, W, H,
              defs(lingrad('tint', stops)) + '<rect x="0" y="0" width="1600" height="900" fill="url(#tint)"/>\n',
              None, '%s tint laid over sky and hills' % name)
    write('daynight/sun.svg', 260, 260, sun(130, 130, 72), None, 'the sun, smiling')
    moon = '#FFF0A6'
    s = '<path d="%s" %s/>\n' % (crescent_path(100, 100, 80, 46, -26, 70), paint(moon, dark(moon, 0.72), 6))
    s += '<path d="M44 92 Q54 102 64 92" %s/>\n' % line(INK, 6)
    s += '<path d="M50 124 Q62 132 72 122" %s/>\n' % line(INK, 5)
    s += '<ellipse cx="42" cy="112" rx="8" ry="6" fill="%s" fill-opacity="0.7"/>\n' % PINK
    s += '<circle cx="62" cy="60" r="7" fill="%s"/>\n<circle cx="74" cy="152" r="5" fill="%s"/>\n' % (
        dark(moon, 0.9), dark(moon, 0.9))
    write('daynight/moon.svg', 200, 200, s, None, 'the moon, a sleepy crescent')
    starcol = '#FFF3A0'
    write('daynight/star_5.svg', 64, 64, '<path d="%s" %s/>\n' % (round_star_path(32, 34, 27, 12), paint(starcol, dark(starcol, 0.72), 4)),
          None, 'five-pointed star')
    write('daynight/star_4.svg', 56, 56, '<path d="%s" %s/>\n' % (round_star_path(28, 28, 24, 8, 4), paint(WHITE, '#B8C4F0', 4)),
          None, 'four-pointed twinkle')
    write('daynight/star_dot.svg', 24, 24, '<circle cx="12" cy="12" r="8" %s/>\n' % paint(starcol, dark(starcol, 0.8), 3),
          None, 'tiny round star')
    # a field of stars for the night sky (fixed positions)
    import random
    rnd = random.Random(7)
    s = ''
    for i in range(46):
        x, y = rnd.uniform(30, 1570), rnd.uniform(20, 500)
        k = i % 4
        if k == 0:
            s += '<path d="%s" %s/>\n' % (round_star_path(x, y, 16, 7, 5, rnd.uniform(-100, -80)), paint(starcol, dark(starcol, 0.72), 3))
        elif k == 1:
            s += '<path d="%s" %s/>\n' % (round_star_path(x, y, 13, 4.5, 4), paint(WHITE, '#B8C4F0', 3))
        else:
            s += '<circle cx="%s" cy="%s" r="%s" fill="%s"/>\n' % (f(x), f(y), f(rnd.uniform(3, 5.5)), starcol)
    write('daynight/stars.svg', 1600, 520, s, None, 'a field of stars for the top of the night sky')
    s = ('<path d="M-20 200 C160 60 380 50 560 170 C740 60 980 40 1160 160 C1300 80 1480 60 1620 140 '
         'L1620 380 L-20 380 Z" %s/>\n' % paint('#9ED874', '#74B84E', 6))
    s += tree(220, 200, 0.7) + tree(1380, 170, 0.6) + tree(1460, 190, 0.45)
    s += ('<path d="M-20 250 C300 200 600 240 860 260 C1120 280 1380 230 1620 220 '
          'L1620 380 L-20 380 Z" %s/>\n' % paint('#72C24C', '#4FA03A', 6))
    for x, y, c in ((120, 300, PINK), (420, 320, WHITE), (760, 300, YELLOW), (1040, 330, PINK), (1300, 300, WHITE), (1520, 330, YELLOW)):
        s += flower(x, y, c, 9)
    write('daynight/hills.svg', 1600, 360, s, (0, 0, 1600, 360), 'rolling hills in front of the sky')
    write('daynight/cloud_1.svg', 300, 150, cloud(12, 14, 1.15), None, 'a cloud')
    write('daynight/cloud_2.svg', 220, 110, cloud(8, 6, 0.8), None, 'a small cloud')


# ================================================================ tutorial
SKIN = '#FFCFA8'


def tutorial():
    sk = dark(SKIN, 0.78)
    s = ''
    # sleeve cuff
    s += '<rect x="62" y="222" width="132" height="34" rx="14" %s/>\n' % paint(BLUE)
    # curled fingers behind the palm's top edge
    for x, y, w in ((112, 104, 38), (146, 112, 36), (176, 124, 32)):
        s += '<rect x="%d" y="%d" width="%d" height="64" rx="%d" %s/>\n' % (x, y, w, w // 2, paint(SKIN, sk, 5))
    s += '<rect x="62" y="120" width="146" height="112" rx="44" %s/>\n' % paint(SKIN, sk, 5)
    # index finger, pointing up; its tip is the hand's hot spot
    s += '<rect x="72" y="10" width="44" height="150" rx="22" %s/>\n' % paint(SKIN, sk, 5)
    s += '<path d="M82 26 Q94 16 106 26" %s/>\n' % line('#FFFFFF', 5, 'stroke-opacity="0.6"')
    s += '<path d="M84 96 L104 96" %s/>\n' % line(sk, 4)
    # thumb folded across the palm
    s += '<path d="M66 176 Q40 150 52 134 Q64 122 84 146 Q104 168 120 172 Q132 180 120 190 Q96 198 66 176 Z" %s/>\n' % paint(SKIN, sk, 5)
    write('tutorial/hand.svg', 220, 260, s, None, 'pointing hand; the fingertip at (94,12) is the touch point')
    # curved arrow: a clockwise turn around a clock's centre
    c, r = 210, 160
    a0, a1 = -70, 52
    p0 = rot(c, c - r, c, c, a0)
    p1 = rot(c, c - r, c, c, a1)
    d = 'M%s %s A%d %d 0 0 1 %s %s' % (f(p0[0]), f(p0[1]), r, r, f(p1[0]), f(p1[1]))
    s = '<path d="%s" %s/>\n' % (d, line(dark(ORANGE, 0.7), 42))
    s += '<path d="%s" %s/>\n' % (d, line(ORANGE, 30))
    s += '<path d="%s" %s/>\n' % (d, line(light(ORANGE, 0.5), 8, 'stroke-dasharray="2 26"'))
    # the head, pointing along the turn
    tip = rot(c, c - r, c, c, a1 + 22)
    b1 = rot(c, c - r - 44, c, c, a1 - 2)
    b2 = rot(c, c - r + 44, c, c, a1 - 2)
    s += '<path d="M%s %s L%s %s L%s %s Z" %s/>\n' % (f(b1[0]), f(b1[1]), f(tip[0]), f(tip[1]),
                                                    f(b2[0]), f(b2[1]), paint(ORANGE, dark(ORANGE, 0.7), 8))
    write('tutorial/arrow_turn.svg', 420, 420, s, None,
          'curved arrow: turn the minute hand clockwise; centre it on the dial (210,210)')


# ================================================================ loading

def loading():
    s = defs(lingrad('sky', [(0, '#9FDCFA'), (1, '#FFF1DA')]))
    s += '<rect x="0" y="0" width="1600" height="900" fill="url(#sky)"/>\n'
    s += cloud(80, 100, 1.0) + cloud(1240, 140, 0.9) + cloud(200, 640, 0.8) + cloud(1180, 660, 1.1) + cloud(700, 40, 0.6)
    for x, y in ((420, 260), (1150, 420), (300, 470), (1420, 320), (820, 780)):
        s += '<path d="%s" %s/>\n' % (round_star_path(x, y, 16, 7), paint('#FFF3A0', dark('#FFF3A0', 0.72), 4))
    write('loading/background.svg', 1600, 900, s, None, 'loading screen background: soft sky with clouds')
    # the picture: the little train on a cloud with the cuckoo as its driver
    s = ('<path d="M70 330 C20 330 14 270 66 262 C60 214 120 196 150 226 C170 170 262 168 280 222 '
         'C300 160 400 166 410 222 C440 190 510 200 512 250 C570 246 590 326 530 330 Z" %s/>\n'
         % paint('#FFFFFF', '#BFDDF0', 7))
    s += '<path d="M110 312 Q300 326 500 312" %s/>\n' % line('#E4F2FB', 10)
    s += rails(262, 110, 470).replace('#6F6F80', '#8A8AA0')
    s += loco(130, 62, 1.2)
    # the cuckoo peeks out of the cab window
    s += '<g transform="translate(130 62) scale(1.2)">\n'
    s += '<circle cx="73" cy="86" r="20" %s/>\n' % paint(BIRD, None, 4)
    s += '<circle cx="66" cy="82" r="4" fill="%s"/>\n<circle cx="80" cy="82" r="4" fill="%s"/>\n' % (INK, INK)
    s += '<path d="M66 91 L82 89 L73 100 Z" %s/>\n' % paint(BEAK, None, 3)
    s += '<path d="M66 68 Q73 56 80 68" %s/>\n' % paint(BIRD_WING, None, 3)
    s += '</g>\n'
    write('loading/picture.svg', 600, 400, s, None, 'loading picture: the little train on a cloud, the cuckoo driving')
    s = ''
    for k in range(8):
        x, y = rot(60, 18, 60, 60, k * 45)
        t = k / 7.0
        s += '<circle cx="%s" cy="%s" r="%s" %s fill-opacity="%s"/>\n' % (
            f(x), f(y), f(6 + 5 * t), paint(ORANGE, dark(ORANGE, 0.7), 3), f(0.3 + 0.7 * t))
    write('loading/spinner.svg', 120, 120, s, None, 'spinner: eight dots, turn it about its centre')
    write('loading/dot.svg', 40, 40, '<circle cx="20" cy="20" r="14" %s/>\n' % paint(ORANGE, dark(ORANGE, 0.7), 4),
          None, 'one bouncing dot')


# ================================================================ ui

def ui():
    write('ui/fader.svg', 1600, 900, '<rect x="0" y="0" width="1600" height="900" fill="#FFF8EC"/>\n',
          None, 'the fader\'s full-screen cover')
    plate = CREAM
    pe = dark(WOOD, 0.9)

    def panel(name, w, h, rx, what):
        s = '<rect x="4" y="10" width="%d" height="%d" rx="%d" fill="%s" fill-opacity="0.35"/>\n' % (w - 8, h - 14, rx, dark(WOOD, 0.7))
        s += '<rect x="4" y="4" width="%d" height="%d" rx="%d" %s/>\n' % (w - 8, h - 14, rx, paint(plate, pe, 6))
        s += '<rect x="16" y="16" width="%d" height="%d" rx="%d" %s/>\n' % (w - 32, h - 38, max(rx - 12, 6), line(mix(plate, WOOD_LIGHT, 0.45), 4))
        write('ui/%s.svg' % name, w, h, s, None, what)

    panel('panel', 600, 220, 44, 'a label plate')
    panel('panel_small', 300, 120, 34, 'a small label plate')
    panel('panel_large', 1000, 600, 56, 'a large panel')
    s = ('<path d="M50 8 L370 8 Q412 8 412 50 L412 170 Q412 212 370 212 L150 212 L84 254 L96 212 '
         'L50 212 Q8 212 8 170 L8 50 Q8 8 50 8 Z" %s/>\n' % paint(WHITE, '#9CB8D0', 6))
    write('ui/bubble.svg', 420, 262, s, None, 'speech bubble with its tail at the lower left')

    def plate_button(pressed, col=GREEN, suffix='', what='button plate for a label'):
        dy = 8 if pressed else 0
        top = dark(col, 0.9) if pressed else col
        s = '<rect x="6" y="16" width="308" height="88" rx="40" %s/>\n' % paint(dark(col, 0.72), dark(col, 0.55), 5)
        s += '<rect x="6" y="%d" width="308" height="88" rx="40" %s/>\n' % (6 + dy, paint(top, dark(col, 0.6), 5))
        s += '<path d="M40 %d L280 %d" %s/>\n' % (22 + dy, 22 + dy, line(light(top, 0.5), 6, 'stroke-opacity="0.8"'))
        write('ui/button_plate%s%s.svg' % (suffix, '_pressed' if pressed else ''), 320, 112, s, None,
              '%s%s' % (what, ', pressed' if pressed else ''))

    plate_button(False)
    plate_button(True)
    # the one button that forgets something: red, unlike every other
    plate_button(False, RED, '_warn', 'button plate of the one button that forgets')
    star = round_star_path(60, 64, 54, 24)
    write('ui/star_empty.svg', 120, 120, '<path d="%s" %s/>\n' % (star, paint('#F2E6CF', '#C9B48E', 6)), None,
          'a star still to win')
    s = '<path d="%s" %s/>\n' % (star, paint(GOLD, dark(GOLD, 0.66), 6))
    s += '<path d="%s" fill="%s"/>\n' % (round_star_path(56, 58, 30, 13), light(GOLD, 0.35))
    s += '<ellipse cx="44" cy="44" rx="9" ry="6" transform="rotate(-30 44 44)" fill="#FFFFFF" fill-opacity="0.8"/>\n'
    write('ui/star_filled.svg', 120, 120, s, None, 'a star won')
    # coming soon: the train asleep behind a work barrier
    s = defs(lingrad('sky', [(0, '#BDEBFF'), (1, '#FFF4DA')]))
    s += '<rect x="0" y="0" width="800" height="500" rx="40" %s/>\n' % paint('url(#sky)', '#9CC7DD', 6)
    s += '<path d="M6 400 C200 370 600 380 794 396 L794 460 Q794 494 760 494 L40 494 Q6 494 6 460 Z" %s/>\n' % paint(GREEN, dark(GREEN), 6)
    s += rails(420, 40, 760)
    sleepy = loco(90, 190, 1.1, RED, face=False)
    s += sleepy
    s += '<g transform="translate(90 190) scale(1.1)">\n'
    s += '<path d="M256 108 Q262 113 268 108 M274 108 Q280 113 286 108" %s/>\n' % line(INK, 4)
    s += '<path d="M264 122 Q271 126 278 122" %s/>\n' % line(INK, 4)
    s += '</g>\n'
    # little sleep bubbles
    for x, y, r in ((460, 190, 12), (490, 158, 17), (530, 118, 23)):
        s += '<circle cx="%d" cy="%d" r="%d" %s/>\n' % (x, y, r, paint(WHITE, '#9CB8D0', 4))
    # work barrier with stripes and a cone
    s += '<rect x="598" y="300" width="14" height="120" rx="6" %s/>\n' % paint('#8A8A9A')
    s += '<rect x="728" y="300" width="14" height="120" rx="6" %s/>\n' % paint('#8A8A9A')
    s += '<rect x="580" y="292" width="180" height="46" rx="14" %s/>\n' % paint(WHITE, '#B0342C', 5)
    for k in range(4):
        x = 596 + k * 42
        s += '<path d="M%d 296 L%d 296 L%d 334 L%d 334 Z" fill="%s"/>\n' % (x, x + 20, x + 8, x - 12, RED)
    s += '<rect x="580" y="292" width="180" height="46" rx="14" %s/>\n' % line('#B0342C', 5)
    s += '<path d="M660 440 L684 360 L700 360 L724 440 Z" %s/>\n' % paint(ORANGE)
    s += '<path d="M670 408 L714 408" %s/>\n' % line(WHITE, 10)
    s += '<rect x="648" y="436" width="88" height="16" rx="7" %s/>\n' % paint(ORANGE)
    write('ui/coming_soon.svg', 800, 500, s, None, 'the trains game is coming: the little train asleep behind a barrier')


# ================================================================ toys

def toys():
    s = ''
    cols = [RED, WHITE, YELLOW, WHITE, BLUE, WHITE]
    for k, col in enumerate(cols):
        a0, a1 = math.radians(k * 60 - 90), math.radians(k * 60 - 30)
        s += '<path d="M60 60 L%s %s A54 54 0 0 1 %s %s Z" fill="%s"/>\n' % (
            f(60 + 54 * math.cos(a0)), f(60 + 54 * math.sin(a0)), f(60 + 54 * math.cos(a1)), f(60 + 54 * math.sin(a1)), col)
    s += '<circle cx="60" cy="60" r="12" %s/>\n' % paint(WHITE, '#B8B8C8', 4)
    s += '<ellipse cx="40" cy="34" rx="14" ry="8" transform="rotate(-35 40 34)" fill="#FFFFFF" fill-opacity="0.55"/>\n'
    s += '<circle cx="60" cy="60" r="54" %s/>\n' % line('#9A3A34', 6)
    write('toys/ball.svg', 120, 120, s, None, 'a beach ball; centre is its pivot')

    def wheel(cx, cy):
        return ('<circle cx="%s" cy="%s" r="26" %s/>\n<circle cx="%s" cy="%s" r="11" %s/>\n'
                '<circle cx="%s" cy="%s" r="4" fill="%s"/>\n' % (
                    f(cx), f(cy), paint(WOOD_DARK, None, 6), f(cx), f(cy), paint(YELLOW, None, 4), f(cx), f(cy), dark(YELLOW, 0.6)))

    def car_body():
        s = '<rect x="14" y="56" width="232" height="62" rx="26" %s/>\n' % paint(WOOD_LIGHT, dark(WOOD), 6)
        s += '<path d="M66 58 L90 14 Q94 8 102 8 L164 8 Q172 8 176 14 L202 58 Z" %s/>\n' % paint(WOOD, None, 6)
        s += '<path d="M96 52 L108 22 L132 22 L132 52 Z" %s/>\n' % paint('#BFE9FF', '#5A9CC4', 4)
        s += '<path d="M142 52 L142 22 L162 22 L178 52 Z" %s/>\n' % paint('#BFE9FF', '#5A9CC4', 4)
        s += '<path d="M40 84 L220 84" %s/>\n' % line(dark(WOOD_LIGHT, 0.85), 5)
        s += '<circle cx="234" cy="76" r="8" %s/>\n' % paint(YELLOW, None, 4)
        s += '<rect x="8" y="72" width="16" height="12" rx="5" %s/>\n' % paint(RED, None, 4)
        return s

    write('toys/car_body.svg', 260, 130, car_body(), None, 'a little wooden car, body only, facing right')
    write('toys/car_wheel.svg', 64, 64, wheel(32, 32), None, 'a wheel of the wooden car; turns about its centre')
    write('toys/car.svg', 260, 160, car_body() + wheel(66, 122) + wheel(194, 122), None,
          'the wooden car with its wheels, in one picture')

    def bell_shape(ox, oy):
        s = '<circle cx="%s" cy="%s" r="12" %s/>\n' % (f(ox + 70), f(oy + 16), line(dark(GOLD, 0.65), 8))
        s += '<circle cx="%s" cy="%s" r="14" %s/>\n' % (f(ox + 70), f(oy + 140), paint('#C9A24A', None, 5))
        d = ('M{a} {b} C{c} {d} {e} {g} {h} {i} L{j} {k} Q{l} {m} {n} {o} L{p} {q} Q{r} {s_} {t} {u} '
             'L{v} {w} C{x} {y} {z} {aa} {a} {b} Z').format(
            a=f(ox + 70), b=f(oy + 28), c=f(ox + 104), d=f(oy + 28), e=f(ox + 110), g=f(oy + 70),
            h=f(ox + 112), i=f(oy + 100), j=f(ox + 126), k=f(oy + 118), l=f(ox + 132), m=f(oy + 130),
            n=f(ox + 118), o=f(oy + 132), p=f(ox + 22), q=f(oy + 132), r=f(ox + 8), s_=f(oy + 130),
            t=f(ox + 14), u=f(oy + 118), v=f(ox + 28), w=f(oy + 100), x=f(ox + 30), y=f(oy + 70),
            z=f(ox + 36), aa=f(oy + 28))
        s += '<path d="%s" %s/>\n' % (d, paint(GOLD, dark(GOLD, 0.66), 6))
        s += '<path d="M%s %s Q%s %s %s %s" %s/>\n' % (f(ox + 50), f(oy + 50), f(ox + 44), f(oy + 76), f(ox + 44), f(oy + 98),
                                                     line(light(GOLD, 0.6), 8, 'stroke-opacity="0.8"'))
        s += '<path d="M%s %s L%s %s" %s/>\n' % (f(ox + 22), f(oy + 114), f(ox + 118), f(oy + 114), line(dark(GOLD, 0.8), 5))
        return s

    write('toys/bell.svg', 140, 160, bell_shape(0, 0), None, 'a bell; hangs from its loop (70,16)')

    def rope(ox, oy, ln):
        col = '#D9B27A'
        s = '<rect x="%s" y="%s" width="18" height="%s" rx="9" %s/>\n' % (f(ox + 3), f(oy), f(ln), paint(col, dark(col, 0.7), 4))
        for y in range(int(oy) + 10, int(oy + ln) - 8, 16):
            s += '<path d="M%s %s L%s %s" %s/>\n' % (f(ox + 6), f(y + 6), f(ox + 18), f(y), line(dark(col, 0.8), 4))
        return s

    write('toys/rope.svg', 24, 320, rope(0, 2, 316), None, 'a rope; hangs from its top centre')
    write('toys/bell_on_rope.svg', 140, 470, rope(58, 4, 330) + bell_shape(0, 310), None,
          'the bell hanging on its rope; swings about the rope\'s top (70,6)')


# ================================================================ trains

def wagon(x, y, sc, body=BLUE):
    """A goods wagon to go behind loco(), side view, 300 x 200 units, wheels on the same line."""
    s = '<g transform="translate(%s %s) scale(%s)">\n' % (f(x), f(y), f(sc))
    # couplers, then the chassis and the box with its roof and planks
    s += '<rect x="2" y="146" width="22" height="14" rx="6" %s/>\n' % paint('#4A4A5A', None, 4)
    s += '<rect x="276" y="146" width="22" height="14" rx="6" %s/>\n' % paint('#4A4A5A', None, 4)
    s += '<rect x="16" y="148" width="268" height="20" rx="10" %s/>\n' % paint('#4A4A5A', None, 5)
    s += '<rect x="26" y="58" width="248" height="94" rx="18" %s/>\n' % paint(body, None, 6)
    s += '<rect x="16" y="42" width="268" height="24" rx="12" %s/>\n' % paint(dark(body, 0.8), None, 6)
    for px in (44, 158):
        s += '<rect x="%d" y="80" width="98" height="52" rx="12" %s/>\n' % (px, paint(light(body, 0.3), None, 5))
    s += '<circle cx="150" cy="106" r="9" %s/>\n' % paint(YELLOW, None, 4)
    for wx in (78, 222):
        s += '<circle cx="%d" cy="176" r="24" %s/>\n' % (wx, paint(YELLOW, dark(YELLOW, 0.6), 6))
        s += '<circle cx="%d" cy="176" r="7" %s/>\n' % (wx, paint(dark(YELLOW, 0.7), None, 0))
    return s + '</g>\n'


def trains():
    # both pictures share one frame, the wheels' lowest point 6 px above the bottom edge
    write('trains/locomotive.svg', 300, 210, loco(-4, 6, 1), None,
          'the little locomotive, side view facing right; its pivot is under the wheels')
    write('trains/wagon.svg', 300, 210, wagon(0, 6, 1), None,
          'a goods wagon, side view facing right; its pivot is under the wheels')


def rest():
    tutorial()
    loading()
    ui()
    toys()
    trains()


# ================================================================ the station
# The station game's scene is a side view: the building with its clock tower, the platform, the
# track and the meadow in front (docs/art.md gives where each stands). Trains face right in
# their pictures (the game mirrors them when they run left); every car shares the frame of the
# first two pictures: 300 x 210, the wheels' lowest point 6 px above the bottom edge.
STEEL = '#6F6F80'
GROUND_W = 2300  # px: 23 units, more than the widest screen shows (21:9 shows 21)
IRON = '#4A4A5A'
GLASS = '#BFE9FF'
GLASS_EDGE = '#5A9CC4'


def wheels(xs, r=24, cy=176):
    s = ''
    for wx in xs:
        s += '<circle cx="%d" cy="%d" r="%d" %s/>\n' % (wx, cy - (r - 24), r, paint(YELLOW, dark(YELLOW, 0.6), 6))
        s += '<circle cx="%d" cy="%d" r="7" %s/>\n' % (wx, cy - (r - 24), paint(dark(YELLOW, 0.7), None, 0))
    return s


def chassis(x0=16, x1=284):
    s = '<rect x="2" y="146" width="22" height="14" rx="6" %s/>\n' % paint(IRON, None, 4)
    s += '<rect x="276" y="146" width="22" height="14" rx="6" %s/>\n' % paint(IRON, None, 4)
    s += '<rect x="%d" y="148" width="%d" height="20" rx="10" %s/>\n' % (x0, x1 - x0, paint(IRON, None, 5))
    return s


def face(cx, cy, r=1.0):
    s = '<circle cx="%s" cy="%s" r="%s" fill="%s"/>\n' % (f(cx - 9 * r), f(cy - 6 * r), f(5 * r), INK)
    s += '<circle cx="%s" cy="%s" r="%s" fill="%s"/>\n' % (f(cx + 9 * r), f(cy - 6 * r), f(5 * r), INK)
    s += '<path d="M%s %s Q%s %s %s %s" %s/>\n' % (f(cx - 11 * r), f(cy + 8 * r), f(cx), f(cy + 17 * r),
                                                 f(cx + 11 * r), f(cy + 8 * r), line(INK, 5 * r))
    s += '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s" fill-opacity="0.8"/>\n' % (
        f(cx - 16 * r), f(cy + 5 * r), f(5 * r), f(3.5 * r), PINK)
    return s


def steam_loco(body, trim, chimney='tall', catcher=False, dome=None, star=False):
    """A steam locomotive facing right in the shared car frame."""
    s = ''
    # smoke and chimney
    for cx, cy, r in ((208, 26, 16), (232, 14, 12), (254, 8, 8)):
        s += '<circle cx="%d" cy="%d" r="%d" %s/>\n' % (cx, cy, r, paint(WHITE, '#C9D6E2', 4))
    if chimney == 'tall':
        s += '<rect x="188" y="44" width="28" height="44" rx="8" %s/>\n' % paint(IRON, None, 5)
        s += '<rect x="180" y="36" width="44" height="16" rx="7" %s/>\n' % paint(IRON, None, 5)
    elif chimney == 'bulb':
        s += '<path d="M190 88 L194 60 Q176 40 190 32 L218 32 Q232 40 214 60 L218 88 Z" %s/>\n' % paint(IRON, None, 5)
    else:  # a short capped stack
        s += '<rect x="190" y="58" width="26" height="30" rx="6" %s/>\n' % paint(IRON, None, 5)
        s += '<rect x="184" y="50" width="38" height="14" rx="6" %s/>\n' % paint(trim, None, 5)
    if dome:
        s += '<path d="M136 84 Q136 58 156 58 Q176 58 176 84 Z" %s/>\n' % paint(dome, None, 5)
    # boiler, cab and roof
    s += '<rect x="112" y="80" width="160" height="70" rx="32" %s/>\n' % paint(body, None, 6)
    s += '<rect x="24" y="44" width="102" height="108" rx="18" %s/>\n' % paint(body, None, 6)
    s += '<rect x="12" y="30" width="126" height="24" rx="12" %s/>\n' % paint(dark(body, 0.8), None, 6)
    s += '<rect x="44" y="64" width="58" height="42" rx="12" %s/>\n' % paint(GLASS, GLASS_EDGE, 5)
    s += '<rect x="114" y="96" width="156" height="14" rx="7" %s/>\n' % paint(trim, None, 4)
    s += '<circle cx="268" cy="115" r="28" %s/>\n' % paint(mix(body, WHITE, 0.15), None, 6)
    s += face(268, 115, 0.95)
    if star:
        s += '<path d="%s" %s/>\n' % (round_star_path(75, 128, 16, 7), paint(GOLD, dark(GOLD, 0.66), 4))
    if catcher:
        s += '<path d="M276 150 L298 150 L298 168 L262 168 Z" %s/>\n' % paint(trim, None, 5)
    s += '<rect x="12" y="148" width="268" height="20" rx="10" %s/>\n' % paint(IRON, None, 5)
    s += '<rect x="2" y="146" width="22" height="14" rx="6" %s/>\n' % paint(IRON, None, 4)
    s += wheels((62,), 28) + wheels((150, 222))
    s += '<path d="M150 176 L222 176" %s/>\n' % line('#7A7A8A', 8)
    return s


def diesel_loco(body, stripe):
    s = '<rect x="28" y="40" width="250" height="112" rx="22" %s/>\n' % paint(body, None, 6)
    s += '<rect x="18" y="30" width="200" height="22" rx="11" %s/>\n' % paint(dark(body, 0.8), None, 6)
    # the cab at the front with its big windows, the engine's grilles behind
    s += '<path d="M214 30 L260 30 Q290 30 290 70 L290 152 L214 152 Z" %s/>\n' % paint(body, None, 6)
    s += '<path d="M226 48 L258 48 Q276 48 276 76 L276 86 L226 86 Z" %s/>\n' % paint(GLASS, GLASS_EDGE, 5)
    for gx in (48, 92):
        s += '<rect x="%d" y="62" width="34" height="44" rx="8" %s/>\n' % (gx, paint(dark(body, 0.85), None, 4))
        for k in range(3):
            s += '<path d="M%d %d L%d %d" %s/>\n' % (gx + 6, 72 + k * 12, gx + 28, 72 + k * 12, line(dark(body, 0.6), 4))
    s += '<rect x="28" y="114" width="262" height="16" rx="8" %s/>\n' % paint(stripe, None, 4)
    s += face(252, 108, 0.8)
    s += chassis(14, 290)
    s += wheels((70, 118, 202, 250), 22)
    return s


def electric_loco(body, stripe):
    s = ''
    # the pantograph on the roof
    s += '<path d="M120 30 L150 6 L180 30" %s/>\n' % line(IRON, 6)
    s += '<path d="M136 6 L196 6" %s/>\n' % line(IRON, 6)
    s += '<rect x="104" y="26" width="92" height="12" rx="6" %s/>\n' % paint(IRON, None, 4)
    s += '<path d="M20 48 Q20 36 34 36 L250 36 Q290 40 292 100 L292 152 L20 152 Z" %s/>\n' % paint(body, None, 6)
    s += '<path d="M238 50 Q272 54 278 96 L238 96 Z" %s/>\n' % paint(GLASS, GLASS_EDGE, 5)
    for wx in (40, 160):
        s += '<rect x="%d" y="56" width="46" height="40" rx="10" %s/>\n' % (wx, paint(GLASS, GLASS_EDGE, 5))
    s += '<path d="M20 112 L292 112" %s/>\n' % line(stripe, 14)
    s += '<path d="M20 128 L292 128" %s/>\n' % line(WHITE, 8)
    s += face(262, 116, 0.75)
    s += chassis(14, 292)
    s += wheels((64, 112, 200, 248), 22)
    return s


def bullet_loco(body, stripe):
    s = '<path d="M14 50 Q14 34 32 34 L170 34 Q262 36 296 128 L296 152 L14 152 Z" %s/>\n' % paint(body, None, 6)
    s += '<path d="M182 46 Q236 50 262 98 L198 98 Q186 70 182 46 Z" %s/>\n' % paint(GLASS, GLASS_EDGE, 5)
    for wx in (34,):
        s += '<rect x="%d" y="56" width="48" height="36" rx="12" %s/>\n' % (wx, paint(GLASS, GLASS_EDGE, 5))
    s += '<path d="M14 114 L290 114" %s/>\n' % line(stripe, 16)
    s += '<circle cx="270" cy="134" r="7" %s/>\n' % paint(YELLOW, None, 3)
    s += face(230, 124, 0.7)
    s += chassis(14, 292)
    s += wheels((66, 116, 196, 246), 22)
    return s


def coach(body, roof):
    s = chassis()
    s += '<rect x="22" y="46" width="256" height="106" rx="20" %s/>\n' % paint(body, None, 6)
    s += '<path d="M14 52 Q150 18 286 52 L286 58 L14 58 Z" %s/>\n' % paint(roof, None, 6)
    skins = ['#FFCFA8', '#E0A57A', '#F6D2B4', '#C98A5E']
    for k, wx in enumerate((40, 98, 156, 214)):
        s += '<rect x="%d" y="68" width="46" height="44" rx="12" %s/>\n' % (wx, paint(GLASS, GLASS_EDGE, 5))
        # a passenger looking out
        s += '<circle cx="%d" cy="98" r="12" %s/>\n' % (wx + 23, paint(skins[k], dark(skins[k], 0.8), 3))
        s += '<circle cx="%d" cy="96" r="2.5" fill="%s"/>\n<circle cx="%d" cy="96" r="2.5" fill="%s"/>\n' % (
            wx + 19, INK, wx + 27, INK)
    s += '<path d="M22 128 L278 128" %s/>\n' % line(light(body, 0.45), 8)
    s += wheels((78, 222))
    return s


def tanker(body):
    s = chassis()
    s += '<rect x="30" y="60" width="240" height="88" rx="44" %s/>\n' % paint(body, None, 6)
    s += '<rect x="134" y="42" width="32" height="24" rx="8" %s/>\n' % paint(dark(body, 0.85), None, 5)
    s += '<path d="M60 78 Q150 70 240 78" %s/>\n' % line(light(body, 0.5), 8, 'stroke-opacity="0.8"')
    for bx in (84, 216):
        s += '<path d="M%d 62 L%d 146" %s/>\n' % (bx, bx, line(dark(body, 0.75), 6))
    s += '<circle cx="150" cy="110" r="16" %s/>\n' % paint(WHITE, dark(body, 0.7), 4)
    s += '<path d="M150 100 Q160 112 150 120 Q140 112 150 100 Z" fill="%s"/>\n' % dark(body, 0.8)
    s += wheels((78, 222))
    return s


def open_wagon(body, load):
    s = chassis()
    if load == 'coal':
        for cx, cy, r in ((70, 82, 26), (110, 72, 30), (154, 78, 28), (196, 70, 30), (236, 82, 24)):
            s += '<circle cx="%d" cy="%d" r="%d" %s/>\n' % (cx, cy, r, paint('#3E3E4A', None, 4))
    elif load == 'logs':
        for k, cy in enumerate((96, 76, 56)):
            for j in range(3 - k):
                x = 60 + j * 62 + k * 31
                s += '<rect x="%d" y="%d" width="%d" height="34" rx="17" %s/>\n' % (x, cy - 17, 118, paint(WOOD, None, 5))
                s += '<circle cx="%d" cy="%d" r="13" %s/>\n' % (x + 104, cy, paint(WOOD_LIGHT, dark(WOOD), 4))
    elif load == 'fruit':
        cols = [RED, ORANGE, YELLOW, GREEN, RED, ORANGE, PINK, GREEN]
        for k in range(8):
            cx = 56 + k * 27
            cy = 84 - (k % 2) * 18
            s += '<circle cx="%d" cy="%d" r="19" %s/>\n' % (cx, cy, paint(cols[k], None, 4))
            s += '<path d="M%d %d L%d %d" %s/>\n' % (cx, cy - 17, cx + 4, cy - 26, line(LEAF, 4))
    else:  # toy blocks
        for k, (bx, by, col) in enumerate(((44, 60, RED), (104, 60, BLUE), (164, 60, YELLOW), (224, 60, GREEN),
                                           (74, 12, ORANGE), (134, 12, PURPLE), (194, 12, PINK))):
            s += '<rect x="%d" y="%d" width="52" height="50" rx="10" %s/>\n' % (bx, by, paint(col, None, 5))
            s += '<circle cx="%d" cy="%d" r="9" fill="%s"/>\n' % (bx + 26, by + 25, light(col, 0.5))
    s += '<rect x="24" y="94" width="252" height="58" rx="14" %s/>\n' % paint(body, None, 6)
    for px in (84, 150, 216):
        s += '<path d="M%d 100 L%d 146" %s/>\n' % (px, px, line(dark(body, 0.8), 5))
    s += wheels((78, 222))
    return s


def box_wagon(body):
    s = chassis()
    s += '<rect x="26" y="58" width="248" height="94" rx="18" %s/>\n' % paint(body, None, 6)
    s += '<rect x="16" y="42" width="268" height="24" rx="12" %s/>\n' % paint(dark(body, 0.8), None, 6)
    for px in (44, 158):
        s += '<rect x="%d" y="80" width="98" height="52" rx="12" %s/>\n' % (px, paint(light(body, 0.3), None, 5))
    s += '<circle cx="150" cy="106" r="9" %s/>\n' % paint(YELLOW, None, 4)
    s += wheels((78, 222))
    return s


def caboose(body):
    s = chassis()
    s += '<rect x="108" y="14" width="84" height="46" rx="12" %s/>\n' % paint(body, None, 6)
    s += '<rect x="122" y="24" width="56" height="26" rx="8" %s/>\n' % paint(GLASS, GLASS_EDGE, 4)
    s += '<rect x="98" y="8" width="104" height="14" rx="7" %s/>\n' % paint(dark(body, 0.8), None, 5)
    s += '<rect x="30" y="56" width="240" height="96" rx="18" %s/>\n' % paint(body, None, 6)
    s += '<rect x="20" y="48" width="260" height="16" rx="8" %s/>\n' % paint(dark(body, 0.8), None, 5)
    for wx in (50, 206):
        s += '<rect x="%d" y="76" width="44" height="40" rx="10" %s/>\n' % (wx, paint(GLASS, GLASS_EDGE, 5))
    s += '<rect x="128" y="74" width="44" height="74" rx="10" %s/>\n' % paint(dark(body, 0.85), None, 5)
    s += '<circle cx="282" cy="100" r="8" %s/>\n' % paint(RED, None, 3)
    s += wheels((78, 222))
    return s


# One locomotive per level (the game's levels 1 to 8) and the cars that ride behind them.
LOCOS = [
    ('loco_1', 'the little red steam engine of level 1', lambda: steam_loco(RED, YELLOW)),
    ('loco_2', 'the blue steam engine with a bulb chimney, level 2', lambda: steam_loco(BLUE, YELLOW, 'bulb', dome=GOLD)),
    ('loco_3', 'the green tank engine with a cow-catcher, level 3', lambda: steam_loco(GREEN_DARK, RED, 'cap', catcher=True)),
    ('loco_4', 'the yellow diesel engine, level 4', lambda: diesel_loco(YELLOW, RED)),
    ('loco_5', 'the orange electric engine with its pantograph, level 5', lambda: electric_loco(ORANGE, NAVY)),
    ('loco_6', 'the purple steam engine with a cow-catcher, level 6', lambda: steam_loco(PURPLE, GOLD, 'tall', catcher=True, dome=GOLD)),
    ('loco_7', 'the white express train head, level 7', lambda: bullet_loco('#F4F6FA', RED)),
    ('loco_8', 'the golden royal steam engine with a star, level 8', lambda: steam_loco(GOLD, RED, 'bulb', catcher=True, dome=RED)),
]
CARS = [
    ('coach_green', 'a passenger coach, green', lambda: coach(GREEN, dark(GREEN, 0.8))),
    ('coach_red', 'a passenger coach, red', lambda: coach(RED, dark(RED, 0.8))),
    ('coach_blue', 'a passenger coach, blue', lambda: coach(BLUE, NAVY)),
    ('tanker_white', 'a tank wagon with milk', lambda: tanker('#F4F6FA')),
    ('tanker_orange', 'a tank wagon with juice', lambda: tanker(ORANGE)),
    ('open_coal', 'an open wagon with coal', lambda: open_wagon(WOOD, 'coal')),
    ('open_logs', 'an open wagon with logs', lambda: open_wagon(GREEN_DARK, 'logs')),
    ('open_fruit', 'an open wagon with fruit', lambda: open_wagon(BLUE, 'fruit')),
    ('open_toys', 'an open wagon with toy blocks', lambda: open_wagon(PURPLE, 'toys')),
    ('box_red', 'a red goods van', lambda: box_wagon(RED)),
    ('box_yellow', 'a yellow goods van', lambda: box_wagon(YELLOW)),
    ('caboose', 'the guard\'s van at the end of a goods train', lambda: caboose(RED)),
]


def station_building():
    """8.2 x 5.6 units: the clock tower on the left (the clock's centre at (180, 250)), the hall."""
    s = ''
    # the hall: walls, roof, door, windows with flower boxes
    s += '<rect x="330" y="250" width="470" height="306" rx="10" %s/>\n' % paint(WOOD_LIGHT, dark(WOOD), 6)
    for k in range(1, 11):
        x = 330 + k * 43
        s += '<path d="M%d 262 L%d 546" %s/>\n' % (x, x, line(dark(WOOD_LIGHT, 0.9), 4))
    s += '<path d="M300 262 L380 170 L760 170 L820 262 Z" %s/>\n' % paint(RED, None, 6)
    s += '<path d="M332 226 L792 226" %s/>\n' % line(dark(RED, 0.8), 5)
    s += '<rect x="520" y="380" width="90" height="176" rx="30" %s/>\n' % paint(WOOD_DARK, None, 6)
    s += '<circle cx="592" cy="470" r="7" %s/>\n' % paint(GOLD, None, 3)
    # a plaque with a little train above the door
    s += '<rect x="500" y="300" width="130" height="56" rx="16" %s/>\n' % paint(CREAM, dark(WOOD), 5)
    s += loco(522, 306, 0.28)
    for wx in (380, 680):
        s += '<rect x="%d" y="330" width="76" height="80" rx="16" %s/>\n' % (wx, paint(GLASS, GLASS_EDGE, 5))
        s += '<path d="M%d 334 L%d 406 M%d 370 L%d 370" %s/>\n' % (wx + 38, wx + 38, wx + 4, wx + 72, line(GLASS_EDGE, 4))
        s += '<rect x="%d" y="414" width="88" height="18" rx="7" %s/>\n' % (wx - 6, paint(WOOD_DARK, None, 4))
        for fx in (wx + 8, wx + 38, wx + 68):
            s += flower(fx, 414, PINK if fx % 2 else YELLOW, 7)
    # the tower: walls, its peaked roof, the ring the clock sits in, a window below
    s += '<rect x="30" y="90" width="300" height="466" rx="12" %s/>\n' % paint(mix(WOOD_LIGHT, CREAM, 0.35), dark(WOOD), 6)
    s += '<path d="M10 104 L180 6 L350 104 Z" %s/>\n' % paint(RED, None, 6)
    s += '<circle cx="180" cy="14" r="12" %s/>\n' % paint(GOLD, None, 4)
    s += '<circle cx="180" cy="250" r="166" %s/>\n' % paint(WOOD, dark(WOOD, 0.7), 6)
    s += '<circle cx="180" cy="250" r="152" %s/>\n' % line(WOOD_LIGHT, 5)
    s += '<rect x="140" y="446" width="80" height="96" rx="30" %s/>\n' % paint(GLASS, GLASS_EDGE, 5)
    s += '<path d="M180 450 L180 538" %s/>\n' % line(GLASS_EDGE, 4)
    return s


def ground():
    """23 x 2.7 units, wider than any screen: the platform (its top 5 px down), the track (the
    rail's top at 101), the meadow."""
    W = GROUND_W
    s = '<rect x="-10" y="150" width="%d" height="120" fill="%s"/>\n' % (W + 20, GREEN)
    # the meadow runs past the bottom edge, so that the last row (run on down a tall screen) is grass
    s += ('<path d="M-10 150 C600 138 1100 160 1600 148 C1900 142 2100 150 %d 146 L%d 290 L-10 290 Z" %s/>\n'
          % (W + 10, W + 10, paint(GREEN, dark(GREEN), 5)))
    # ballast under the sleepers
    s += '<path d="M-10 124 L%d 124 L%d 146 Q%d 158 -10 146 Z" %s/>\n' % (W + 10, W + 10, W // 2, paint('#B9AE9C', '#8F8574', 4))
    for k in range(0, W // 40 + 1):
        x = k * 40 + 6
        s += '<rect x="%d" y="108" width="26" height="24" rx="5" %s/>\n' % (x, paint('#9C6B45', None, 4))
    s += '<rect x="-10" y="101" width="%d" height="12" rx="5" %s/>\n' % (W + 20, paint('#8A8A9A', STEEL, 4))
    s += '<path d="M-10 104 L%d 104" %s/>\n' % (W + 10, line('#C4C4D2', 3))
    # the platform: its top, the yellow line, its front edge of bricks
    s += '<rect x="-10" y="5" width="%d" height="26" %s/>\n' % (W + 20, paint('#E2D6C0', '#A8977C', 5))
    s += '<path d="M-10 24 L%d 24" %s/>\n' % (W + 10, line(YELLOW, 6))
    s += '<rect x="-10" y="31" width="%d" height="54" %s/>\n' % (W + 20, paint('#C99A7A', '#9A6E52', 5))
    for row in range(2):
        for k in range(0, W // 60 + 2):
            x = k * 60 - (30 if row else 0)
            s += '<rect x="%d" y="%d" width="56" height="22" rx="4" %s/>\n' % (x, 35 + row * 25, paint('#D8AE8E', '#B28466', 3))
    cols = (PINK, WHITE, YELLOW)
    for k in range(W // 220 + 1):
        s += flower(60 + k * 220, 220 if k % 2 == 0 else 248, cols[k % 3], 10)
    return s


def timetable_board():
    """4.8 x 5.3 units: a board on two posts; the rows are separate pictures laid over it."""
    s = ''
    for px in (60, 404):
        s += '<rect x="%d" y="300" width="22" height="228" rx="8" %s/>\n' % (px, paint(WOOD_DARK, None, 5))
    s += '<rect x="6" y="6" width="468" height="328" rx="34" %s/>\n' % paint(WOOD, dark(WOOD, 0.7), 6)
    s += '<rect x="22" y="22" width="436" height="296" rx="22" %s/>\n' % paint('#2F5C4A', '#1F3F33', 5)
    s += '<rect x="22" y="22" width="436" height="70" rx="22" %s/>\n' % paint('#3E7A62', '#1F3F33', 5)
    for cx in (44, 436):
        s += '<circle cx="%d" cy="57" r="8" %s/>\n' % (cx, paint(GOLD, None, 3))
    return s


def timetable_parts():
    write('station/row_plate.svg', 420, 100, '<rect x="4" y="4" width="412" height="92" rx="24" %s/>\n' %
          paint('#FFF4DA', '#C9B48E', 5), None, 'a timetable row')
    write('station/row_glow.svg', 440, 120, '<rect x="6" y="6" width="428" height="108" rx="32" %s/>\n' %
          line('#FFE066', 12), None, 'the glow round the row that asks')
    write('station/row_flash.svg', 420, 100, '<rect x="4" y="4" width="412" height="92" rx="24" %s/>\n' %
          paint('#FF6B5A', '#C0392B', 5), None, 'the red flash of a wrong time')
    s = '<circle cx="50" cy="50" r="44" %s/>\n' % paint('#5CC95C', '#2E8B3E', 6)
    s += '<path d="M28 52 L44 68 L74 34" %s/>\n' % line(WHITE, 14)
    write('station/tick.svg', 100, 100, s, None, 'a green tick: the right time')
    s = '<circle cx="50" cy="50" r="44" %s/>\n' % paint('#F0584A', '#B03328', 6)
    s += '<path d="M32 32 L68 68 M68 32 L32 68" %s/>\n' % line(WHITE, 14)
    write('station/cross.svg', 100, 100, s, None, 'a red cross: not the time yet')
    # the row icons: a little train coming in to a platform, and one going away
    for name, flip, what in (('icon_arrive', False, 'arrival: a train coming in'),
                             ('icon_depart', True, 'departure: a train going away')):
        s = '<g transform="%s">\n' % ('translate(120 0) scale(-1 1)' if flip else 'translate(0 0)')
        s += loco(0, 4, 0.34)
        s += '</g>\n'
        ax = 104 if not flip else 16
        d = 'M%d 84 L%d 84 M%d 74 L%d 84 L%d 94' % ((ax - 20, ax + 4, ax - 6, ax + 4, ax - 6) if not flip else
                                                   (ax + 20, ax - 4, ax + 6, ax - 4, ax + 6))
        s += '<path d="%s" %s/>\n' % (d, line(dark(ORANGE, 0.7), 12))
        s += '<path d="%s" %s/>\n' % (d, line(ORANGE, 6))
        write('station/%s.svg' % name, 120, 100, s, None, 'timetable icon, ' + what)


def bell_parts():
    s = '<path d="M10 20 L150 20" %s/>\n' % line(IRON, 14)
    s += '<path d="M30 20 Q30 70 80 70 Q110 70 110 46" %s/>\n' % line(IRON, 9)
    s += '<rect x="0" y="4" width="24" height="90" rx="8" %s/>\n' % paint(WOOD_DARK, None, 5)
    s += '<circle cx="140" cy="20" r="10" %s/>\n' % paint(GOLD, None, 4)
    write('station/bell_bracket.svg', 160, 100, s, None, 'the iron bracket the bell hangs from, on the tower wall')
    col = '#E9483B'
    s = '<path d="M30 4 L30 20" %s/>\n' % line('#D9B27A', 8)
    s += '<rect x="8" y="16" width="44" height="60" rx="20" %s/>\n' % paint(col, None, 5)
    s += '<path d="M18 32 L42 32 M18 48 L42 48" %s/>\n' % line(light(col, 0.4), 5)
    for k in range(5):
        x = 12 + k * 9
        s += '<path d="M%d 74 L%d 96" %s/>\n' % (x, x - 2 + k, line(GOLD, 6))
    write('station/bell_handle.svg', 60, 100, s, None, 'the tassel at the end of the bell rope; hangs from (30,4)')


def victory():
    s = '<path d="%s" %s/>\n' % (round_star_path(300, 210, 200, 92, 8), paint(YELLOW, dark(YELLOW, 0.75), 6))
    # a cup with two handles on a stand
    s += '<path d="M220 130 L380 130 Q384 230 300 258 Q216 230 220 130 Z" %s/>\n' % paint(GOLD, dark(GOLD, 0.66), 6)
    s += '<path d="M222 150 Q170 150 178 196 Q186 228 236 226" %s/>\n' % line(dark(GOLD, 0.66), 12)
    s += '<path d="M378 150 Q430 150 422 196 Q414 228 364 226" %s/>\n' % line(dark(GOLD, 0.66), 12)
    s += '<rect x="284" y="256" width="32" height="44" rx="8" %s/>\n' % paint(GOLD, dark(GOLD, 0.66), 5)
    s += '<rect x="240" y="296" width="120" height="34" rx="12" %s/>\n' % paint(WOOD, None, 5)
    s += '<path d="%s" %s/>\n' % (round_star_path(300, 184, 34, 15), paint(WHITE, dark(GOLD, 0.7), 4))
    s += '<path d="M246 150 Q246 206 280 230" %s/>\n' % line(light(GOLD, 0.6), 8, 'stroke-opacity="0.8"')
    for x, y, c in ((110, 80, RED), (500, 90, BLUE), (90, 330, GREEN), (520, 320, PINK), (170, 30, ORANGE), (440, 24, PURPLE)):
        s += '<path d="%s" %s/>\n' % (round_star_path(x, y, 20, 9), paint(c, None, 4))
    write('station/victory.svg', 600, 420, s, None, 'the victory: a golden cup on a big star, with little stars')


def station():
    for name, what, draw in LOCOS + CARS:
        write('trains/%s.svg' % name, 300, 210, draw(), None, what + ', side view facing right; its pivot is under the wheels')
        PIVOTS['trains/%s.svg' % name] = (0.5, 206 / 210.0)
    write('station/building.svg', 820, 560, station_building(), None,
          'the station: the clock tower (the clock\'s centre at (180,250)) and the hall; stands on its bottom edge')
    PIVOTS['station/building.svg'] = (0.5, 1.0)
    write('station/ground.svg', GROUND_W, 270, ground(), None,
          'the platform, the track (the rail\'s top at y 101) and the meadow; hangs from its top edge')
    PIVOTS['station/ground.svg'] = (0.5, 0.0)
    write('station/timetable.svg', 480, 530, timetable_board(), None,
          'the timetable board on its posts; hangs from its top edge')
    PIVOTS['station/timetable.svg'] = (0.5, 0.0)
    timetable_parts()
    bell_parts()
    PIVOTS['station/bell_handle.svg'] = (0.5, 4 / 100.0)
    victory()
    write('station/number_badge.svg', 60, 60, '<circle cx="30" cy="30" r="26" %s/>\n' % paint(CREAM, dark(GOLD, 0.7), 5),
          None, 'the round plate a locomotive carries its number on')


# Pivots (x from the left edge, y from the top edge as drawn, fractions of the image;
# docs/art.md turns them into the sprite renderer's bottom-left fractions)
# of every picture that does not turn or hang about its centre.
PIVOTS = {
    'clock/hand_minute.svg': (0.5, 280 / 330.0),
    'clock/hand_hour.svg': (0.5, 200 / 250.0),
    'clock/hand_minute_ghost.svg': (0.5, 280 / 330.0),
    'clock/hand_hour_ghost.svg': (0.5, 200 / 250.0),
    'clock/hand_minute_glow.svg': (0.5, 314 / 398.0),
    'clock/hand_hour_glow.svg': (0.5, 234 / 318.0),
    'clock/door_left.svg': (6 / 77.0, 0.5),
    'clock/door_right.svg': (71 / 77.0, 0.5),
    'clock/cuckoo_closed.svg': (0.5, 180 / 190.0),
    'clock/cuckoo_open.svg': (0.5, 180 / 190.0),
    'clock/pendulum.svg': (0.5, 14 / 620.0),
    'clock/chain.svg': (0.5, 0.0),
    'clock/weight.svg': (0.5, 18 / 260.0),
    'welcome/cuckoo_body.svg': (0.5, 348 / 360.0),
    'welcome/cuckoo_idle.svg': (0.5, 348 / 360.0),
    'welcome/cuckoo_happy.svg': (0.5, 348 / 360.0),
    'welcome/cuckoo_head.svg': (0.5, 200 / 360.0),
    'welcome/cuckoo_wing_left.svg': (112 / 400.0, 212 / 360.0),
    'welcome/cuckoo_wing_right.svg': (288 / 400.0, 212 / 360.0),
    'tutorial/hand.svg': (94 / 220.0, 12 / 260.0),
    'toys/bell.svg': (0.5, 16 / 160.0),
    'toys/rope.svg': (0.5, 0.0),
    'toys/bell_on_rope.svg': (0.5, 6 / 470.0),
    'daynight/hills.svg': (0.5, 1.0),
    'trains/locomotive.svg': (0.5, 206 / 210.0),
    'trains/wagon.svg': (0.5, 206 / 210.0),
}
for _d in range(10):
    PIVOTS['flipcard/digit_%d_up.svg' % _d] = (0.5, 1.0)
    PIVOTS['flipcard/digit_%d_down.svg' % _d] = (0.5, 0.0)
PIVOTS['flipcard/flap_empty_up.svg'] = (0.5, 1.0)
PIVOTS['flipcard/flap_empty_down.svg'] = (0.5, 0.0)


def table():
    """The markdown table of docs/art.md: file, size, pivot, purpose."""
    import re
    rows = ['| file | size (px) | `Pivot` | what it is for |', '|---|---|---|---|']
    def key(r):
        r = r.replace('_up', '_0').replace('_down', '_1')
        return [int(t) if t.isdigit() else t for t in re.split(r'(\d+)', r)]
    for rel in sorted(WRITTEN, key=key):
        text = open(os.path.join(ROOT, rel)).read()
        w, h = re.search(r'width="([\d.]+)" height="([\d.]+)"', text).groups()
        m = re.search(r'<!-- (.*) -->', text)
        px, py = PIVOTS.get(rel, (0.5, 0.5))
        # the sprite renderer counts its pivot from the bottom left
        rows.append('| `art/%s` | %s x %s | %g, %g | %s |' % (rel, w, h, round(px, 3), round(1 - py, 3) + 0.0,
                                                           m.group(1) if m else ''))
    return '\n'.join(rows)


SECTIONS = [clock_parts, flipcards, cuckoo_character, clock_house_parts, welcome, daynight, rest, station]

if __name__ == '__main__':
    import sys
    for s in SECTIONS:
        s()
    if '--table' in sys.argv:
        print(table())
    else:
        print('%d files' % len(WRITTEN))
