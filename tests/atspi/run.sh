#!/usr/bin/env bash
# Runs the AT-SPI suite against the real program, in a D-Bus session and AT-SPI bus of its own,
# on an X server (Xvfb) or under a headless Weston as a native Wayland client.
# Usage: run.sh PROGRAM x11|wayland [SCREENSHOT]
set -euo pipefail
program=$(realpath "$1")
display=$2
screenshot=${3:-}
here=$(cd "$(dirname "$0")" && pwd)

if [ -z "${KELVARO_ATSPI_SESSION:-}" ]; then
  exec env KELVARO_ATSPI_SESSION=1 dbus-run-session -- bash "$0" "$@"
fi

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

# The accessibility bus, as a desktop session starts it.
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
pids+=($!)
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0
export XDG_RUNTIME_DIR=$work
chmod 700 "$work"

case $display in
  x11)
    source "$here/../../scripts/xvfb.sh"
    start_xvfb
    pids+=("$XVFB_PID")
    export QT_QPA_PLATFORM=xcb
    ;;
  wayland)
    unset DISPLAY
    weston --backend=headless-backend.so --socket=wayland-kelvaro --width=1024 --height=768 \
      --idle-time=0 --use-pixman ${screenshot:+--debug} >"$work/weston.log" 2>&1 &
    pids+=($!)
    for _ in $(seq 100); do
      [ -S "$work/wayland-kelvaro" ] && break
      sleep 0.1
    done
    export WAYLAND_DISPLAY=wayland-kelvaro QT_QPA_PLATFORM=wayland
    ;;
  *)
    echo "no such display: $display" >&2
    exit 2
    ;;
esac

/usr/bin/python3 "$here/suite.py" "$program" "$display" "$screenshot"
