#!/usr/bin/env bash
# scripts/package's bad input. An architecture it does not build for, or words it does not know:
# it refuses at once, with exit status 2, naming the architectures it builds for, before it
# installs, configures or builds anything. A machine without the cross packages, for a user who
# is not root: with sudo, it adds the architecture to dpkg's and installs them through sudo;
# without sudo, it names them with the commands to run as root, and stops. The tools it runs are
# stand-ins on the PATH that note each call.
# Usage: arch.sh
set -euo pipefail
source=$(cd "$(dirname "$0")/../.." && pwd)
source "$source/tests/support/check.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
native=$(dpkg --print-architecture)

# stand_in NAME [SCRIPT]: a program NAME in $work/bin that notes its words in $work/ran, then runs
# SCRIPT (by default, nothing).
mkdir "$work/bin"
stand_in() {
  printf '#!/bin/sh\necho "%s $*" >>"%s"\n%s\n' "$1" "$work/ran" "${2:-}" >"$work/bin/$1"
  chmod +x "$work/bin/$1"
}
for tool in apt-get sudo dpkg-query cmake cpack; do stand_in "$tool"; done
# dpkg tells the machine's architecture and nothing else, so that a script gone wrong adds none.
stand_in dpkg "case \$1 in --print-architecture) echo $native ;; esac"
for words in "--arch sparc64" "--arch=i386" "--arch" "--target arm64" "arm64"; do
  status=0
  # shellcheck disable=SC2086 # each case is words
  PATH=$work/bin:$PATH "$source/scripts/package" $words >"$work/out" 2>&1 || status=$?
  check "'$words' is refused with exit status 2 ($status)" test "$status" -eq 2
  check "'$words' names what it builds for: $(head -c 200 "$work/out")" \
    grep -qE "$native.*arm64.*armhf|arm64.*armhf.*$native" "$work/out"
done
# What the stand-ins were asked to do beyond telling (the architecture, what is installed).
work_done() {
  grep -E '^(apt-get|sudo|cmake|cpack|dpkg --add)' "$work/ran" 2>/dev/null | cut -d' ' -f1-2 |
    sort -u | xargs
}
check "nothing was installed, configured or built: $(work_done)" test -z "$(work_done)"

# A user's machine with nothing of arm64 yet: dpkg knows no other architecture, and no package is
# installed.
stand_in id 'echo 1000'
stand_in dpkg-query "exit 1"
PATH=$work/bin:$PATH "$source/scripts/package" --arch arm64 >"$work/out" 2>&1 || true
check "with sudo, it adds arm64 to dpkg's architectures" \
  grep -qx 'sudo dpkg --add-architecture arm64' "$work/ran"
check "and installs the cross compilers and arm64's Qt through sudo" \
  grep -qE '^sudo .*apt-get install .*crossbuild-essential-arm64 qt6-base-dev:arm64' "$work/ran"
check "before it configures" grep -qE '^cmake .*debian-arm64\.cmake' <(sed -n '/apt-get install/,$p' "$work/ran")

# Without sudo: every program of the PATH but sudo.
mkdir "$work/nosudo"
IFS=: read -r -a folders <<<"$PATH"
shopt -s nullglob  # a folder of the PATH that is empty or missing has no programs
for folder in "$work/bin" "${folders[@]}"; do
  for program in "$folder"/*; do
    name=${program##*/}
    [ "$name" = sudo ] || [ -e "$work/nosudo/$name" ] || ln -s "$program" "$work/nosudo/$name"
  done
done
rm -f "$work/ran"
status=0
PATH=$work/nosudo "$source/scripts/package" --arch arm64 >"$work/out" 2>&1 || status=$?
check "without sudo, it stops ($status)" test "$status" -ne 0
check "naming the missing packages: $(head -c 300 "$work/out")" \
  grep -qE 'missing: .*crossbuild-essential-arm64 qt6-base-dev:arm64' "$work/out"
check "and the commands to run as root" grep -qF \
  'dpkg --add-architecture arm64 && apt-get update && apt-get install ' "$work/out"
check "and installs or builds nothing: $(work_done)" test -z "$(work_done)"
summary
