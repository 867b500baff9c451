#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The include graph of src/ by library, against the link lines of the CMake files.

Every folder of src/ with a CMakeLists.txt is one library. A library must link (PUBLIC) each
library whose headers its own headers include, and may link (PRIVATE) those that only its
sources include; it must link nothing else. Prints the table, and with --check exits 1 when a
link line holds more or less than the includes need.
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
SRC = ROOT / "src"
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
ADD = re.compile(r"add_library\((\w+)\s")
LINK = re.compile(r"target_link_libraries\((\w+)([^)]*)\)", re.S)


def folders():
    for cm in sorted(SRC.rglob("CMakeLists.txt")):
        yield cm.parent.relative_to(SRC).as_posix(), cm


def library_of(folder, cm):
    text = "\n".join(p.read_text() for p in [cm, *cm.parent.glob("*.cmake")])
    libs = ADD.findall(text)
    links = {}
    for target, body in LINK.findall(text):
        scope, words = "PUBLIC", []
        for w in body.split():
            if w in ("PUBLIC", "PRIVATE", "INTERFACE"):
                scope = w
            else:
                links.setdefault(target, {})[w] = scope
    return libs, links


def includes(folder, suffixes):
    out = set()
    for f in (SRC / folder).iterdir():
        if f.suffix in suffixes:
            for inc in INCLUDE.findall(f.read_text()):
                parts = inc.split("/")
                for n in (2, 1):
                    if len(parts) > n and (SRC / "/".join(parts[:n]) / "CMakeLists.txt").exists():
                        dep = "/".join(parts[:n])
                        if dep != folder:
                            out.add(dep)
                        break
    return out


def main():
    check = "--check" in sys.argv
    lib = {}
    links = {}
    for folder, cm in folders():
        libs, l = library_of(folder, cm)
        if libs:
            lib[folder] = libs[0]
            links.update(l)
    bad = 0
    print(f"{'library':22} {'public (headers include)':60} private (sources only)")
    for folder, name in lib.items():
        pub = includes(folder, {".hpp"})
        priv = includes(folder, {".cpp"}) - pub
        pubn = sorted(lib[d] for d in pub)
        privn = sorted(lib[d] for d in priv)
        print(f"{name:22} {' '.join(pubn):60} {' '.join(privn)}")
        own = {k: v for k, v in links.get(name, {}).items() if k.startswith("cj_") and k != "cj_options"}
        want = {**{n: "PRIVATE" for n in privn}, **{n: "PUBLIC" for n in pubn}}
        for n in sorted(set(own) | set(want)):
            if n not in want:
                print(f"  {name} links {n} but includes none of its headers"); bad += 1
            elif n not in own:
                print(f"  {name} includes {n} without linking it"); bad += 1
            elif own[n] != want[n]:
                print(f"  {name} links {n} {own[n]}, its includes need {want[n]}"); bad += 1
    return 1 if check and bad else 0


if __name__ == "__main__":
    sys.exit(main())
