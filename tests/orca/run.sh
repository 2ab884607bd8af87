#!/usr/bin/env bash
# Runs an Orca suite in a world of its own: a private X display (Xvfb), D-Bus session and AT-SPI
# bus, and private home and XDG folders, so that Orca's settings and speech-dispatcher's (its
# dummy module, which needs no sound card) are the test's alone.
# Usage: run.sh SUITE.py ARGUMENTS...
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

if [ -z "${KELVARO_ORCA_SESSION:-}" ]; then
  work=$(mktemp -d)
  chmod 700 "$work"
  mkdir -p "$work"/{home,config/speech-dispatcher,data,cache,runtime,services}
  chmod 700 "$work/runtime"
  # Speech goes to the dummy module; what Orca says is read from its debug log.
  cat >"$work/config/speech-dispatcher/speechd.conf" <<CONF
AddModule "dummy" "sd_dummy" ""
DefaultModule dummy
LogDir "$work/cache"
CONF
  # A session bus that starts the accessibility bus alone: no portal or settings service of the
  # machine's joins in.
  ln -s /usr/share/dbus-1/services/org.a11y.Bus.service "$work/services/"
  cat >"$work/bus.conf" <<CONF
<busconfig>
  <type>session</type>
  <listen>unix:dir=$work/runtime</listen>
  <servicedir>$work/services</servicedir>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
CONF
  # Orca's own words ("push button", "read only") in English, which the suites look for; the
  # page's and the program's are Bulgarian whatever the locale.
  status=0
  env KELVARO_ORCA_SESSION=1 HOME="$work/home" XDG_CONFIG_HOME="$work/config" \
    XDG_DATA_HOME="$work/data" XDG_CACHE_HOME="$work/cache" XDG_RUNTIME_DIR="$work/runtime" \
    KELVARO_ORCA_WORK="$work" LANG=C.UTF-8 LANGUAGE= LC_ALL= GSETTINGS_BACKEND=memory \
    dbus-run-session --config-file="$work/bus.conf" -- bash "$0" "$@" 2>"$work/session.log" ||
    status=$?
  # What the session's services said, only when a check failed.
  ((status == 0)) ||
    grep -vE 'Activating service|Successfully activated|Failed to set fd limit' "$work/session.log" |
    tail -n 40 >&2
  rm -rf "$work"
  exit "$status"
fi

pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
}
trap cleanup EXIT

source "$here/../../scripts/xvfb.sh"
start_xvfb
pids+=("$XVFB_PID")
source "$here/../support/check.sh"
# The accessibility bus, started by D-Bus when first asked for, as in a desktop session, and
# marked in use, as a desktop does when a screen reader runs; Firefox and Qt are told outright.
accessibility_bus() {
  dbus-send --session --dest=org.a11y.Bus --print-reply /org/a11y/bus org.a11y.Bus.GetAddress \
    >/dev/null 2>&1
}
wait_until 10 accessibility_bus || { echo "FAILED: no accessibility bus within 10 s"; exit 1; }
dbus-send --session --dest=org.a11y.Bus --print-reply /org/a11y/bus \
  org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled variant:boolean:true \
  >/dev/null
export GNOME_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
"${KELVARO_TEST_PYTHON:-python3}" "$@"
