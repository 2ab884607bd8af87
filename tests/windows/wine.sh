#!/usr/bin/env bash
# Runs a Windows program of the build under Wine: ctest's emulator for the Windows build.
# Wine must have been set up first (tests/windows/wine.env, as scripts/test does).
if [ -z "${WINEPREFIX:-}" ]; then
  echo "no Wine prefix: run the Windows tests through scripts/test" >&2
  exit 2
fi
exec wine "$@"
