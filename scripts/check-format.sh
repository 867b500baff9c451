#!/usr/bin/env bash
# Fails when a C++ file of the tree is not formatted as .clang-format says. The formatter is pinned
# to Debian's clang-format 14 (package clang-format-14): another version formats a little
# differently. `scripts/check-format.sh --fix` formats the tree in place.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files '*.cpp' '*.hpp')
if [ "${1:-}" = "--fix" ]; then
  clang-format-14 -i "${files[@]}"
else
  clang-format-14 --dry-run --Werror "${files[@]}"
fi
