#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes the prefabs and materials that are lists of near-identical entries: the hour voices of
each language (prefabs/voices/<Language>.prefab.json), the flip-card digit
(prefabs/flipcard_digit.prefab.json) and its twenty half-card materials (materials/).

Run:  python3 tools/prefabs/make_prefabs.py     (rewrites every file it owns)
"""
import json
import os
import re

ASSETS = os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))), "assets")
LANGUAGES = ["EnglishUS", "French", "German", "Spanish", "Italian", "Portuguese", "Russian", "Polish"]
WRITTEN = []


def write(relative, doc):
    path = os.path.join(ASSETS, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(json.dumps(doc, indent=1) + "\n")
    WRITTEN.append(relative)


def voice_nodes(language):
    """Every recording tools/voices/make-voices.sh made for the language: the hour voices, the
    greetings and praise, and the pieces and phrases of a spoken time."""
    folder = os.path.join(ASSETS, "voices", language)
    names = [f[:-len(".ogg")] for f in os.listdir(folder) if f.endswith(".ogg")]
    # numbers in a name sort as numbers: "2" before "10", "Clock2_05" before "Clock10_00"
    return sorted(names, key=lambda n: [int(p) if p.isdigit() else p for p in re.split(r"(\d+)", n)])


def voices():
    for language in LANGUAGES:
        write("prefabs/voices/%s.prefab.json" % language, {
            "name": language,
            "children": [{"name": node, "components": [
                {"type": "AudioSource", "Clip": "voices/%s/%s.ogg" % (language, node), "Preload": False}]}
               for node in voice_nodes(language)]})


def material(half, digit):
    return "materials/flipcard_%s_%d.material.json" % (half, digit)


def flipcard():
    for half in ("up", "down"):
        for d in range(10):
            write(material(half, d), {"shader": "flipcard",
                                      "textures": {"_CardTex": "art/flipcard/digit_%d_%s.svg" % (d, half)}})

    def half_card(name, half, order, pivot, extra=None):
        renderer = {"type": "SpriteRenderer", "Sprite": "art/flipcard/flap_empty_%s.svg" % half,
                    "Pivot": pivot, "Material": material(half, 0), "SortingOrder": order}
        renderer.update(extra or {})
        return {"name": name, "components": [renderer]}

    flap = half_card("Flap", "up", 62, [0.5, 0.5], {"enabled": False})
    flap["position"] = [0, 0.5]
    write("prefabs/flipcard_digit.prefab.json", {
        "name": "Digit",
        "components": [
            {"type": "Animator", "Controller": "anim/card_flip.controller.json"},
            {"type": "FlipcardDigit", "CardUp": "@./Up", "CardDown": "@./Down", "CardMiddle": "@./Flap",
             "MaterialUps": [material("up", d) for d in range(10)],
             "MaterialDowns": [material("down", d) for d in range(10)]}],
        # the card's hinge is this object's origin: the upper half stands on it, the lower hangs
        "children": [half_card("Up", "up", 61, [0.5, 0]), half_card("Down", "down", 61, [0.5, 1]), flap]})


if __name__ == "__main__":
    voices()
    flipcard()
    print("wrote %d files under %s" % (len(WRITTEN), ASSETS))
