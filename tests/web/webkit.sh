#!/usr/bin/env bash
# Runs webkit.py on an X server of its own. Usage: webkit.sh SITE CORE_TEXT
set -euo pipefail
source "$(dirname "$0")/../../scripts/xvfb.sh"
start_xvfb
trap 'kill "$XVFB_PID" 2>/dev/null || true' EXIT
"${KELVARO_TEST_PYTHON:-python3}" "$(dirname "$0")/webkit.py" "$@"
