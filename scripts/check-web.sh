#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# CI for the web version: builds it (scripts/web.sh --build; the libraries are cached outside the
# tree), serves build/web/ on 127.0.0.1 and plays it in Debian's headless Chromium with
# puppeteer-core (tests/web/play.mjs; npm installs no browser). Prints each step's time.
set -euo pipefail
cd "$(dirname "$0")/.."
t0=$SECONDS
if ! command -v chromium >/dev/null; then
  if [ "$(id -u)" = 0 ]; then
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends chromium >/dev/null
  else
    echo "check-web: no chromium on PATH; run: sudo apt-get install chromium" >&2
    exit 1
  fi
fi
scripts/web.sh --build
t_build=$SECONDS
(cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
t_npm=$SECONDS

log=$(mktemp)
python3 -m http.server 0 --bind 127.0.0.1 --directory build/web >"$log" 2>&1 &
server=$!
trap 'kill $server 2>/dev/null; rm -f "$log"' EXIT
port=
for _ in $(seq 100); do
  port=$(grep -o 'port [0-9]*' "$log" | grep -o '[0-9]*$' || true)
  [ -n "$port" ] && break
  sleep 0.1
done
[ -n "$port" ] || { echo "check-web: the page server did not start" >&2; cat "$log" >&2; exit 1; }
node tests/web/play.mjs "http://127.0.0.1:$port/index.html" build/web-test
t_play=$SECONDS
echo "check-web: build $((t_build - t0)) s, npm $((t_npm - t_build)) s, browser $((t_play - t_npm)) s"
