#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The libraries of the web (WebAssembly) build, made from Debian's source packages with Debian's
# emscripten: SDL2 (no threads), SDL2_ttf with FreeType, SDL2_mixer with its own stb_vorbis,
# SDL2_image with its own stb_image and nanosvg, Box2D, fmt, nlohmann-json, CLI11, Dear ImGui,
# libogg and libvorbis. They go to a cache folder outside the source tree, one folder per version
# of this script, so that later builds and CI runs reuse them:
#   ${CJ_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/cuckoo-junction-web}/<hash>/prefix
# The hash is of the script's commands, its comment lines left out, so that a change of wording
# does not build the libraries again.
# The source packages come from the same archive as the system's own packages, through a
# private apt list and state folder; the system's apt configuration is left as it is.
# Usage: scripts/web-deps.sh [--print-prefix]   (installs emscripten when run as root)
set -euo pipefail
HERE=$(cd "$(dirname "$0")" && pwd)
KEY=$(grep -v '^[[:space:]]*#' "$HERE/web-deps.sh" | sha256sum | cut -c1-12)
CACHE=${CJ_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/cuckoo-junction-web}
WORK=$CACHE/$KEY
PREFIX=$WORK/prefix
if [ "${1:-}" = --print-prefix ]; then
  echo "$PREFIX"
  exit 0
fi
[ -f "$PREFIX/.complete" ] && { echo "Web libraries in $PREFIX"; exit 0; }

WEB_PACKAGES=(emscripten cmake ninja-build xz-utils dpkg-dev fonts-dejavu-core)
missing=()
for p in "${WEB_PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" = 0 ]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq >/dev/null || true
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
  else
    echo "Missing packages. Run:" >&2
    echo "  sudo apt-get install -y --no-install-recommends ${missing[*]}" >&2
    exit 1
  fi
fi

# Debian's emscripten needs Debian's acorn, which a node from elsewhere does not look for
export NODE_PATH=/usr/share/nodejs
J=$(nproc)
rm -rf "$WORK"
mkdir -p "$WORK"/{src,dl,build,logs,apt/lists/partial}
cd "$WORK"
echo "Building the web libraries in $WORK (about six minutes; logs in $WORK/logs)"

# The deb-src twin of every deb entry of the system's sources (deb822 files and one-line lists).
for f in /etc/apt/sources.list.d/*.sources; do
  [ -f "$f" ] && sed -n '/^Types:/,/^$/p' "$f" | sed 's/^Types: deb$/Types: deb-src/'
done > apt/src.sources
for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
  [ -f "$f" ] && sed -n 's/^deb \(.*\)$/deb-src \1/p' "$f"
done > apt/src.list
APT=(-o Dir::Etc::SourceList="$WORK/apt/src.list" -o Dir::Etc::SourceParts="$WORK/apt"
  -o Dir::State::Lists="$WORK/apt/lists" -o Dir::Cache="$WORK/apt/cache" -o APT::Sandbox::User=root)
SOURCES=(libsdl2 libsdl2-mixer libsdl2-image libsdl2-ttf freetype box2d fmtlib nlohmann-json3
  cli11 imgui libogg libvorbis)
step() {  # step NAME command...: its output goes to logs/NAME.log, shown when it fails
  local name=$1 t0=$SECONDS
  shift
  if ! ("$@") >"logs/$name.log" 2>&1; then
    tail -30 "logs/$name.log" >&2
    echo "web-deps: step $name failed (log: $WORK/logs/$name.log)" >&2
    exit 1
  fi
  printf '  %-12s %4ds\n' "$name" $((SECONDS - t0))
}
step sources bash -c "apt-get ${APT[*]} update && cd dl && apt-get ${APT[*]} source --download-only ${SOURCES[*]}"
step extract bash -c 'cd src && for f in ../dl/*.orig.tar.*; do tar xf "$f"; done'
src() { find "$WORK/src" -maxdepth 1 -type d -name "$1" | head -1; }

COMMON=(-G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$PREFIX"
  -DCMAKE_FIND_ROOT_PATH="$PREFIX" -DCMAKE_PREFIX_PATH="$PREFIX" -DBUILD_SHARED_LIBS=OFF
  # else the sysroot's stand-in config (which would download SDL) wins
  -DSDL2_DIR="$PREFIX/lib/cmake/SDL2"
  # the game catches exceptions, some of which fmt throws
  -DCMAKE_CXX_FLAGS=-fwasm-exceptions
  # emcmake's own emulator passes node a flag that node 20 refuses, so that every size check of a
  # configure run would read its exit code
  "-DCMAKE_CROSSCOMPILING_EMULATOR=/usr/bin/node;--no-experimental-fetch")
cm() {  # cm NAME SOURCE-DIR cmake-args...
  local name=$1 dir=$2
  shift 2
  emcmake cmake -S "$dir" -B "build/$name" "${COMMON[@]}" "$@" && cmake --build "build/$name" -j"$J" &&
    cmake --install "build/$name"
}
step sdl2 cm sdl2 "$(src 'SDL2-2*')" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF
step freetype cm freetype "$(src 'freetype-*')" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON \
  -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
step sdl2_ttf cm sdl2_ttf "$(src 'SDL2_ttf-*')" -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF \
  -DSDL2TTF_HARFBUZZ=OFF
step sdl2_mixer cm sdl2_mixer "$(src 'SDL2_mixer-*')" -DSDL2MIXER_SAMPLES=OFF \
  -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_VORBIS=STB \
  -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_FLAC_LIBFLAC=OFF \
  -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_CMD=OFF
step sdl2_image cm sdl2_image "$(src 'SDL2_image-*')" -DSDL2IMAGE_SAMPLES=OFF \
  -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=ON \
  -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_SVG=ON -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_TIF=OFF \
  -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_AVIF=OFF
step box2d cm box2d "$(src 'box2d-*')" -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF \
  -DBOX2D_BUILD_DOCS=OFF
step fmt cm fmt "$(src 'fmt*')" -DFMT_TEST=OFF -DFMT_DOC=OFF
step json cm json "$(src 'json-*')" -DJSON_BuildTests=OFF
step cli11 cm cli11 "$(src 'CLI11-*')" -DCLI11_BUILD_TESTS=OFF -DCLI11_BUILD_EXAMPLES=OFF \
  -DCLI11_BUILD_DOCS=OFF
step libogg cm libogg "$(src 'libogg-*')"
step libvorbis cm libvorbis "$(src 'libvorbis-*')"
# Dear ImGui has no build of its own: its core sources into one archive, with a pkg-config file
imgui() {
  local dir
  dir=$(src 'imgui-*')
  mkdir -p build/imgui "$PREFIX/include/imgui" "$PREFIX/lib/pkgconfig"
  for f in imgui imgui_draw imgui_tables imgui_widgets imgui_demo; do
    em++ -O2 -std=c++17 -fwasm-exceptions -c "$dir/$f.cpp" -o "build/imgui/$f.o"
  done
  emar rcs "$PREFIX/lib/libimgui.a" build/imgui/*.o
  cp "$dir"/imgui.h "$dir"/imconfig.h "$dir"/imgui_internal.h "$dir"/imstb_*.h "$PREFIX/include/imgui/"
  printf 'prefix=%s\nName: imgui\nDescription: Dear ImGui\nVersion: %s\nCflags: -I${prefix}/include/imgui\nLibs: -L${prefix}/lib -limgui\n' \
    "$PREFIX" "${dir##*imgui-}" >"$PREFIX/lib/pkgconfig/imgui.pc"
}
step imgui imgui
touch "$PREFIX/.complete"
echo "Web libraries in $PREFIX"
