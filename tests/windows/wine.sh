#!/usr/bin/env bash
# Runs a Windows program of the build under Wine: ctest's emulator for the Windows build.
# Wine must have been set up first (tests/windows/wine.env, as scripts/test does).
# Without one, the test is skipped (exit code 77 tells ctest so).
if [ -z "${WINEPREFIX:-}" ]; then
  echo "skipped: this test needs WINEPREFIX set: run the Windows tests through scripts/test" >&2
  exit 77
fi
exec wine "$@"
