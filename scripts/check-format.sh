#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Fails when a C++ file of the tree is not formatted as .clang-format says, or when a source file
# lacks its SPDX licence line. The formatter is pinned to Debian's clang-format 14 (package
# clang-format-14): another version formats a little differently. `scripts/check-format.sh --fix`
# formats the tree in place.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files '*.cpp' '*.hpp')
if [ "${1:-}" = "--fix" ]; then
  clang-format-14 -i "${files[@]}"
else
  clang-format-14 --dry-run --Werror "${files[@]}"
fi
# every source file names its licence in its first two lines (LICENSE: MIT)
missing=$(git ls-files '*.cpp' '*.hpp' '*.h' '*.js' '*.mjs' '*.py' '*.sh' '*.cmake' 'CMakeLists.txt' '*/CMakeLists.txt' \
  play test .ci/run | grep -v -e '^assets/' -e '^docs/' | while read -r f; do
  head -2 "$f" | grep -q 'SPDX-License-Identifier: MIT' || echo "$f"
done)
if [ -n "$missing" ]; then
  echo "no SPDX-License-Identifier line in:" >&2
  echo "$missing" >&2
  exit 1
fi
