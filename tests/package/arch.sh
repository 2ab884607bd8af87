#!/usr/bin/env bash
# scripts/package with an architecture it does not build for, or with words it does not know,
# refuses at once: exit status 2, naming the architectures it builds for, before it installs,
# configures or builds anything (the tools it would run first, on the PATH, note being run).
# Usage: arch.sh
set -euo pipefail
source=$(cd "$(dirname "$0")/../.." && pwd)
source "$source/tests/support/check.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"
for tool in apt-get sudo dpkg-query cmake cpack; do
  printf '#!/bin/sh\necho %s >>"%s"\n' "$tool" "$work/ran" >"$work/bin/$tool"
  chmod +x "$work/bin/$tool"
done
native=$(dpkg --print-architecture)
for words in "--arch sparc64" "--arch=i386" "--arch" "--target arm64" "arm64"; do
  status=0
  # shellcheck disable=SC2086 # each case is words
  PATH=$work/bin:$PATH "$source/scripts/package" $words >"$work/out" 2>&1 || status=$?
  check "'$words' is refused with exit status 2 ($status)" test "$status" -eq 2
  check "'$words' names what it builds for: $(head -c 200 "$work/out")" \
    grep -qE "$native.*arm64.*armhf|arm64.*armhf.*$native" "$work/out"
done
check "nothing was installed, configured or built: $(sort -u "$work/ran" 2>/dev/null | xargs)" \
  test ! -e "$work/ran"
summary
