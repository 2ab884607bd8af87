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
source "$(dirname "$0")/../support/check.sh"
shows_window() { timeout 20 xdotool search --sync --onlyvisible --pid "$program_pid" >/dev/null; }
check "the installed program shows its window within 20 s" shows_window
summary
