#!/usr/bin/env bash
# Nothing of the machine that built kelvaro.exe is in it or in the installer. Of the Qt it links,
# no file that a CMake build reads names the folder Qt was built in or the one it lies in (only
# qmake's own files, which no CMake build reads, name the first), so nothing of those folders
# can reach the program. Built against that Qt and against a copy of it in another folder, in
# build folders at two depths, kelvaro.exe and the installer have the same bytes, and
# kelvaro.exe names no path of the build machine. This stands for building Qt a second time in
# another folder, which takes over 20 minutes on two cores.
# Usage: reproducible.sh
set -euo pipefail
source=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$source/tests/support/check.sh"

qt=$(bash "$source/scripts/windows" qt | tail -n 1)
# Qt is built in a folder beside the one it is kept in, in the same cache.
cache=$(dirname "$qt")
naming=$(grep -rlaF "$cache" "$qt" --exclude='*.prl' --exclude-dir=mkspecs || true)
check "no file of Qt that a CMake build reads names a folder of the cache: $naming" \
  test -z "$naming"

mkdir -p "$work/elsewhere"
cp -a "$qt" "$work/elsewhere/qt"
for build in first:"$qt" second/deeper:"$work/elsewhere/qt"; do
  cmake -S "$source" -B "$work/${build%%:*}" --preset windows -DCMAKE_PREFIX_PATH="${build#*:}" \
    >/dev/null
  cmake --build "$work/${build%%:*}" --target installer >/dev/null
done
first=$work/first/app/kelvaro.exe
check "against Qt and a copy of it in another folder, kelvaro.exe is the same" \
  cmp "$first" "$work/second/deeper/app/kelvaro.exe"
check "and so is the installer" cmp "$work"/first/kelvaro-*-win64.exe \
  "$work"/second/deeper/kelvaro-*-win64.exe
# Any absolute path of a POSIX machine, in the program's bytes or its UTF-16 texts; but for the
# header folder that the MinGW-w64 runtime's own objects name, as Debian built them, the same
# on every machine.
paths=$( (strings -a "$first" && strings -a -el "$first") |
  grep -E '(^|[^A-Za-z0-9_.])/(root|home|tmp|usr|var|opt|work|build|srv|mnt)/' |
  grep -v '^/usr/x86_64-w64-mingw32/include' || true)
check "kelvaro.exe names no path of the build machine: $paths" test -z "$paths"
summary
