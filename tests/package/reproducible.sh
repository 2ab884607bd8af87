#!/usr/bin/env bash
# Builds the Debian package twice from the same sources, in two fresh folders at different paths,
# and checks that both packages have the same bytes.
# Usage: reproducible.sh [TOOLCHAIN]   (the toolchain file of a build for another architecture)
set -euo pipefail
source=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
toolchain=()
[ -z "${1:-}" ] || toolchain=(--toolchain "$1")

for build in first second/deeper; do
  cmake -S "$source" -B "$work/$build" --preset release "${toolchain[@]}" >/dev/null
  cmake --build "$work/$build" >/dev/null
  (cd "$work/$build" && cpack -G DEB >/dev/null)
done
first=$(ls "$work"/first/kelvaro_*.deb)
second=$(ls "$work"/second/deeper/kelvaro_*.deb)
source "$source/tests/support/check.sh"
check "two builds of the same sources give the same package" cmp "$first" "$second"
summary
