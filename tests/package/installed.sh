#!/usr/bin/env bash
# Kelvaro as its Debian package installs it, started in a fresh X server as a pupil meets it: the
# window shows, calculates 12 and 10 to the calculation core's own report, and an overflow shows
# a message box under the window's caption and keeps what was written before it. Then every
# library and plugin the running program has loaded is of a package that apt installs with
# Kelvaro's package on a system that has nothing else (its Depends and theirs, no Recommends), or
# of one that every Debian system has (Essential): the Depends are all it needs.
# Usage: installed.sh [--unpack] [--emulator COMMAND] DEB CORE_TEXT
#   Without --unpack, the program is kelvaro on the PATH, installed from DEB; with it, DEB's
#   program, unpacked into a temporary folder beside the machine's libraries. COMMAND (one word
#   or more, such as "qemu-aarch64-static -L /") runs the program and CORE_TEXT, the core_text of
#   the same build.
set -euo pipefail
unpack='' emulator=()
while [ "${1:-}" != "${1#--}" ]; do
  case $1 in
    --unpack) unpack=1 && shift ;;
    --emulator) read -r -a emulator <<<"$2" && shift 2 ;;
    *) echo "installed.sh: unknown option $1" >&2 && exit 2 ;;
  esac
done
deb=$(realpath "$1") core_text=$2
work=$(mktemp -d)
program_pid=
cleanup() {
  [ -z "$program_pid" ] || kill "$program_pid" 2>/dev/null || true
  [ -z "${XVFB_PID:-}" ] || kill "$XVFB_PID" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/xvfb.sh"
source "$here/../support/check.sh"

if [ -n "$unpack" ]; then
  dpkg-deb -x "$deb" "$work/root"
  program=$work/root/usr/bin/kelvaro
else
  program=$(command -v kelvaro) || fail "no kelvaro on the PATH"
  [ "$(dpkg-query -W -f='${Version}' kelvaro)" = "$(dpkg-deb -f "$deb" Version)" ] ||
    fail "the kelvaro installed is not $deb's"
fi
# The core's texts, with the line feeds that a copy from the output box gives.
core() { "${emulator[@]}" "$core_text" "$@" | sed 's/\r$//'; }
status=0
core report 12 10 >"$work/report"
core report 4e4 10 >"$work/partial" 2>/dev/null || status=$?
[ "$status" -eq 3 ] || fail "core_text does not overflow at 4e4 (exit status $status)"

start_xvfb
"${emulator[@]}" "$program" 2>"$work/program.log" &
program_pid=$!
# Qt's start under an emulator on a loaded machine takes seconds, not tens of them.
window=$(timeout 60 xdotool search --sync --onlyvisible --pid "$program_pid" | head -n 1) ||
  fail "the program showed no window within 60 s: $(cat "$work/program.log")"
ok "the program shows its window"

# Points in the window, in pixels from its top left corner.
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }
first_operand=(40 72) calculate=(96 128) output=(200 300)
source "$here/../support/clipboard.sh"
calculate_with_keys 12 10
expect_output "$work/report" "the core's report for 12 and 10"

click "${first_operand[@]}"
xdotool key ctrl+a
xdotool type --delay 30 4e4
click "${calculate[@]}"
other_window() { xdotool search --onlyvisible --pid "$program_pid" | grep -vx "$window"; }
wait_until 30 other_window >/dev/null || fail "no message box within 30 s of an overflow"
# Without a window manager, the keys go to the message box once it is given the focus. (Qt's
# message box copies its text with Ctrl+C on Windows alone: the text is read through AT-SPI by
# the atspi suites.)
alert=$(other_window | head -n 1)
check "an overflow shows a message box titled with the core's caption" \
  test "$(xdotool getwindowname "$alert")" = "$(core caption)"
xdotool windowfocus "$alert" key Return  # its OK button has the focus
no_other_window() { ! other_window >/dev/null; }
wait_until 20 no_other_window || fail "the message box stayed after Enter"
expect_output "$work/partial" "the output box keeps what was written before the overflow"

# Qt's X11 plugin opens libXcursor, and with it libXrender, where they are installed, for the
# cursor theme, and does without them elsewhere.
optional='/lib(Xcursor|Xrender)\.so[.0-9]*$'
# The shared objects the program has loaded, and the packages they are of (a path under /usr that
# dpkg knows by its name before /usr was merged, /lib, is looked up so too), "-" for none.
loaded=$(awk '$6 ~ /\.so[.0-9]*$/ && NF == 6 { print $6 }' "/proc/$program_pid/maps" | sort -u |
  grep -vE "$optional" || true)
owners() {
  local file
  while read -r file; do
    { dpkg -S "$file" 2>/dev/null || dpkg -S "${file#/usr}" 2>/dev/null || echo "-: /"; } |
      sed '/^diversion/d; s/: \/.*//; s/, /\n/g' | awk -v file="$file" '{ print file, $0 }'
  done <<<"$loaded"
}
# Packages as name:arch, an unqualified one being of this machine's architecture, as is one for
# all architectures.
native=$(dpkg --print-architecture)
qualified() { sed -E "/:[a-z0-9]+\$/! s/\$/:$native/; s/:all\$/:$native/"; }
apt-get -s -o Dir::State::status=/dev/null --no-install-recommends install "$deb" 2>/dev/null |
  sed -n 's/^Inst \([^ ]*\) .*/\1/p' | qualified >"$work/brought"
grep -q . "$work/brought" || fail "apt installs nothing with $deb on an empty system"
dpkg-query -W -f='${Package}:${Architecture} ${Essential}\n' | awk '$2 == "yes" { print $1 }' |
  qualified >>"$work/brought"
owners >"$work/owners"
outside=$(while read -r file owner; do
  grep -qxF "$(qualified <<<"$owner")" "$work/brought" && echo "$file ok" || echo "$file $owner"
done <"$work/owners" | awk '$2 == "ok" { good[$1] = 1; next } { bad[$1] = bad[$1] " " $2 }
  END { for (f in bad) if (!(f in good)) print f " (of" bad[f] ")" }' | sed 's/(of -)/(of no package)/')
check "every library the program loaded is of its Depends ($(wc -l <<<"$loaded") files)" \
  test -z "$outside"
[ -z "$outside" ] || echo "$outside"
summary
