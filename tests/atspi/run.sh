#!/usr/bin/env bash
# Runs the AT-SPI suite against the real program, in a D-Bus session and AT-SPI bus of its own,
# on an X server (Xvfb) or under a headless Weston as a native Wayland client.
# Usage: run.sh PROGRAM CORE_TEXT x11|wayland [SCREENSHOT]
set -euo pipefail
program=$(realpath "$1")
core_text=$(realpath "$2")
display=$3
screenshot=${4:-}
here=$(cd "$(dirname "$0")" && pwd)

# A runtime folder of its own, so that suites running side by side do not meet: the session
# bus, and the services it starts, take it from here.
if [ -z "${KELVARO_ATSPI_SESSION:-}" ]; then
  XDG_RUNTIME_DIR=$(mktemp -d)
  chmod 700 "$XDG_RUNTIME_DIR"
  export XDG_RUNTIME_DIR
  # The session bus tells of the services it starts, and that it cannot raise its file limit
  # when systemd does not run it, which it needs not.
  exec env KELVARO_ATSPI_SESSION=1 dbus-run-session -- bash "$0" "$@" \
    2> >(grep -vE 'Failed to set fd limit|Activating service|Successfully activated|SpiRegistry daemon' >&2)
fi

work=$XDG_RUNTIME_DIR
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

# The accessibility bus, started by D-Bus as in a desktop session when first asked for.
unset DISPLAY WAYLAND_DISPLAY
# Waits up to 10 s for a condition; fails saying what did not start.
wait_for() {
  local what=$1
  shift
  for _ in $(seq 100); do
    "$@" && return 0
    sleep 0.1
  done
  echo "FAILED: $what did not start within 10 s" >&2
  exit 1
}
accessibility_bus() {
  dbus-send --session --dest=org.a11y.Bus --print-reply /org/a11y/bus org.a11y.Bus.GetAddress \
    >/dev/null 2>&1
}
wait_for "the accessibility bus" accessibility_bus
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

case $display in
  x11)
    source "$here/../../scripts/xvfb.sh"
    start_xvfb
    pids+=("$XVFB_PID")
    export QT_QPA_PLATFORM=xcb
    ;;
  wayland)
    weston --backend=headless-backend.so --socket=wayland-kelvaro --width=1024 --height=768 \
      --idle-time=0 --use-pixman ${screenshot:+--debug} >"$work/weston.log" 2>&1 &
    pids+=($!)
    wait_for "Weston" test -S "$work/wayland-kelvaro"
    export WAYLAND_DISPLAY=wayland-kelvaro QT_QPA_PLATFORM=wayland
    ;;
  *)
    echo "no such display: $display" >&2
    exit 2
    ;;
esac

"${KELVARO_TEST_PYTHON:-python3}" "$here/suite.py" "$program" "$core_text" "$display" "$screenshot"
