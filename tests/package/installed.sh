#!/usr/bin/env bash
# Starts an installed Kelvaro in a fresh X server and waits until its window shows.
# Usage: installed.sh [PROGRAM]   (default: kelvaro on the PATH)
set -euo pipefail
program=${1:-kelvaro}
source "$(dirname "$0")/../../scripts/xvfb.sh"
start_xvfb
"$program" &
program_pid=$!
trap 'kill "$program_pid" "$XVFB_PID" 2>/dev/null || true' EXIT
if timeout 20 xdotool search --sync --onlyvisible --pid "$program_pid" >/dev/null; then
  echo "the installed program shows its window"
  echo "1 passed, 0 failed"
else
  echo "FAILED: the installed program showed no window"
  echo "0 passed, 1 failed"
  exit 1
fi
