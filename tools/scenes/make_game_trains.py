#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes assets/scenes/GameTrains.scene.json, the station game, except its rails.

The station is a side view in the 16 x 9 design area: the building with the clock in its tower
on the left, the bell on the hall's wall, the timetable board on the right, the level sign and
the three star places at the top, and the platform with the track in front. Trains come in from
the right, stop along the platform and leave to the left. The eight train descriptions (one per
level) and their car templates live in the scene's inactive "Templates".

After this script, lay the rails into the scene (it keeps everything else):
    python3 tools/scenes/make_game_trains.py
    build/dev/tools/rail-bake tools/rail_layouts/station.layout.json -o assets/scenes/GameTrains.scene.json -q
"""
import json
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..'))
OUT = os.path.join(ROOT, 'assets', 'scenes', 'GameTrains.scene.json')

INK = '#3B2A25'
CREAM = '#FFF4DA'

# The track: the rail's top (where the wheels stand), the car length along it, the stops.
RAIL_Y = -3.06
CAR = 2.0                 # rail units a car takes, couplers included
PLATFORM_MIDDLE = 0.3     # where a standing train is centred
LONGEST = 7               # cars of the longest train
SPAWN = [12.0, RAIL_Y, 0]  # right of the widest screen: the train is laid out from here to the right


def sprite(path, order, size=None, pivot=None, material=None, run_on=False):
    c = {'type': 'SpriteRenderer', 'Sprite': path}
    if run_on:
        c['RunOn'] = True  # a backdrop: runs on to the edges of a screen of any shape
    if size:
        c['Size'] = size
    if pivot:
        c['Pivot'] = pivot
    if material:
        c['Material'] = material
    c['SortingOrder'] = order
    return c


def obj(name, components=None, children=None, position=None, scale=None, rotation=None, active=None, layer=None):
    o = {'name': name}
    if active is not None:
        o['active'] = active
    if position is not None:
        o['position'] = position
    if rotation is not None:
        o['rotation'] = rotation
    if scale is not None:
        o['scale'] = scale
    if layer is not None:
        o['layer'] = layer
    if components:
        o['components'] = components
    if children:
        o['children'] = children
    return o


def label(name, key=None, text=None, size=0.4, color=INK, order=30, position=None, align=None):
    c = {'type': 'UILabel'}
    if key:
        c['Key'] = key
    if text is not None:
        c['Text'] = text
    c['FontSize'] = size
    c['Color'] = color
    if align:
        c['Alignment'] = align
    c['SortingOrder'] = order
    return obj(name, [c], position=position)


# ---------------------------------------------------------------- sounds
SOUNDS = [
    ('HourClick', 'hour_click', 1), ('MinuteClick', 'minute_click', 0.8), ('Click', 'button_click', 1),
    ('Bell', 'station_bell', 1), ('AnswerIncorrect', 'wrong_answer', 1), ('EngineArrive', 'engine_arrive', 0.9),
    ('EngineDepart', 'engine_depart', 0.9), ('NewStar', 'star_sparkle', 1), ('StarLanding', 'star_landing', 1),
    ('StarGrouping', 'star_grouping', 1), ('NewLevel', 'new_level', 1), ('Chuff', 'engine_chuff', 0.6),
    ('Brake', 'brake_squeal', 0.7), ('Whistle', 'train_whistle', 0.8), ('Horn', 'train_horn', 0.8),
    ('Applause', 'applause', 0.7), ('Fanfare', 'victory_fanfare', 1),
]


def sounds():
    kids = []
    for name, clip, volume in SOUNDS:
        c = {'type': 'AudioSource', 'Clip': 'sounds/%s.ogg' % clip}
        if volume != 1:
            c['Volume'] = volume
        kids.append(obj(name, [c]))
    return obj('Sounds', [{'type': 'SoundPlayer', 'Root': '@Sounds'}, {'type': 'VolumeGroup', 'Setting': 'EffectsVolume'}],
               kids)


# ---------------------------------------------------------------- scenery
def scenery():
    return obj('Scenery', children=[
        obj('Sky', [sprite('art/daynight/sky_day.svg', -100, run_on=True)], scale=[1.01, 1.01]),
        obj('Cloud1', [sprite('art/daynight/cloud_1.svg', -96)], position=[-1.0, 3.3], scale=0.7),
        obj('Cloud2', [sprite('art/daynight/cloud_2.svg', -96)], position=[7.2, 4.1], scale=0.7),
        obj('Hills', [sprite('art/daynight/hills.svg', -90, pivot=[0.5, 0], run_on=True)], position=[0, -3.1],
            scale=[1.01, 1]),
        obj('Building', [sprite('art/station/building.svg', -60, pivot=[0.5, 0])], position=[-2.4, -2.2]),
        obj('Ground', [sprite('art/station/ground.svg', -50, pivot=[0.5, 1], run_on=True)], position=[0, -2.05]),
    ])


# ---------------------------------------------------------------- the clock
NUMBER_POS = {1: (0.9, 1.559), 2: (1.559, 0.9), 3: (1.8, 0), 4: (1.559, -0.9), 5: (0.9, -1.559), 6: (0, -1.8),
              7: (-0.9, -1.559), 8: (-1.559, -0.9), 9: (-1.8, 0), 10: (-1.559, 0.9), 11: (-0.9, 1.559), 12: (0, 1.8)}


GLOW_PAD = 34  # tools/art/make_art.py: the glow's canvas is this much wider each way than its hand


def hand_glow(which, order, height, pivot_y):
    # turns with its hand about the same pivot; the help shows it
    pivot = (height - pivot_y + GLOW_PAD) / float(height + 2 * GLOW_PAD)
    return obj('Glow', [sprite('art/clock/hand_%s_glow.svg' % which, order, pivot=[0.5, round(pivot, 4)]),
                        {'type': 'UIAlpha', 'Alpha': 0}], active=False)


def minute_numbers():
    # the minutes round the outside of the rim, shown by the help for the long hand's number
    kids = []
    for k in range(12):
        x, y = NUMBER_POS[k if k else 12]
        kids.append(obj('Minute%d' % (5 * k), [], [
            obj('Ring', [sprite('art/clock/number_halo.svg', 29)], scale=0.85),
            obj('Text', [{'type': 'TextRenderer', 'Text': str(5 * k), 'FontSize': 0.52, 'Color': '#2A5DA8',
                          'SortingOrder': 30}]),
        ], position=[round(x * 3.6 / 1.8, 3), round(y * 3.6 / 1.8, 3)]))
    return obj('MinuteNumbers', children=kids, active=False)


def clock():
    numbers = []
    for n in range(1, 13):
        # a number reached going forwards throws out sparkles as it pops, as on the cuckoo clock
        numbers.append(obj('Number%d' % n, [{'type': 'Animator', 'Controller': 'anim/clock_number.controller.json'},
                                            {'type': 'NumberEffects', 'ActivationEffect': '@./Sparkle'}], [
            obj('Sparkle', [{'type': 'ParticleSystem', 'Rate': 100, 'Duration': 0.25, 'Lifetime': 0.8, 'Speed': 2.2,
                             'Spread': 360, 'Gravity': [0, -1.5], 'StartSize': 0.3, 'EndSize': 0.1,
                             'StartColor': [1, 0.7, 0.15, 1], 'EndColor': [1, 0.45, 0.1, 0],
                             'Sprite': 'art/daynight/star_dot.svg', 'SortingOrder': 23}]),
            obj('Plain', [sprite('art/clock/number_%d.svg' % n, 22)]),
            obj('Lit', [sprite('art/clock/number_%d_lit.svg' % n, 23)], active=False),
            # lit when the help shows the two numbers the short hand lies between
            obj('Halo', [sprite('art/clock/number_halo.svg', 21)], active=False),
        ], position=list(NUMBER_POS[n])))
    refs = ['@Clock/Numbers/Number%d' % n for n in [12] + list(range(1, 12))]
    return obj('Clock', children=[
        obj('Dial', [sprite('art/clock/dial.svg', 20), {'type': 'CircleCollider2D', 'Radius': 3.0},
                     {'type': 'TapArea', 'OnTapped': [{'Target': '@Clock/Voice', 'Method': 'SayShownTimeOnTap'}]}]),
        obj('Numbers', children=numbers),
        # the half of the face the long hand belongs in, shaded by the help for quarter past and to
        obj('HalfShade', [sprite('art/clock/dial_half_shade.svg', 21)], active=False),
        obj('HourHand', [sprite('art/clock/hand_hour.svg', 24, pivot=[0.5, 0.2]),
                         {'type': 'HourTrigger', 'HourNumbers': refs, 'SoundPlayer': '@Sounds'}],
            [hand_glow('hour', 23, 250, 200)]),
        obj('MinuteHand', [sprite('art/clock/hand_minute.svg', 25, pivot=[0.5, 0.152]),
                           {'type': 'ClockHandConnector', 'HourHand': '@Clock/HourHand', 'ProximityAngle': 6,
                            'ProximityTime': 0.6},
                           # a finger anywhere on the dial takes the nearer hand, as on the cuckoo clock
                           {'type': 'AngleSetter', 'Rotatee': '@Clock/MinuteHand', 'AngleOffset': 90,
                            'HourHand': '@Clock/HourHand', 'HourHandReach': 1.0, 'TapsLeaveTheHands': True,
                            'SettleTime': 0.15},
                           {'type': 'CircleCollider2D', 'Radius': 3.1}], [hand_glow('minute', 24, 330, 280)],
            layer=8,
            rotation=-0.5),  # just past 12: the clock starts at one o'clock, not in the wait for the hour
        obj('Cap', [sprite('art/clock/centre_cap.svg', 26)]),
        # the help after a wrong answer: dashed ghost hands at the asked time, over the child's own
        obj('Ghost', [{'type': 'UIAlpha', 'Alpha': 0}], [
            obj('HourHand', [sprite('art/clock/hand_hour_ghost.svg', 27, pivot=[0.5, 0.2])]),
            obj('MinuteHand', [sprite('art/clock/hand_minute_ghost.svg', 28, pivot=[0.5, 0.152])]),
        ], active=False),
        obj('RimMark', children=[obj('Dot', [sprite('art/clock/rim_mark.svg', 29)], position=[0, 2.72])],
            active=False),
        # halos behind the hour number (or the two numbers) where the hour hand belongs
        obj('HourMark', children=[obj('Halo', [sprite('art/clock/hour_mark.svg', 21)], position=[0, 1.8])],
            active=False),
        obj('NextHourMark', children=[obj('Halo', [sprite('art/clock/hour_mark.svg', 21)], position=[0, 1.8])],
            active=False),
        obj('Hints', [{'type': 'HintHands', 'Ghost': '@Clock/Ghost', 'GhostHourHand': '@Clock/Ghost/HourHand',
                       'GhostMinuteHand': '@Clock/Ghost/MinuteHand', 'HourHand': '@Clock/HourHand',
                       'MinuteHand': '@Clock/MinuteHand', 'RimMark': '@Clock/RimMark',
                       'HourMark': '@Clock/HourMark', 'NextHourMark': '@Clock/NextHourMark', 'GhostAlpha': 0.95}]),
        minute_numbers(),
        # the help that names a mistake in reading the clock
        obj('MistakeHelp', [{'type': 'MistakeHints', 'HourGlow': '@Clock/HourHand/Glow',
                             'MinuteGlow': '@Clock/MinuteHand/Glow',
                             'NumberHalos': ['@Clock/Numbers/Number%d/Halo' % n for n in range(1, 13)],
                             'MinuteNumbers': '@Clock/MinuteNumbers', 'HalfShade': '@Clock/HalfShade',
                             'Voice': '@Clock/Voice'}]),
        # a read round turns the hands and holds them against fingers
        obj('Hold', [{'type': 'ClockHold', 'Clock': '@Clock/MinuteHand', 'Setter': '@Clock/MinuteHand',
                      'Voice': '@Clock/Voice'}]),
        obj('Voice', [{'type': 'HourVoicePlayer', 'HourTrigger': '@Clock/HourHand', 'VoiceRoot': '@Voices',
                       'SoundPlayer': '@Sounds'},
                      {'type': 'TimeVoicePlayer', 'VoiceRoot': '@Voices', 'SoundPlayer': '@Sounds',
                       'Caption': '@SpokenTime', 'Clock': '@Clock/MinuteHand', 'HourTrigger': '@Clock/HourHand'}]),
    ], position=[-4.7, 0.9], scale=0.5)


# ---------------------------------------------------------------- the bell
# The bell hangs from its bracket on a hinge; its lever holds the rope, whose tassel a finger
# pulls (or the bell itself is pushed). Turned far enough against the bracket, it rings.
BELL_AT = [-2.2, 1.0]
LEVER = [0.55, -0.12]


def bell():
    handle_at = [BELL_AT[0] + LEVER[0], BELL_AT[1] + LEVER[1] - 1.15]
    return [
        obj('BellBracket', [sprite('art/station/bell_bracket.svg', 27, size=[1.28, 0.8], pivot=[0.875, 0.8])],
            position=BELL_AT),
        obj('Bell', [
            sprite('art/toys/bell.svg', 28, size=[1.1, 1.257], pivot=[0.5, 0.9]),
            {'type': 'Rigidbody2D', 'BodyType': 'Dynamic', 'Mass': 2, 'AngularDamping': 1.5},
            {'type': 'BoxCollider2D', 'Size': [1.1, 1.1], 'Offset': [0, -0.62]},
            {'type': 'HingeJoint2D', 'Anchor': [0, 0], 'UseLimits': True, 'LowerAngle': -65, 'UpperAngle': 65},
            {'type': 'RelativeAngleTrigger', 'ObjectB': '@BellBracket', 'TriggerAngle': 24, 'RelaxAngle': 9},
        ], [
            obj('Lever', [{'type': 'LineRenderer', 'UseWorldSpace': False, 'Points': [[0, 0, 0], LEVER + [0]],
                           'Width': 0.11, 'Color': '#4A4A5A', 'SortingOrder': 29}]),
            obj('RopeTop', position=LEVER),
        ], position=BELL_AT),
        obj('BellHandle', [
            sprite('art/station/bell_handle.svg', 29, size=[0.6, 1.0], pivot=[0.5, 0.96]),
            {'type': 'Rigidbody2D', 'BodyType': 'Dynamic', 'Mass': 0.25, 'LinearDamping': 0.8, 'AngularDamping': 2},
            {'type': 'CircleCollider2D', 'Radius': 0.45, 'Offset': [0, -0.45]},
            {'type': 'DistanceJoint2D', 'ConnectedBody': '@Bell', 'Anchor': [0, 0], 'ConnectedAnchor': LEVER,
             'AutoConfigureConnectedAnchor': False, 'MaxDistanceOnly': True},
        ], position=handle_at),
        obj('BellRope', [
            {'type': 'LineRenderer', 'Points': [[0, 0, 0], [0, 0, 0]], 'Width': 0.07, 'Color': '#B98E52',
             'SortingOrder': 28},
            {'type': 'LinePositionSetter', 'Transforms': ['@Bell/RopeTop', '@BellHandle'], 'FirstIndex': 0},
        ]),
    ]


# ---------------------------------------------------------------- the timetable
def row(name, title_key, icon, y):
    # a tap on the row says its time
    return obj(name, [{'type': 'Animator', 'Controller': 'anim/timetable_row.controller.json'},
                      {'type': 'BoxCollider2D', 'Size': [4.2, 1.0]},
                      {'type': 'TapArea', 'OnTapped': [{'Target': '@Screen', 'Method': 'Say%sTime' % name}]}], [
        obj('Body', children=[
            obj('Plate', [sprite('art/station/row_plate.svg', 31)]),
            obj('Glow', [sprite('art/station/row_glow.svg', 32, material='materials/station_sweep.material.json'),
                         {'type': 'UIAlpha', 'Alpha': 0}]),
            obj('Flash', [sprite('art/station/row_flash.svg', 33), {'type': 'UIAlpha', 'Alpha': 0}]),
            obj('Icon', [sprite('art/station/%s.svg' % icon, 34)], position=[-1.5, 0], scale=0.85),
            label('Title', key=title_key, size=0.27, color='#7A5A44', order=35, position=[0.25, 0.27]),
            label('Time', text='12:00', size=0.56, order=35, position=[0.25, -0.1]),
            obj('Tick', [sprite('art/station/tick.svg', 36)], position=[1.62, 0], scale=0.7, active=False),
            obj('Cross', [sprite('art/station/cross.svg', 36)], position=[1.62, 0], scale=0.7, active=False),
        ]),
    ], position=[0, y])


CARD = [1.5, 1.2]


def card(k, x):
    # a read round's answer: a time beside a small train; a tap says it and answers
    def fitted(art, order, material=None):
        return [sprite(art, order, size=CARD, material=material)]
    return obj('Card%d' % (k + 1), [
        {'type': 'Animator', 'Controller': 'anim/timetable_row.controller.json'},
        {'type': 'BoxCollider2D', 'Size': CARD},
        {'type': 'TapArea', 'OnTapped': [{'Target': '@Screen', 'Method': 'TapCard', 'Argument': k}]}], [
        obj('Body', children=[
            obj('Plate', fitted('art/station/row_plate.svg', 41)),
            obj('Glow', fitted('art/station/row_glow.svg', 42, 'materials/station_sweep.material.json') +
                [{'type': 'UIAlpha', 'Alpha': 0}]),
            obj('Flash', fitted('art/station/row_flash.svg', 43) + [{'type': 'UIAlpha', 'Alpha': 0}]),
            obj('Icon', [sprite('art/station/icon_arrive.svg', 44)], position=[0, 0.25], scale=0.5),
            label('Time', text='12:00', size=0.42, order=45, position=[0, -0.3]),
            # the row's clips scale these: the pictures inside keep the card's size
            obj('Tick', children=[obj('Picture', [sprite('art/station/tick.svg', 46)], scale=0.4)],
                position=[0.5, 0.22], active=False),
            obj('Cross', children=[obj('Picture', [sprite('art/station/cross.svg', 46)], scale=0.4)],
                position=[0.5, 0.22], active=False),
        ]),
    ], position=[x, 0])


def cards():
    return obj('Cards', children=[card(k, x) for k, x in enumerate((-1.6, 0, 1.6))],
               position=[0, -2.75], active=False)


def timetable():
    return obj('Timetable', [{'type': 'Animator', 'Controller': 'anim/station_flow.controller.json'},
                             {'type': 'HighlightAnimator', 'Speed': 1.2, 'Delay': 2.5, 'RedrawRate': 30}], [
        obj('Board', children=[
            obj('Picture', [sprite('art/station/timetable.svg', 30, pivot=[0.5, 1])], position=[0, 1.65]),
            label('Title', key='Timetable', size=0.36, color=CREAM, order=31, position=[0, 1.08]),
            row('Arrival', 'Arrival', 'icon_arrive', 0.3),
            row('Departure', 'Departure', 'icon_depart', -0.85),
        ]),
        cards(),
        obj('Victory', children=[obj('Picture', [sprite('art/station/victory.svg', 45)], scale=0.5)],
            position=[-4.9, 0.8], active=False),
        obj('BellHint', [sprite('art/tutorial/hand.svg', 46, pivot=[0.427, 0.954])],
            position=[-6.95, -2.55], scale=0.45, active=False),
    ], position=[5.3, 1.45])


# ---------------------------------------------------------------- stars and level
STAR_PLACES = [(-0.05, 0.0), (1.15, 0.0), (2.35, 0.0)]


def star_block():
    kids = [obj('Sign', children=[
        obj('Plate', [sprite('art/ui/panel_small.svg', 40, material='materials/station_sweep.material.json')],
            scale=0.64),
        label('Title', key='Level', size=0.3, order=41, position=[-0.28, 0.03]),
        label('Number', text='1', size=0.5, color='#C0392B', order=41, position=[0.55, 0.02]),
    ], position=[-1.75, 0])]
    for i, (x, y) in enumerate(STAR_PLACES):
        kids.append(obj('Place%d' % (i + 1), [sprite('art/ui/star_empty.svg', 42)], position=[x, y], scale=0.6))
    for i, (x, y) in enumerate(STAR_PLACES):
        kids.append(obj('Star%d' % (i + 1), children=[obj('Picture', [sprite('art/ui/star_filled.svg', 43)], scale=0.6)],
                        position=[x, y], active=False))
    # sparkles where a star lands; its clip moves it to the place and bursts it
    kids.append(obj('Sparkle', [{'type': 'ParticleSystem', 'Sprite': 'art/daynight/star_4.svg', 'Rate': 0,
                                 'Lifetime': 0.7, 'Speed': 2.2, 'Direction': 90, 'Spread': 360, 'Gravity': [0, -1],
                                 'StartSize': 0.22, 'EndSize': 0.04, 'StartColor': [1, 0.95, 0.6, 1],
                                 'EndColor': [1, 0.8, 0.3, 0], 'SortingOrder': 44}]))
    return obj('StarBlock', [{'type': 'Animator', 'Controller': 'anim/star_block.controller.json'},
                             {'type': 'StarBlockHelper', 'TrainGame': '@Screen'},
                             {'type': 'ParticleBurster', 'System': '@StarBlock/Sparkle', 'EmitCount': 16}],
               kids, position=[2.6, 3.85])


def particles():
    def ps(name, position, **fields):
        c = {'type': 'ParticleSystem', 'Sprite': 'art/daynight/star_5.svg', 'SortingOrder': 50}
        c.update(fields)
        return obj(name, [c], position=position)
    return obj('Particles', children=[
        ps('NewStar', [-7.2, -1.9], Rate=70, Duration=0.35, Lifetime=0.9, Speed=3, Direction=60, Spread=80,
           StartSize=0.3, EndSize=0.08, Gravity=[0, -3], StartColor=[1, 0.85, 0.25, 1], EndColor=[1, 1, 1, 0]),
        ps('NewLevel', [0.85, 3.85], Rate=140, Duration=0.4, Lifetime=1.0, Speed=3.2, Direction=270, Spread=360,
           StartSize=0.32, EndSize=0.06, Gravity=[0, -2], StartColor=[1, 0.8, 0.2, 1], EndColor=[1, 0.5, 0.3, 0]),
        ps('EndGame', [0.4, 4.7], Rate=60, Duration=4, Lifetime=2.6, Speed=2.5, Direction=270, Spread=150,
           StartSize=0.34, EndSize=0.2, Gravity=[0, -1.5], StartColor=[1, 0.75, 0.3, 1], EndColor=[0.6, 0.8, 1, 0]),
    ])


# ---------------------------------------------------------------- the trains
ENGINE = {'MaxSpeed': 6, 'Acceleration': 6, 'ApproachDistance': 4, 'ApproachSpeed': 1.5, 'GoalAccuracy': 0.15}
# A steam engine whistles as it turns round and puffs while it moves; the diesel, the electric
# engine and the express sound their horn and run quietly.
STEAM = {'loco_1', 'loco_2', 'loco_3', 'loco_6', 'loco_8'}


def engine_sounds(loco):
    steam = loco in STEAM
    c = {'type': 'EngineSounds', 'SoundPlayer': '@Sounds',
         'Triggers': [{'EngineState': 'Rails.EngineDriver+StateStop', 'SoundName': 'Brake'},
                      {'EngineState': 'Rails.EngineDriver+StateReverse', 'SoundName': 'Whistle' if steam else 'Horn'}]}
    if steam:
        c['ChuffSound'] = 'Chuff'
    return c


PICTURE = {'rotation': [0, -90, 0], 'size': [CAR, 1.4], 'pivot': [0.5, 6 / 210.0]}
# where each locomotive carries its number: (along the car, height), from its picture
NUMBER_AT = {'loco_1': (-0.5, 0.52), 'loco_2': (-0.5, 0.52), 'loco_3': (-0.5, 0.52), 'loco_4': (0.13, 0.81),
             'loco_5': (-0.18, 0.87), 'loco_6': (-0.5, 0.52), 'loco_7': (-0.21, 0.88), 'loco_8': (-0.5, 0.52)}
TRAINS = [
    ['loco_1', 'coach_green', 'box_red', 'tanker_white'],
    ['loco_2', 'open_coal', 'coach_blue', 'box_yellow'],
    ['loco_3', 'open_logs', 'tanker_orange', 'box_red', 'caboose'],
    ['loco_4', 'coach_red', 'open_fruit', 'tanker_white', 'caboose'],
    ['loco_5', 'coach_blue', 'coach_green', 'open_toys', 'tanker_orange', 'caboose'],
    ['loco_6', 'box_yellow', 'open_coal', 'open_logs', 'tanker_white', 'caboose'],
    ['loco_7', 'coach_red', 'coach_blue', 'coach_green', 'open_fruit', 'box_red', 'caboose'],
    ['loco_8', 'open_toys', 'coach_red', 'open_fruit', 'tanker_orange', 'box_yellow', 'caboose'],
]


def picture(art):
    return obj('Picture', [sprite('art/trains/%s.svg' % art, 10, size=PICTURE['size'], pivot=PICTURE['pivot'])],
               rotation=PICTURE['rotation'])


def templates():
    kids = []
    for name, (z, y) in NUMBER_AT.items():
        driver = {'type': 'EngineDriver'}
        driver.update(ENGINE)
        kids.append(obj(name.capitalize().replace('_', ''), [
            {'type': 'Car', 'Width': CAR}, {'type': 'SliderComponent'}, {'type': 'PathTracker'}, driver,
            engine_sounds(name),
        ], [
            picture(name),
            # the number faces the viewer whichever way the car's own picture is turned
            obj('Badge', [sprite('art/station/number_badge.svg', 11, size=[0.36, 0.36])], position=[0.01, y, z],
                rotation=[0, 90, 0]),
            obj('Number', [{'type': 'TextRenderer', 'Text': '1', 'FontSize': 0.27, 'Color': INK, 'SortingOrder': 12}],
                position=[0.02, y, z], rotation=[0, 90, 0]),
        ]))
    cars = sorted({c for t in TRAINS for c in t[1:]})
    for name in cars:
        kids.append(obj(''.join(p.capitalize() for p in name.split('_')),
                        [{'type': 'Car', 'Width': CAR}, {'type': 'SliderComponent'}], [picture(name)]))
    return obj('Templates', children=kids, active=False)


def template_ref(name):
    if name.startswith('loco_'):
        return '@Templates/' + name.capitalize().replace('_', '')
    return '@Templates/' + ''.join(p.capitalize() for p in name.split('_'))


def screen():
    # a train of n cars stands centred on the platform, and leaves until its tail is well off
    # the left edge; the head is the locomotive, in front on the left
    station = [[PLATFORM_MIDDLE - n * CAR / 2 + CAR / 2, 0, 0] for n in range(1, LONGEST + 1)]
    exits = [[-14 - (n - 1) * CAR, 0, 0] for n in range(1, LONGEST + 1)]
    return obj('Screen', [{
        'type': 'GameScreenTrains',
        'MinuteHand': '@Clock/MinuteHand', 'BellTrigger': '@Bell', 'SoundPlayer': '@Sounds',
        'ArrivalTimeLabel': '@Timetable/Board/Arrival/Body/Time',
        'DepartureTimeLabel': '@Timetable/Board/Departure/Body/Time',
        'LevelIndicator': '@StarBlock/Sign/Number',
        'GameFlow': '@Timetable', 'ArrivalNotifier': '@Timetable/Board/Arrival',
        'DepartureNotifier': '@Timetable/Board/Departure', 'StarBlock': '@StarBlock',
        'NewStarParticles': '@Particles/NewStar', 'NewLevelParticles': '@Particles/NewLevel',
        'EndGameParticles': '@Particles/EndGame',
        'Rail': '@Rails/Main', 'StartLevel': 1, 'EndLevel': 8,
        'CoordsStation': station, 'CoordsExit': exits,
        'TrainPrefabs': [{'Cars': [template_ref(c) for c in t]} for t in TRAINS],
        'TrainSpawnPosition': SPAWN,
        'TimeVoice': '@Clock/Voice',
        'HandSetter': '@Clock/MinuteHand',
        'Hints': '@Clock/Hints',
        'RememberProgress': True,
        'Cards': ['@Timetable/Cards/Card%d' % k for k in (1, 2, 3)],
        'CardLabels': ['@Timetable/Cards/Card%d/Body/Time' % k for k in (1, 2, 3)],
        'CardBoard': '@Timetable/Cards',
        'Hold': '@Clock/Hold',
        'MistakeHelp': '@Clock/MistakeHelp',
    }])


def scene():
    objects = [
        obj('Input', [{'type': 'TouchKeeper'}]),
        # play without a pointer: keys and a game controller turn the hand and ring the bell
        obj('Keys', [{'type': 'KeyboardPlay', 'Clock': '@Clock/MinuteHand', 'Bell': '@Bell'}]),
        sounds(),
        # the current language's voices only, built from its prefab
        obj('Voices', [{'type': 'VolumeGroup', 'Setting': 'VoiceVolume'},
                       {'type': 'LanguageVoices', 'Prefabs': ['prefabs/voices/%s.prefab.json' % lang for lang in
                        ('EnglishUS', 'French', 'German', 'Spanish', 'Italian', 'Portuguese', 'Russian', 'Polish')]}]),
        scenery(),
        obj('Rails'),
        clock(),
    ] + bell() + [
        timetable(),
        # what the voice says, shown while it plays
        obj('SpokenTime', [{'type': 'TextRenderer', 'Text': '', 'FontSize': 0.32, 'MaxWidth': 4.7, 'Color': INK, 'SortingOrder': 80}],
            [obj('Plate', [sprite('art/station/row_plate.svg', 79)], scale=[1.22, 0.75])],
            position=[5.3, -0.35], active=False),
        star_block(),
        particles(),
        obj('Drag', [{'type': 'PhysicsMouseDrag', 'ForceMultiplier': 250}]),
        templates(),
        screen(),
        obj('Back', [{'type': 'UIButton', 'HitSize': [1.5, 1.5], 'OnClick': [{'Target': '@Screen', 'Method': 'GoBack'}]},
                     {'type': 'UIPlaySound', 'Source': '@Sounds/Click'}, {'type': 'SceneBackKey'}],
            [obj('Picture', [sprite('art/welcome/button_back.svg', 60)])], position=[-7.0, 3.7], scale=0.85),
        obj('Loader', [{'type': 'LoadingScreen', 'Picture': 'art/loading/background.svg'}]),
        obj('Fader', [{'type': 'UITexture', 'Sprite': 'art/ui/fader.svg', 'SortingOrder': 9000},
                      {'type': 'UIAlpha', 'Alpha': 1}, {'type': 'ScreenFader', 'fadeSpeed': 3.0}]),
    ]
    return {'camera': {'position': [0, 0], 'size': [16, 9], 'background': '#8ED8FA'}, 'objects': objects}


def dump(value, indent=0):
    """Objects with children or components one per line, small values on one line."""
    pad = '  ' * indent
    if isinstance(value, dict) and ('children' in value or 'components' in value or 'objects' in value):
        items = []
        for k, v in value.items():
            if k in ('children', 'components', 'objects') and isinstance(v, list):
                inner = ',\n'.join(pad + '  ' + dump(x, indent + 1) for x in v)
                items.append('"%s": [\n%s\n%s]' % (k, inner, pad))
            else:
                items.append('"%s": %s' % (k, json.dumps(v, ensure_ascii=False)))
        return '{' + ', '.join(items) + '}'
    return json.dumps(value, ensure_ascii=False)


if __name__ == '__main__':
    with open(OUT, 'w', encoding='utf-8') as fh:
        fh.write(dump(scene()) + '\n')
    print('wrote', os.path.relpath(OUT, ROOT))
