#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The game in a browser: builds the web version into build/web/ (the page is build/web/index.html)
# and serves it on 127.0.0.1 for a person to open. The libraries come from scripts/web-deps.sh,
# built once into a cache folder outside the tree.
# usage: scripts/web.sh [--build] [--port N]    (--build: only build; the port defaults to 8000)
set -euo pipefail
cd "$(dirname "$0")/.."
build_only=0
port=8000
while [ $# -gt 0 ]; do
  case "$1" in
    --build) build_only=1 ;;
    --port) port=$2; shift ;;
    *) echo "usage: scripts/web.sh [--build] [--port N]" >&2; exit 2 ;;
  esac
  shift
done
scripts/web-deps.sh
export NODE_PATH=/usr/share/nodejs
cmake --preset web >/dev/null
cmake --build --preset web
[ "$build_only" = 1 ] && exit 0
echo "The game is at http://127.0.0.1:$port/ (add ?arg=--demo to watch it play; Ctrl-C stops)"
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory build/web
