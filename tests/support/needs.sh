#!/usr/bin/env bash
# Runs a test that needs what a build machine may lack (an X server, Wayland, Wine, a browser, the
# package tools), or, when any of it is missing, names what is missing and exits with 77, which
# ctest counts as skipped: neither failed nor passed.
# Usage: needs.sh NEED... -- COMMAND...
#   A NEED is a program (on the PATH, or by its path), python3:MODULE, a module that the tests'
#   Python imports ($KELVARO_TEST_PYTHON, which the build chooses, else python3 on the PATH), or
#   env:VARIABLE, an environment variable that is set (such as WINEPREFIX, the Wine prefix that
#   tests/windows/wine.env makes).
set -euo pipefail
python=${KELVARO_TEST_PYTHON:-python3}
missing=()
while [ "$1" != -- ]; do
  case $1 in
    python3:*)
      "$python" -c "import ${1#python3:}" 2>/dev/null ||
        missing+=("the Python module ${1#python3:} (for $python)")
      ;;
    env:*)
      variable=${1#env:}
      [ -n "${!variable:-}" ] || missing+=("$variable (not set)")
      ;;
    *) command -v "$1" >/dev/null || missing+=("$1") ;;
  esac
  shift
done
shift
if ((${#missing[@]})); then
  printf -v list '%s, ' "${missing[@]}"
  echo "skipped: this test needs what this machine lacks: ${list%, }"
  exit 77
fi
exec "$@"
