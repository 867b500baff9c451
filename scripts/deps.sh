# SPDX-License-Identifier: MIT
# Sourced by ./play and ./test: installs the Debian packages the build needs that are missing.
CJ_PACKAGES=(
  cmake ninja-build g++ pkg-config
  libsdl2-dev libsdl2-mixer-dev libsdl2-image-dev libsdl2-ttf-dev libepoxy-dev
  libx11-dev libbox2d-dev nlohmann-json3-dev libfmt-dev libcli11-dev libimgui-dev
  libgtest-dev libgmock-dev libbenchmark-dev libvorbis-dev clang libfuzzer-14-dev
  python3 clang-format-14 fonts-dejavu-core libgl1-mesa-dri libegl1 libegl-mesa0 xvfb xauth
  help2man dpkg-dev file desktop-file-utils appstream
)

# What tools/sounds/check-audio.sh needs to decode and measure the sounds and voices: CI runs it;
# the game and its tests do not need these.
CJ_AUDIO_CHECK_PACKAGES=(sox libsox-fmt-all ffmpeg)

# What scripts/perf-table.sh needs for its figures with a sound server (a PulseAudio server with a
# null sink, started by the benchmark itself); the game and its tests do not need it.
CJ_BENCH_PACKAGES=(pulseaudio)

cj_install_deps() { cj_install_missing "${CJ_PACKAGES[@]}"; }
cj_install_bench_deps() { cj_install_missing "${CJ_BENCH_PACKAGES[@]}"; }
cj_install_audio_check_deps() { cj_install_missing "${CJ_AUDIO_CHECK_PACKAGES[@]}"; }

# Installs those of the named packages that are missing (as root), or says how to.
cj_install_missing() {
  local missing=()
  local p
  for p in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$p")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" = 0 ]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq >/dev/null || true
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null || {
      echo "apt-get install failed" >&2
      return 1
    }
  else
    echo "Missing packages. Run:" >&2
    echo "  sudo apt-get install -y --no-install-recommends ${missing[*]}" >&2
    return 1
  fi
}
