#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes the game's animation controllers and clips into assets/anim/.

Most clips are a handful of keys and could be written by hand; they are written here so that
the ones that are not (the twelve cuckoo calls, the sun and moon arcs over a day, the tutorial
finger going round the dial) come from the same few numbers, and so that the format stays the
same everywhere. Change a clip here and run the script again rather than editing the JSON.

Run:  python3 tools/anim/make_anim.py     (rewrites every file it owns)
"""
import json
import math
import os

# writes into the game's data, assets/anim/ of the source tree
ROOT = os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))), "assets", "anim")
WRITTEN = []


def r(v):
    """Rounds a number for the file (whole numbers stay whole)."""
    v = round(v, 4)
    return int(v) if v == int(v) else v


def key(t, value, step=False):
    if isinstance(value, (list, tuple)):
        value = [r(x) for x in value]
    elif isinstance(value, float):
        value = r(value)
    k = {"time": r(t), "value": value}
    if step:
        k["step"] = True
    return k


def track(prop, keys, path=None):
    t = {}
    if path:
        t["path"] = path
    t["property"] = prop
    t["keys"] = keys
    return t


def event(t, method, argument=None):
    e = {"time": r(t), "method": method}
    if argument is not None:
        e["argument"] = argument
    return e


def write(name, doc):
    path = os.path.join(ROOT, name)
    text = json.dumps(doc, indent=1, ensure_ascii=False) + "\n"
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)
    WRITTEN.append(name)


# Idle loops (a swing, a breath) move their pixels a little a frame: drawn at this rate they look
# the same as at the display's, for a third of the work.
IDLE_REDRAW_RATE = 20


def clip(name, length, tracks, events=(), loop=False, redraw_rate=None):
    doc = {"length": r(length)}
    if loop:
        doc["loop"] = True
    if redraw_rate:
        doc["redrawRate"] = redraw_rate
    doc["tracks"] = tracks
    if events:
        doc["events"] = list(events)
    write(name + ".clip.json", doc)
    return "anim/" + name + ".clip.json"


def controller(name, parameters, states, transitions, default=None):
    doc = {"parameters": parameters}
    if default:
        doc["defaultState"] = default
    doc["states"] = states
    doc["transitions"] = transitions
    write(name + ".controller.json", doc)


def smooth(t):
    """Ease in and out, 0..1 -> 0..1."""
    return t * t * (3 - 2 * t)


# ---------------------------------------------------------------- welcome cuckoo
# The bird on the welcome screen, built from parts (docs/art.md): the animator's object holds
# the bird at its place, "Bird" (the body, pivot at the feet) hops, and its children turn.
BIRD_PARTS = ["Bird", "Bird/WingLeft", "Bird/WingRight", "Bird/Head"]


# The welcome screen's idle life keeps one beat of IDLE_BEAT seconds: the bird and both game
# buttons move together in its first IDLE_MOVE seconds and rest for the rest of it, so that an
# untouched screen redraws nothing most of the time (a still frame costs a tablet nothing).
IDLE_BEAT = 4.0
IDLE_MOVE = 1.6


def welcome_cuckoo():
    m = IDLE_MOVE
    # idle: a breath, a head tilt and the wings stirring, then sitting still; one blink
    idle = clip("welcome_cuckoo_idle", IDLE_BEAT, [
        track("position", [key(0, [0, 0])], "Bird"),
        track("scale", [key(0, [1, 1]), key(m * 0.5, [1.02, 0.985]), key(m, [1, 1]), key(IDLE_BEAT, [1, 1])],
              "Bird"),
        track("rotation", [key(0, 0), key(m * 0.3, 5), key(m * 0.7, -4), key(m, 0), key(IDLE_BEAT, 0)],
              "Bird/Head"),
        track("rotation", [key(0, 0), key(m * 0.5, -6), key(m, 0), key(IDLE_BEAT, 0)], "Bird/WingLeft"),
        track("rotation", [key(0, 0), key(m * 0.5, 6), key(m, 0), key(IDLE_BEAT, 0)], "Bird/WingRight"),
        track("active", [key(0, True), key(3.0, False), key(3.16, True)], "Bird/Head/EyesOpen"),
        track("active", [key(0, False), key(3.0, True), key(3.16, False)], "Bird/Head/EyesHappy"),
        track("active", [key(0, True)], "Bird/Head/BeakClosed"),
        track("active", [key(0, False)], "Bird/Head/BeakOpen"),
    ], loop=True, redraw_rate=IDLE_REDRAW_RATE)
    # the flag changed: a happy hop with the wings up and a call
    happy = clip("welcome_cuckoo_happy", 1.3, [
        track("position", [key(0, [0, 0]), key(0.22, [0, 0.45]), key(0.45, [0, 0]), key(0.65, [0, 0.25]),
                           key(0.85, [0, 0])], "Bird"),
        track("scale", [key(0, [1.06, 0.92]), key(0.12, [0.96, 1.05]), key(0.45, [1.05, 0.94]),
                        key(0.6, [1, 1]), key(0.85, [1.04, 0.96]), key(1.0, [1, 1])], "Bird"),
        track("rotation", [key(0, 0), key(0.3, 8), key(0.6, -8), key(0.9, 4), key(1.3, 0)], "Bird/Head"),
        track("rotation", [key(0, 0), key(0.15, -100), key(0.35, -65), key(0.55, -100), key(0.75, -65),
                           key(1.1, 0)], "Bird/WingLeft"),
        track("rotation", [key(0, 0), key(0.15, 100), key(0.35, 65), key(0.55, 100), key(0.75, 65),
                           key(1.1, 0)], "Bird/WingRight"),
        track("active", [key(0, False), key(1.2, True)], "Bird/Head/EyesOpen"),
        track("active", [key(0, True), key(1.2, False)], "Bird/Head/EyesHappy"),
        track("active", [key(0, False), key(0.9, True)], "Bird/Head/BeakClosed"),
        track("active", [key(0, True), key(0.9, False)], "Bird/Head/BeakOpen"),
    ], [event(0.05, "SoundAnimationEvents.PlaySound", "Cuckoo")])
    controller("welcome_cuckoo",
               [{"name": "ChangeFlag", "type": "trigger"}],
               [{"name": "Idle", "clip": idle}, {"name": "Happy", "clip": happy}],
               [{"anyState": True, "to": "Happy", "toSelf": True, "conditions": [{"parameter": "ChangeFlag"}]},
                {"from": "Happy", "to": "Idle", "exitTime": 1}],
               default="Idle")


# ---------------------------------------------------------------- the clock's cuckoo
# Under the animator's object (on the doorway's sill): "Bird" with the poses "Closed" and
# "Open" (beak), and the two door halves that open by scaling x from 1 to -1 about their hinges.
CALL_SPACING = 0.75  # seconds from one call to the next (the call itself lasts 0.57 s)
BIRD_IN = 0.45       # the bird's scale while it sits behind the doors
BIRD_OUT = 1.2       # out on the sill, leaning toward the viewer


def cuckoo():
    rest = [
        track("active", [key(0, False)], "Bird"),
        track("scale", [key(0, BIRD_IN)], "Bird"),
        track("scale", [key(0, [1, 1])], "DoorLeft"),
        track("scale", [key(0, [1, 1])], "DoorRight"),
    ]
    idle = clip("cuckoo_idle", 1.0, rest)
    opening = clip("cuckoo_open", 0.7, [
        track("scale", [key(0, [1, 1]), key(0.35, [-1, 1])], "DoorLeft"),
        track("scale", [key(0, [1, 1]), key(0.35, [-1, 1])], "DoorRight"),
        track("active", [key(0, False), key(0.15, True)], "Bird"),
        track("scale", [key(0, BIRD_IN), key(0.15, BIRD_IN), key(0.55, BIRD_OUT * 1.08), key(0.7, BIRD_OUT)], "Bird"),
        track("active", [key(0, True)], "Bird/Closed"),
        track("active", [key(0, False)], "Bird/Open"),
    ])
    calls = []
    for count in range(1, 13):
        end = CALL_SPACING * count
        scale, closed, opened, events = [key(0, BIRD_OUT)], [key(0, True)], [key(0, False)], []
        for i in range(count):
            t = CALL_SPACING * i
            events.append(event(t, "SoundAnimationEvents.PlaySound", "Cuckoo"))
            scale += [key(t + 0.08, BIRD_OUT * 1.1), key(t + 0.3, BIRD_OUT)]
            opened += [key(t, True), key(t + 0.45, False)]
            closed += [key(t, False), key(t + 0.45, True)]
        # out on the sill, the voice says the hour just called; the bird waits while it speaks
        events.append(event(end + 0.1, "HourVoicePlayer.SayCuckooHour"))
        calls.append(clip("cuckoo_calls_%d" % count, end + 1.6, [
            track("scale", [key(0, [-1, 1])], "DoorLeft"),
            track("scale", [key(0, [-1, 1])], "DoorRight"),
            track("active", [key(0, True)], "Bird"),
            track("scale", scale, "Bird"),
            track("active", closed, "Bird/Closed"),
            track("active", opened, "Bird/Open"),
        ], events))
    closing = clip("cuckoo_close", 0.6, [
        track("scale", [key(0, BIRD_OUT), key(0.25, BIRD_IN)], "Bird"),
        track("active", [key(0, True), key(0.25, False)], "Bird"),
        track("scale", [key(0, [-1, 1]), key(0.2, [-1, 1]), key(0.55, [1, 1])], "DoorLeft"),
        track("scale", [key(0, [-1, 1]), key(0.2, [-1, 1]), key(0.55, [1, 1])], "DoorRight"),
        track("active", [key(0, True)], "Bird/Closed"),
        track("active", [key(0, False)], "Bird/Open"),
    ])
    states = [{"name": "Idle", "clip": idle}, {"name": "Open", "clip": opening}]
    states += [{"name": "Calls%d" % n, "clip": calls[n - 1]} for n in range(1, 13)]
    states += [{"name": "Close", "clip": closing}]
    transitions = [{"from": "Idle", "to": "Open", "conditions": [{"parameter": "Need To Open"}]}]
    # the hour comes on the 24-hour scale; the bird calls it on the dial: 0 and 12 call twelve times
    for hour in range(24):
        count = hour % 12 or 12
        transitions.append({"from": "Open", "to": "Calls%d" % count, "exitTime": 1,
                            "conditions": [{"parameter": "CurrentHour", "equals": hour}]})
    transitions += [{"from": "Calls%d" % n, "to": "Close", "exitTime": 1} for n in range(1, 13)]
    # an hour outside 0..23 never comes; the door closes rather than stand open
    transitions.append({"from": "Open", "to": "Close", "exitTime": 1})
    transitions.append({"from": "Close", "to": "Idle", "exitTime": 1})
    controller("cuckoo",
               [{"name": "Need To Open", "type": "trigger"}, {"name": "CurrentHour", "type": "int", "default": 0}],
               states, transitions, default="Idle")


# ---------------------------------------------------------------- the dial's numbers
# Each number has a plain picture "Plain" and a lit one "Lit" of the same size and centre.
def clock_number():
    def pose(name, lit, scale_keys, length, events=()):
        return clip(name, length, [
            track("active", [key(0, not lit)], "Plain"),
            track("active", [key(0, lit)], "Lit"),
            track("scale", scale_keys),
        ], events)
    off = pose("clock_number_off", False, [key(0, 1.0)], 0.1)
    on = pose("clock_number_on", True, [key(0, 1.0)], 0.1)
    pop = pose("clock_number_pop", True,
               [key(0, 1.0), key(0.12, 1.45), key(0.3, 0.9), key(0.45, 1.12), key(0.6, 1.0)], 0.6,
               # a number reached going forwards also throws out sparkles
               [event(0, "NumberEffects.PlayActivate")])
    controller("clock_number",
               [{"name": "Active", "type": "bool", "default": False},
                {"name": "ActivateWithEffect", "type": "trigger"},
                {"name": "ActivateWithoutEffect", "type": "trigger"}],
               [{"name": "Off", "clip": off}, {"name": "On", "clip": on}, {"name": "Pop", "clip": pop}],
               [
                   # the triggers are always taken at once, so none is left pending for later
                   {"anyState": True, "to": "Pop", "toSelf": True, "conditions": [{"parameter": "ActivateWithEffect"}]},
                   {"anyState": True, "to": "On", "toSelf": True, "conditions": [{"parameter": "ActivateWithoutEffect"}]},
                   {"anyState": True, "to": "Off", "conditions": [{"parameter": "Active", "equals": False}]},
                   {"from": "Off", "to": "On", "conditions": [{"parameter": "Active", "equals": True}]},
                   {"from": "Pop", "to": "On", "exitTime": 1},
               ],
               default="Off")


# ---------------------------------------------------------------- day and night
# One second of the clip is one hour of the day; the hour trigger holds it at the time of day.
# Under the animator's object: the two skies, the stars, the sun and the moon on their arcs,
# two clouds drifting, and the three tints laid over sky and hills. Fades are UIAlpha values.
# The arc is one ellipse for both: the sun rises behind the clock house at 6, stands highest at
# noon and sets on the right at 18; the moon does the same twelve hours later.
SUN_ARC = {"centre": (3.2, -1.6), "radius": (4.6, 5.0)}


def arc_keys(rise_hour):
    cx, cy = SUN_ARC["centre"]
    rx, ry = SUN_ARC["radius"]
    keys = []
    for half in range(49):
        t = half / 2.0
        # the body rises on the left at rise_hour, stands highest six hours later and sets on
        # the right; the rest of the day it travels below the hills, out of sight
        phi = math.pi * (t - rise_hour) / 12.0
        keys.append(key(t, [cx - rx * math.cos(phi), cy + ry * math.sin(phi)]))
    return keys


def fade(points):
    return [key(t, a) for t, a in points]


def day_cycle():
    tracks = [
        track("UIAlpha.Alpha", fade([(0, 0), (4.5, 0), (7, 1), (17.5, 1), (20, 0), (24, 0)]), "SkyDay"),
        track("UIAlpha.Alpha", fade([(0, 1), (4.5, 1), (6.5, 0), (19, 0), (21, 1), (24, 1)]), "Stars"),
        track("UIAlpha.Alpha", fade([(0, 0), (4.5, 0), (6, 1), (8, 0), (24, 0)]), "TintDawn"),
        track("UIAlpha.Alpha", fade([(0, 0), (16.5, 0), (18.5, 1), (20.5, 0), (24, 0)]), "TintDusk"),
        track("UIAlpha.Alpha", fade([(0, 1), (4.5, 1), (6.5, 0), (19, 0), (21, 1), (24, 1)]), "TintNight"),
        track("UIAlpha.Alpha", fade([(0, 0.25), (5, 0.25), (7, 1), (18, 1), (20, 0.25), (24, 0.25)]), "Clouds"),
        track("position", arc_keys(6), "Sun"),
        track("position", arc_keys(18), "Moon"),
        # the moon is drawn over the night tint (and so over the hills): it shows only while it
        # stands above them
        track("UIAlpha.Alpha", fade([(0, 1), (4.5, 1), (5.5, 0), (18.5, 0), (19.5, 1), (24, 1)]), "Moon"),
        track("position", [key(0, [-9.5, 3.1]), key(24, [9.5, 3.1])], "Clouds/Cloud1"),
        track("position", [key(0, [3.0, 2.2]), key(12, [10.5, 2.2]), key(12.001, [-10.5, 2.2]),
                           key(24, [3.0, 2.2])], "Clouds/Cloud2"),
    ]
    day = clip("day_cycle", 24.0, tracks)
    controller("day", [], [{"name": "DayCycle", "clip": day}], [], default="DayCycle")


# ---------------------------------------------------------------- flip cards
# Under each digit's object: "Flap", the half that turns over, with a centred pivot. Its hinge
# edge stays on the card's hinge (y = 0): first an upper half folding down (y = +0.5 * scale),
# after FlipMiddle a lower half unfolding (y = -0.5 * scale).
FLIP = 0.3


def card_flip():
    half = FLIP / 2
    flip = clip("card_flip", FLIP, [
        track("position", [key(0, [0, 0.5]), key(half, [0, 0.01]), key(FLIP, [0, -0.5])], "Flap"),
        track("scale", [key(0, [1, 1]), key(half, [1, 0.02]), key(FLIP, [1, 1])], "Flap"),
    ], [event(0, "StartFlip"), event(half, "FlipMiddle"), event(FLIP, "EndFlip")])
    controller("card_flip", [], [{"name": "Idle"}, {"name": "CardFlip", "clip": flip}],
               [{"from": "CardFlip", "to": "Idle", "exitTime": 1}], default="Idle")


# ---------------------------------------------------------------- pendulum
def pendulum():
    period, amplitude, n = 2.0, 9.0, 16
    keys = [key(period * i / n, amplitude * math.sin(2 * math.pi * i / n)) for i in range(n + 1)]
    swing = clip("pendulum_swing", period, [track("rotation", keys)], loop=True,
                 redraw_rate=IDLE_REDRAW_RATE)
    controller("pendulum", [], [{"name": "Swing", "clip": swing}], [], default="Swing")


# ---------------------------------------------------------------- tutorial
# The animator's object stands on the dial's centre. "Finger" carries the pointing hand (its
# pivot is the fingertip) and the simulated finger (TouchFaker); "Arrow" is the curved arrow.
# The finger comes down on the minute hand at five past, goes once round the dial (the hour
# passes and the cuckoo comes out), lifts, and does it once more; then the overlay fades away.
TUTORIAL_RADIUS = 1.15  # world units from the dial's centre, on the minute hand
TURN = 4.0              # seconds for one turn
START_ANGLE = 30        # degrees clockwise from 12: five past


def finger_at(angle_deg, radius=TUTORIAL_RADIUS):
    a = math.radians(angle_deg)
    return [radius * math.sin(a), radius * math.cos(a)]


def tutorial():
    pos, enabled, hand_alpha, events = [], [key(0, False)], [], []
    t = 0.0
    lifted = TUTORIAL_RADIUS + 0.45
    for loop in range(2):
        # come in from a little off the hand, press, turn once round, lift
        pos.append(key(t, finger_at(START_ANGLE, lifted)))
        hand_alpha += [key(t, 0.0), key(t + 0.4, 1.0)]
        pos.append(key(t + 0.7, finger_at(START_ANGLE)))
        enabled.append(key(t + 0.75, True))
        steps = 48
        for i in range(steps + 1):
            s = smooth(i / steps)
            pos.append(key(t + 0.9 + TURN * i / steps, finger_at(START_ANGLE + 360 * s)))
        t_up = t + 0.9 + TURN + 0.1
        enabled.append(key(t_up, False))
        pos.append(key(t_up + 0.5, finger_at(START_ANGLE, lifted)))
        hand_alpha += [key(t_up + 0.2, 1.0), key(t_up + 0.6, 0.0)]
        # the cuckoo's call for the new hour plays while the hand waits
        t = t_up + 3.2
    end = t
    fade_out = [key(0, 0.0), key(0.5, 1.0), key(end - 0.8, 1.0), key(end - 0.2, 0.0)]
    arrow_pulse = [key(0, 0.0)] + [key(0.5 + 0.8 * i, 1.0 if i % 2 == 0 else 0.55) for i in range(int((end - 1.3) / 0.8))]
    arrow_pulse.append(key(end - 0.2, 0.0))
    play = clip("tutorial", end, [
        track("position", pos, "Finger"),
        track("TouchFaker.Enabled", enabled, "Finger"),
        track("UIAlpha.Alpha", hand_alpha, "Finger"),
        track("UIAlpha.Alpha", arrow_pulse, "Arrow"),
        track("UIAlpha.Alpha", fade_out, "Label"),
    ], [event(end, "Activator.SetInactive")])  # done: the overlay switches itself off
    controller("tutorial", [], [{"name": "Play", "clip": play}], [], default="Play")


# ---------------------------------------------------------------- panels
# A panel's Activator sets "Show" and "Hide" on this animator at the start of its transitions
# (their duration is the Activator's TransitionDuration, 0.3 s, a little longer than these).
def panel():
    hidden = clip("panel_hidden", 0.1, [track("UIAlpha.Alpha", [key(0, 0.0)]), track("scale", [key(0, 0.92)])])
    showing = clip("panel_show", 0.25, [
        track("UIAlpha.Alpha", [key(0, 0.0), key(0.2, 1.0)]),
        track("scale", [key(0, 0.92), key(0.18, 1.02), key(0.25, 1.0)])])
    visible = clip("panel_visible", 0.1, [track("UIAlpha.Alpha", [key(0, 1.0)]), track("scale", [key(0, 1.0)])])
    hiding = clip("panel_hide", 0.2, [
        track("UIAlpha.Alpha", [key(0, 1.0), key(0.2, 0.0)]),
        track("scale", [key(0, 1.0), key(0.2, 0.94)])])
    controller("panel",
               [{"name": "Show", "type": "trigger"}, {"name": "Hide", "type": "trigger"}],
               [{"name": "Hidden", "clip": hidden}, {"name": "Showing", "clip": showing},
                {"name": "Visible", "clip": visible}, {"name": "Hiding", "clip": hiding}],
               [{"anyState": True, "to": "Showing", "toSelf": True, "conditions": [{"parameter": "Show"}]},
                {"anyState": True, "to": "Hiding", "toSelf": True, "conditions": [{"parameter": "Hide"}]},
                {"from": "Showing", "to": "Visible", "exitTime": 1},
                {"from": "Hiding", "to": "Hidden", "exitTime": 1}],
               default="Hidden")


# ---------------------------------------------------------------- small loops
def loops():
    # a picture that floats gently ("Picture" under the animator's object)
    bob = clip("bob", 2.4, [
        track("position", [key(0, [0, 0]), key(0.6, [0, 0.1]), key(1.2, [0, 0]), key(1.8, [0, -0.1]),
                           key(2.4, [0, 0])], "Picture"),
        track("rotation", [key(0, 0), key(0.6, 1.5), key(1.8, -1.5), key(2.4, 0)], "Picture")], loop=True,
               redraw_rate=IDLE_REDRAW_RATE)
    controller("bob", [], [{"name": "Bob", "clip": bob}], [], default="Bob")
    # a button that swells once a beat to invite a tap ("Picture" under the button), in step
    # with the welcome bird
    breathe = clip("breathe", IDLE_BEAT, [
        track("scale", [key(0, 1.0), key(IDLE_MOVE / 2, 1.045), key(IDLE_MOVE, 1.0), key(IDLE_BEAT, 1.0)],
              "Picture")], loop=True, redraw_rate=IDLE_REDRAW_RATE)
    controller("breathe", [], [{"name": "Breathe", "clip": breathe}], [], default="Breathe")
    # a character answers a tap: "Picture" hops, wiggles and swells for a moment
    wiggle = clip("wiggle", 0.6, [
        track("rotation", [key(0, 0), key(0.1, 10), key(0.2, -9), key(0.3, 7), key(0.42, -4), key(0.6, 0)], "Picture"),
        track("scale", [key(0, 1.0), key(0.15, 1.15), key(0.35, 0.95), key(0.6, 1.0)], "Picture"),
        track("position", [key(0, [0, 0]), key(0.15, [0, 0.18]), key(0.35, [0, 0]), key(0.6, [0, 0])], "Picture")])
    rest = clip("wiggle_rest", 1.0, [track("rotation", [key(0, 0), key(1.0, 0)], "Picture")], loop=True)
    controller("wiggle", [{"name": "Tap", "type": "trigger"}],
               [{"name": "Rest", "clip": rest}, {"name": "Wiggle", "clip": wiggle}],
               [{"anyState": True, "to": "Wiggle", "toSelf": True, "conditions": [{"parameter": "Tap"}]},
                {"from": "Wiggle", "to": "Rest", "exitTime": 1}], default="Rest")
    # the loading scene: three dots hopping in turn
    dots = []
    for i in range(3):
        t0 = 0.15 * i
        dots.append(track("position", [key(0, [0.5 * (i - 1), 0]), key(t0, [0.5 * (i - 1), 0]),
                                       key(t0 + 0.15, [0.5 * (i - 1), 0.22]), key(t0 + 0.3, [0.5 * (i - 1), 0]),
                                       key(0.9, [0.5 * (i - 1), 0])], "Dots/Dot%d" % (i + 1)))
    loading = clip("loading", 0.9, dots, loop=True)
    controller("loading", [], [{"name": "Loading", "clip": loading}], [], default="Loading")


# ---------------------------------------------------------------- the station
# A timetable row (ArrivalNotifier, DepartureNotifier). Under the animator's object, "Body"
# holds the row: "Glow" (the lit plate of the asked row), "Flash" (a red plate for a wrong
# time), "Cross" and "Tick". The game waits for "timetableitem_idle_active" before it shows a
# wrong time again, so that repeated pulls during the shake stay silent.
ROW_IDLE = "timetableitem_idle_active"


def row_pose(glow, tick=False, cross=False, flash=0.0):
    return [track("UIAlpha.Alpha", [key(0, glow)], "Body/Glow"),
            track("UIAlpha.Alpha", [key(0, flash)], "Body/Flash"),
            track("active", [key(0, tick)], "Body/Tick"),
            track("active", [key(0, cross)], "Body/Cross"),
            track("position", [key(0, [0, 0])], "Body")]


def timetable_row():
    inactive = clip("timetableitem_idle_inactive", 0.1, row_pose(0.0))
    done = clip("timetableitem_done", 0.1, row_pose(0.0, tick=True) + [track("scale", [key(0, 1.0)], "Body/Tick")])
    # the row that asks glows up and down, then holds for as long again: a blink that calls the
    # eye, and a screen that stands still half of the time
    active = clip("timetableitem_idle_active", 3.2, [
        track("UIAlpha.Alpha", [key(0, 0.55), key(0.8, 1.0), key(1.6, 0.55), key(3.2, 0.55)], "Body/Glow"),
        track("UIAlpha.Alpha", [key(0, 0.0)], "Body/Flash"),
        track("active", [key(0, False)], "Body/Tick"),
        track("active", [key(0, False)], "Body/Cross"),
        track("position", [key(0, [0, 0])], "Body")], loop=True, redraw_rate=IDLE_REDRAW_RATE)
    shake = [0, -0.14, 0.14, -0.12, 0.12, -0.08, 0.08, -0.04, 0]
    incorrect = clip("timetableitem_incorrect", 0.9, [
        track("position", [key(0.08 * i, [x, 0]) for i, x in enumerate(shake)], "Body"),
        track("UIAlpha.Alpha", [key(0, 0.9), key(0.3, 0.7), key(0.9, 0.0)], "Body/Flash"),
        track("UIAlpha.Alpha", [key(0, 1.0)], "Body/Glow"),
        track("active", [key(0, True), key(0.85, False)], "Body/Cross"),
        track("scale", [key(0, 0.4), key(0.15, 1.25), key(0.3, 1.0)], "Body/Cross"),
        track("active", [key(0, False)], "Body/Tick")])
    correct = clip("timetableitem_correct", 1.2, [
        track("active", [key(0, True)], "Body/Tick"),
        track("scale", [key(0, 0.2), key(0.25, 1.35), key(0.45, 0.95), key(0.6, 1.0)], "Body/Tick"),
        track("UIAlpha.Alpha", [key(0, 1.0), key(1.2, 0.0)], "Body/Glow"),
        track("UIAlpha.Alpha", [key(0, 0.0)], "Body/Flash"),
        track("active", [key(0, False)], "Body/Cross"),
        track("position", [key(0, [0, 0])], "Body")])
    controller("timetable_row",
               [{"name": "ShowCorrect", "type": "trigger"}, {"name": "ShowIncorrect", "type": "trigger"},
                {"name": "Active", "type": "bool", "default": False}],
               [{"name": "timetableitem_idle_inactive", "clip": inactive},
                {"name": ROW_IDLE, "clip": active},
                {"name": "timetableitem_incorrect", "clip": incorrect},
                {"name": "timetableitem_correct", "clip": correct},
                {"name": "timetableitem_done", "clip": done}],
               [{"anyState": True, "to": "timetableitem_correct", "conditions": [{"parameter": "ShowCorrect"}]},
                {"from": ROW_IDLE, "to": "timetableitem_incorrect", "conditions": [{"parameter": "ShowIncorrect"}]},
                {"from": ROW_IDLE, "to": "timetableitem_idle_inactive",
                 "conditions": [{"parameter": "Active", "equals": False}]},
                {"from": "timetableitem_idle_inactive", "to": ROW_IDLE,
                 "conditions": [{"parameter": "Active", "equals": True}]},
                {"from": "timetableitem_done", "to": ROW_IDLE, "conditions": [{"parameter": "Active", "equals": True}]},
                {"from": "timetableitem_incorrect", "to": ROW_IDLE, "exitTime": 1},
                {"from": "timetableitem_correct", "to": "timetableitem_done", "exitTime": 1}],
               default="timetableitem_idle_inactive")


BELL_HINT = (-6.95, -2.55)  # under the bell's handle, in the timetable's space


# The game's flow (GameFlow) on the timetable's object: "Board" pops when a new time is asked,
# and at the end "Victory" (the ribbon) and "BellHint" (a hand pointing at the bell) show; the
# hand goes once the last train is called ("TrainCalled").
def game_flow():
    playing = clip("station_playing", 0.1, [
        track("active", [key(0, False)], "Victory"), track("active", [key(0, False)], "BellHint"),
        track("scale", [key(0, 1.0)], "Board")])
    new_train = clip("station_new_train", 0.6, [
        track("scale", [key(0, 1.0), key(0.2, 1.07), key(0.4, 0.98), key(0.6, 1.0)], "Board")])
    def victory_clip(name, hint):
        return clip(name, 2.0, [
            track("active", [key(0, True)], "Victory"),
            track("active", [key(0, hint)], "BellHint"),
            track("scale", [key(0, 1.0), key(1.0, 1.08), key(2.0, 1.0)], "Victory"),
            track("rotation", [key(0, -3), key(1.0, 3), key(2.0, -3)], "Victory"),
            # "Victory!" stands where the arrival time stood, smaller so that long words fit the row
            track("scale", [key(0, 0.72)], "Board/Arrival/Body/Time"),
            track("position", [key(0.5 * i, [BELL_HINT[0], BELL_HINT[1] - (0.22 if i % 2 else 0)]) for i in range(5)],
                  "BellHint")], loop=True)
    victory = victory_clip("station_victory", True)
    # once the last train is called the hand that points at the rope has done its work
    victory_train = victory_clip("station_victory_train", False)
    controller("station_flow",
               [{"name": "NewTrain", "type": "trigger"}, {"name": "EndGame", "type": "bool", "default": False},
                {"name": "TrainCalled", "type": "bool", "default": False}],
               [{"name": "Playing", "clip": playing}, {"name": "NewTrain", "clip": new_train},
                {"name": "Victory", "clip": victory}, {"name": "VictoryTrain", "clip": victory_train}],
               [{"anyState": True, "to": "Victory", "conditions": [{"parameter": "EndGame", "equals": True},
                                                                   {"parameter": "TrainCalled", "equals": False}]},
                {"from": "Victory", "to": "VictoryTrain", "conditions": [{"parameter": "TrainCalled", "equals": True}]},
                {"from": "Playing", "to": "NewTrain", "conditions": [{"parameter": "NewTrain"}]},
                {"from": "NewTrain", "to": "Playing", "exitTime": 1}],
               default="Playing")


# The star block (StarBlock with its StarBlockHelper). Under the animator's object: "Sign" (the
# level), the empty places "Place1".."Place3" and the stars "Star1".."Star3" that fill them.
# A new star flies in from where the trains leave, lands in its place (OnStarLanded); the third
# star's landing asks for "NewLevel": the stars gather into the sign, which pops as the level
# rises (OnLevelUp), and the next timetable follows (OnLevelUpDone). "Sparkle" is the particle
# system of the block's ParticleBurster.
STAR_PLACES = [(-0.05, 0.0), (1.15, 0.0), (2.35, 0.0)]
STAR_FROM = (-10.0, -5.65)  # the trains' exit at the left edge, in the block's space
SIGN_AT = (-1.75, 0.0)


def star_pose(filled):
    tracks = []
    for i in range(3):
        name = "Star%d" % (i + 1)
        tracks.append(track("active", [key(0, i < filled)], name))
        tracks.append(track("position", [key(0, list(STAR_PLACES[i]))], name))
        tracks.append(track("scale", [key(0, 1.0)], name))
    tracks.append(track("scale", [key(0, 1.0)], "Sign"))
    return tracks


def star_flight(n):
    name = "Star%d" % n
    tx, ty = STAR_PLACES[n - 1]
    fx, fy = STAR_FROM
    pos = []
    steps = 10
    for i in range(steps + 1):
        u = smooth(i / steps)
        # an arc up over the platform
        x = fx + (tx - fx) * u
        y = fy + (ty - fy) * u + 2.2 * math.sin(math.pi * u)
        pos.append(key(0.9 * i / steps, [x, y]))
    tracks = star_pose(n - 1)
    tracks += [track("active", [key(0, True)], name), track("position", pos, name),
               track("scale", [key(0, 0.5), key(0.8, 0.9), key(0.95, 1.45), key(1.15, 1.0)], name),
               track("rotation", [key(0, -180), key(0.9, 0)], name)]
    # the sparkle stands at the place the star lands in and bursts as it lands
    tracks.append(track("position", [key(0, [tx, ty])], "Sparkle"))
    return clip("stars_add_%d" % n, 1.2, tracks, [event(0.9, "OnStarLanded"), event(0.9, "ParticleBurster.Burst")])


def star_block():
    holds = [clip("stars_%d" % n, 0.1, star_pose(n)) for n in range(4)]
    adds = [star_flight(n) for n in (1, 2, 3)]
    sx, sy = SIGN_AT
    gather = []
    for i in range(3):
        name = "Star%d" % (i + 1)
        px, py = STAR_PLACES[i]
        gather += [track("position", [key(0, [px, py]), key(0.2, [px, py + 0.3]), key(0.9, [sx, sy])], name),
                   track("scale", [key(0, 1.0), key(0.2, 1.3), key(0.9, 0.3)], name),
                   track("rotation", [key(0, 0), key(0.9, 360)], name),
                   track("active", [key(0, True), key(0.9, False)], name)]
    gather.append(track("scale", [key(0, 1.0), key(0.9, 1.0), key(1.15, 1.5), key(1.45, 0.9), key(1.7, 1.0)], "Sign"))
    group = clip("stars_group", 2.2, gather,
                 [event(0, "OnStarBeginGrouping"), event(0.9, "OnLevelUp"), event(2.0, "OnLevelUpDone")])
    states = [{"name": "Stars%d" % n, "clip": holds[n]} for n in range(4)]
    states += [{"name": "AddStar%d" % n, "clip": adds[n - 1]} for n in (1, 2, 3)]
    states.append({"name": "Grouping", "clip": group})
    transitions = []
    for n in (1, 2, 3):
        transitions.append({"from": "Stars%d" % (n - 1), "to": "AddStar%d" % n, "conditions": [{"parameter": "AddStar"}]})
        transitions.append({"from": "AddStar%d" % n, "to": "Stars%d" % n, "exitTime": 1})
    transitions.append({"from": "Stars3", "to": "Grouping", "conditions": [{"parameter": "NewLevel"}]})
    # after the last level the stars come back gold and stay
    transitions.append({"from": "Grouping", "to": "Stars3", "exitTime": 1,
                        "conditions": [{"parameter": "Won", "equals": True}]})
    transitions.append({"from": "Grouping", "to": "Stars0", "exitTime": 1})
    controller("star_block", [{"name": "AddStar", "type": "trigger"}, {"name": "NewLevel", "type": "trigger"},
                              {"name": "Won", "type": "bool", "default": False}],
               states, transitions, default="Stars0")


def station():
    timetable_row()
    game_flow()
    star_block()


# ---------------------------------------------------------------- the toys of the cuckoo clock
# Each toy's animator sits on its physics body's object and moves only the picture under it
# ("Art"), so that the body's shape never changes; "Tap" comes from the physics touch drag.
CAR_TORQUE = 0.04   # N m on each wheel while the car drives; negative turns clockwise: to the right
BALL_ART = 0.9      # the scale of the toys' pictures in GameCuckoo: a scale track sets it outright
CAR_ART = 0.65


def scaled(keys, factor):
    return [key(k["time"], [v * factor for v in k["value"]]) for k in keys]


def toy_tap(name, sound, keys_tracks, length):
    tap = clip("toy_%s_tap" % name, length, keys_tracks, [event(0, "SoundAnimationEvents.PlaySound", sound)])
    # at rest the picture holds the tap's first pose, so that a tap cut short leaves nothing askew
    rest = clip("toy_%s_idle" % name, 1, [dict(t, keys=[t["keys"][0]]) for t in keys_tracks], loop=True)
    controller("toy_" + name,
               [{"name": "Tap", "type": "trigger"}],
               [{"name": "Idle", "clip": rest}, {"name": "Tap", "clip": tap}],
               [{"anyState": True, "to": "Tap", "toSelf": True, "conditions": [{"parameter": "Tap"}]},
                {"from": "Tap", "to": "Idle", "exitTime": 1}],
               default="Idle")


def toys():
    # the ball squashes and springs back (its picture's own scale is BALL_ART)
    toy_tap("ball", "Boing", [
        track("scale", scaled([key(0, [1, 1]), key(0.08, [1.25, 0.8]), key(0.2, [0.86, 1.16]),
                               key(0.34, [1.06, 0.95]), key(0.5, [1, 1])], BALL_ART), "Art"),
    ], 0.5)
    # the car hops on its wheels
    toy_tap("car", "Honk", [
        track("position", [key(0, [0, 0]), key(0.12, [0, 0.14]), key(0.26, [0, 0]), key(0.36, [0, 0.05]),
                           key(0.46, [0, 0])], "Art"),
        track("scale", scaled([key(0, [1, 1]), key(0.06, [1.08, 0.92]), key(0.2, [0.96, 1.05]), key(0.46, [1, 1])],
                              CAR_ART), "Art"),
    ], 0.46)
    # the bell wiggles as it rings
    toy_tap("bell", "Ding", [
        track("rotation", [key(0, 0), key(0.1, 14), key(0.25, -11), key(0.4, 7), key(0.55, -3), key(0.7, 0)], "Art"),
    ], 0.7)
    # the car drives off to the right, rests, drives back to the left and rests again
    t = CAR_TORQUE
    torque = [key(0, 0), key(1, -t), key(5, -t), key(6, 0), key(8, 0), key(9, t), key(13, t), key(14, 0), key(16, 0)]
    drive = clip("car_drive", 16, [track("AnimatedTorque.Torque", torque, "WheelBack"),
                                   track("AnimatedTorque.Torque", torque, "WheelFront")], loop=True)
    controller("car_drive", [], [{"name": "Drive", "clip": drive}], [], default="Drive")


def main():
    welcome_cuckoo()
    cuckoo()
    clock_number()
    day_cycle()
    card_flip()
    pendulum()
    tutorial()
    panel()
    loops()
    station()
    toys()
    print("wrote %d files into %s" % (len(WRITTEN), ROOT))


if __name__ == "__main__":
    main()
