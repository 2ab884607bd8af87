#!/usr/bin/env bash
# Nothing of the machine that built kelvaro.exe is in it: built twice, against a Qt built in
# another cache folder and in another build folder, it has the same bytes, and it names no path
# of the build machine. (The second Qt is cached too, in a folder of its own.)
# Usage: reproducible.sh
set -euo pipefail
source=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$source/tests/support/check.sh"

first_qt=$(bash "$source/scripts/windows" qt | tail -n 1)
second_qt=$(XDG_CACHE_HOME="${XDG_CACHE_HOME:-$HOME/.cache}/kelvaro-second-folder" \
  bash "$source/scripts/windows" qt | tail -n 1)
check "the second Qt is in another folder" test "$first_qt" != "$second_qt"
for build in first:"$first_qt" second/deeper:"$second_qt"; do
  cmake -S "$source" -B "$work/${build%%:*}" --preset windows -DCMAKE_PREFIX_PATH="${build#*:}" \
    >/dev/null
  cmake --build "$work/${build%%:*}" --target kelvaro >/dev/null
done
first=$work/first/app/kelvaro.exe
second=$work/second/deeper/app/kelvaro.exe
check "two builds against Qts from two cache folders give the same kelvaro.exe" cmp "$first" "$second"
# Any absolute path of a POSIX machine, in the program's bytes or its UTF-16 texts; but for the
# header folder that the MinGW-w64 runtime's own objects name, as Debian built them, the same
# on every machine.
paths=$( (strings -a "$first" && strings -a -el "$first") |
  grep -E '(^|[^A-Za-z0-9_.])/(root|home|tmp|usr|var|opt|work|build|srv|mnt)/' |
  grep -v '^/usr/x86_64-w64-mingw32/include' || true)
check "kelvaro.exe names no path of the build machine: $paths" test -z "$paths"
summary
