#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Checks the Debian package as a parent's machine would get it: builds it (the `package` preset),
# checks its licences (the machine-readable copyright file, the credits, the metainfo's project
# licence, and lintian's word on them when it is installed), validates its desktop entry and
# metainfo, unpacks it into a temporary root (dpkg -x), plays the unpacked game headless against
# its installed data and opens it from its desktop entry in a window on a virtual screen.
# Run from anywhere: scripts/check-package.sh
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/deps.sh
cj_install_deps

cmake --preset package >/dev/null
cmake --build --preset package
cpack --preset deb >/dev/null
version=$(sed -n 's/^project(CuckooJunction VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
deb=build/package/cuckoo-junction_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || { echo "check-package: no $deb" >&2; exit 1; }

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
fail() { echo "check-package: $*" >&2; exit 1; }

echo "== $deb"
dpkg-deb --field "$deb" Package Version Depends Recommends
dpkg-deb --field "$deb" Depends | grep -q "libsdl2-2.0-0" || fail "Depends has no SDL: shlibdeps did not run"
[ "$(dpkg-deb --field "$deb" Version)" = "$version" ] || fail "package version is not $version"

files=$(dpkg-deb --contents "$deb" | awk '{print $6}' | grep -v '/$')
echo "== $(grep -c . <<<"$files") files, $(grep -c '^\./usr/share/cuckoo-junction/' <<<"$files") of them the game's data in /usr/share/cuckoo-junction/:"
grep -v '^\./usr/share/cuckoo-junction/' <<<"$files"

app=org.cuckoojunction.CuckooJunction
dpkg -x "$deb" "$root"
for f in usr/bin/cuckoo-junction usr/share/cuckoo-junction/scenes/index.json \
         usr/share/cuckoo-junction/LICENSE usr/share/cuckoo-junction/CREDITS.md usr/share/doc/cuckoo-junction/copyright \
         usr/share/applications/$app.desktop usr/share/metainfo/$app.metainfo.xml \
         usr/share/icons/hicolor/scalable/apps/$app.svg usr/share/man/man6/cuckoo-junction.6.gz; do
  [ -f "$root/$f" ] || fail "the package has no /$f"
done
for size in 48 64 128 256 512; do
  [ -f "$root/usr/share/icons/hicolor/${size}x${size}/apps/$app.png" ] || fail "no ${size}x${size} icon"
done

echo "== the licences"
copyright="$root/usr/share/doc/cuckoo-junction/copyright"
head -1 "$copyright" | grep -qxF "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ||
  fail "the copyright file is not in the machine-readable form"
# every licence a Files paragraph names has its text in a License paragraph of its own
texts=$(awk 'BEGIN { RS = "" } /^License: / { sub(/\n.*/, ""); sub(/^License: /, ""); print }' "$copyright")
for license in $(awk 'BEGIN { RS = ""; FS = "\n" } /^Files: / {
                        for (i = 1; i <= NF; i++) if ($i ~ /^License: /) { sub(/^License: /, "", $i); print $i } }' \
                   "$copyright" | sort -u); do
  grep -qxF "$license" <<<"$texts" || fail "the copyright file lacks the text of $license"
done
grep -qF "<project_license>MIT AND CC-BY-SA-4.0</project_license>" "$root/usr/share/metainfo/$app.metainfo.xml" ||
  fail "the metainfo names no project licence"
if command -v lintian >/dev/null; then
  # the package is built by CPack, not by Debian's tools: only what lintian says of the licences
  # and the copyright file counts here
  lintian --tag-display-limit 0 "$deb" >"$root/lintian" 2>&1 || true
  if grep -iE "copyright|licen[cs]e" "$root/lintian"; then fail "lintian finds fault with the licences"; fi
  echo "lintian: $(grep -c . "$root/lintian") remarks, none on the licences or the copyright file"
fi

echo "== desktop-file-validate"
desktop-file-validate "$root/usr/share/applications/$app.desktop"
desktop=$root/usr/share/applications/$app.desktop
[ -x "$root/usr/bin/$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")" ] || fail "the desktop entry starts no installed binary"
[ "$(sed -n 's/^Icon=//p' "$desktop")" = "$app" ] || fail "the desktop entry names another icon"
echo "== appstreamcli validate --no-net"
appstreamcli validate --no-net "$root/usr/share/metainfo/$app.metainfo.xml"
grep -q "<release version=\"$version\"" "$root/usr/share/metainfo/$app.metainfo.xml" || fail "metainfo names another release"
shots=$(sed -n 's|.*<image[^>]*>.*/\([^/<]*\)</image>.*|\1|p' "$root/usr/share/metainfo/$app.metainfo.xml")
[ -n "$shots" ] || fail "the metainfo shows no screenshots"
for shot in $shots; do
  [ -f "docs/screenshots/$shot" ] || fail "the metainfo shows $shot, which docs/screenshots/ lacks"
done

echo "== the unpacked game"
game="$root/usr/bin/cuckoo-junction"
[ "$("$game" --version)" = "cuckoo-junction $version" ] || fail "--version is not $version"
man_page=$(zcat "$root/usr/share/man/man6/cuckoo-junction.6.gz")
grep -qF 'data\-dir' <<<"$man_page" || fail "the manual page lacks the options"
# the first opening of the clock game: the tutorial turns the hand past twelve, the cuckoo calls
# and the voice says the hour; the picture needs the texts' font
rc=0
env -u CJ_DATA_DIR SDL_VIDEODRIVER=offscreen "$game" --headless --scene GameCuckoo --frames 420 \
  --prefs-dir "$root/prefs" --trace audio --screenshot "$root/shot.png" >"$root/out" 2>"$root/err" || rc=$?
cat "$root/err"
[ "$rc" = 0 ] || fail "the unpacked game exited $rc"
grep -qxF "[info] Game data in $root/usr/share/cuckoo-junction" "$root/err" || fail "the game did not read its installed data"
! grep -q "^\[error\]" "$root/err" || fail "the game logged errors"
grep -q "^trace audio play Voices/EnglishUS/" "$root/out" || fail "no voice spoke"
[ -s "$root/shot.png" ] || fail "no picture written"

echo "== opened from its desktop entry, in a window on a virtual screen"
# what a menu runs: the entry's command line, found on PATH; it plays until it is closed, so it is
# stopped once its first frame is drawn
exec_line=$(sed -n 's/^Exec=//p' "$desktop")
PATH="$root/usr/bin:$PATH" XDG_DATA_HOME="$root/home" timeout 60 xvfb-run -a -s "-screen 0 1280x720x24" \
  bash -c 'eval "$1" 2>"$2" & game=$!
           for _ in $(seq 100); do grep -q "First frame drawn" "$2" && break; sleep 0.2; done
           kill "$game"; wait "$game"; true' _ "$exec_line" "$root/window.err"
grep "Game data\|First frame" "$root/window.err"
grep -q "First frame drawn" "$root/window.err" || { cat "$root/window.err" >&2; fail "no window drawn"; }
! grep -q "^\[error\]" "$root/window.err" || fail "the game logged errors in its window"
echo "check-package: the package installs, validates and plays"
