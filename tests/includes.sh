#!/usr/bin/env bash
# Every target's include directory is the top of the sources, so the compiler would let the
# program include the tests' own helpers too. This checks that no file of the program does: only
# the tests and the benchmarks include anything under tests/ or bench/. Build folders inside the
# sources (any folder with a CMakeCache.txt) hold no sources of the program.
# Usage: includes.sh
set -euo pipefail
source=$(cd "$(dirname "$0")/.." && pwd)
source "$source/tests/support/check.sh"
cd "$source"

includes=$(find . \( -name .git -o -path ./tests -o -path ./bench \
  -o -type d -exec test -e '{}/CMakeCache.txt' ';' \) -prune \
  -o -type f \( -name '*.cpp' -o -name '*.h' \) -print0 |
  xargs -0 grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' || true)
# Else a search that read nothing would pass.
check "the program's own headers are found, included by component" \
  grep -qE ':#include "calc/[a-z_]+\.h"$' <<<"$includes"
found=$(grep -E '"(tests|bench)/' <<<"$includes" || true)
check "no file of the program includes the tests' or the benchmarks' own files${found:+: $found}" \
  test -z "$found"
summary
