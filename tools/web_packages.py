#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Splits the game's data into the packages a browser page fetches when it needs them.

  start            the first scene's files and the loading screen's, the scene list, the
                   localisation table, the shaders and the font: fetched with the page
  scene-<Scene>    the files only that scene needs, fetched when it is first opened
  common           files that more than one later scene needs
  voices-<Lang>    one language's recordings, fetched when that language is first needed

A scene needs every file its scene file names, and what those name in turn (prefabs, animation
controllers and clips, materials): any text in a JSON file that is the path of a data file.
Writes OUT/<package>.data and .js (emscripten's file packager). The start package holds
.packages/index.json, which tells the game what a scene needs; every package holds a marker
.packages/<name> that tells the game it has arrived. Prints the size of each package.

usage: web_packages.py ASSETS FONT OUT [SRC@DST...]   (SRC@DST: more files for the start package)
"""
import json
import os
import subprocess
import sys
import tempfile

FILE_PACKAGER = "/usr/share/emscripten/tools/file_packager.py"
# where the game reads its data in the page, and where the desktop reads its font
DATA = "/data"
FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"


def data_files(root):
    out = set()
    for folder, _, names in os.walk(root):
        for name in names:
            out.add(os.path.relpath(os.path.join(folder, name), root))
    return out


def texts(doc):
    if isinstance(doc, str):
        yield doc
    elif isinstance(doc, dict):
        for key, value in doc.items():
            yield key
            yield from texts(value)
    elif isinstance(doc, list):
        for value in doc:
            yield from texts(value)


def needed_by(root, files, first):
    seen, todo = set(), [first]
    while todo:
        path = todo.pop()
        if path in seen or path not in files:
            continue
        seen.add(path)
        if path.endswith(".json"):
            with open(os.path.join(root, path), encoding="utf-8") as f:
                todo.extend(t for t in texts(json.load(f)) if t in files)
    return seen


def voice_language(path):
    parts = path.split("/")
    return parts[1] if len(parts) == 3 and parts[0] == "voices" else None


def split(root):
    """{package: set of data files}, {scene: [packages]}, {language: package}"""
    files = data_files(root)
    with open(os.path.join(root, "scenes/index.json"), encoding="utf-8") as f:
        scenes = json.load(f)
    extra = sorted(f[len("scenes/"):-len(".scene.json")] for f in files
                   if f.startswith("scenes/") and f.endswith(".scene.json"))
    scenes += [s for s in extra if s not in scenes]
    first = scenes[0]
    start = needed_by(root, files, f"scenes/{first}.scene.json")
    first_names = set(start)
    start |= needed_by(root, files, "scenes/Loading.scene.json")
    start |= {f for f in files if f.startswith("shaders/")}
    start |= {f for f in files if f in ("scenes/index.json", "localization.json",
                                        "voices/time_phrases.json")}
    # a voice the first scene names itself (each flag says its language's name in that language)
    # is fetched with it; the other voices come with their language
    start = {f for f in start if not voice_language(f) or f in first_names}
    wanted = {s: needed_by(root, files, f"scenes/{s}.scene.json") - start
              for s in scenes if s not in (first, "Loading")}
    packages = {"start": start}
    owner = {}
    for scene, needs in wanted.items():
        for f in needs:
            if not voice_language(f):
                owner.setdefault(f, set()).add(scene)
    for f, users in owner.items():
        name = f"scene-{next(iter(users))}" if len(users) == 1 else "common"
        packages.setdefault(name, set()).add(f)
    languages = {}
    for f in files - start:
        lang = voice_language(f)
        if lang:
            languages[lang] = f"voices-{lang}"
            packages.setdefault(f"voices-{lang}", set()).add(f)
    # files no scene names (test data of tools) go with the page
    placed = set().union(*packages.values())
    packages["start"] |= {f for f in files - placed if not voice_language(f)}
    by_scene = {}
    for scene, needs in wanted.items():
        by_scene[scene] = sorted({p for p, members in packages.items()
                                  if p != "start" and not p.startswith("voices-") and members & needs})
    return packages, by_scene, languages


def main():
    root, font, out = (os.path.abspath(a) for a in sys.argv[1:4])
    extra = [os.path.abspath(a.split("@")[0]) + "@" + a.split("@", 1)[1] for a in sys.argv[4:]]
    os.makedirs(out, exist_ok=True)
    packages, by_scene, languages = split(root)
    with tempfile.TemporaryDirectory() as markers:
        manifest = os.path.join(markers, "index.json")
        with open(manifest, "w", encoding="utf-8") as f:
            json.dump({"scenes": by_scene, "voices": languages}, f, indent=1, sort_keys=True)
        for name, members in sorted(packages.items()):
            marker = os.path.join(markers, name)
            open(marker, "w").close()
            args = [f"{os.path.join(root, f)}@{DATA}/{f}" for f in sorted(members)]
            args.append(f"{marker}@{DATA}/.packages/{name}")
            if name == "start":
                args += [f"{font}@{FONT}", f"{manifest}@{DATA}/.packages/index.json", *extra]
            run = subprocess.run([sys.executable, FILE_PACKAGER, f"{name}.data",
                                  f"--js-output={name}.js", "--preload", *args],
                                 cwd=out, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
            if run.returncode != 0:
                sys.exit(f"web_packages: packing {name} failed:\n{run.stderr}")
            size = os.path.getsize(os.path.join(out, f"{name}.data"))
            print(f"{name:20} {len(members):4} files {size / 1e6:6.2f} MB")


if __name__ == "__main__":
    main()
