#!/usr/bin/env bash
# Kelvaro's installer and the installed program under Wine, as a Windows user meets them:
# install silently, start the installed kelvaro.exe, calculate 12 and 10 and read the report
# through the clipboard, choose Imp, make a calculation overflow, close the program, uninstall
# silently and check that nothing is left behind.
# Usage: e2e.sh BUILD_DIR VERSION   (under the Wine prefix and X server of wine.env)
set -euo pipefail
export LC_ALL=C.UTF-8  # window titles and the clipboard are Cyrillic
build=$1
version=$2
installer=$build/kelvaro-$version-win64.exe
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
program_pid=
cleanup() {
  [ -z "$program_pid" ] || kill "$program_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
passed=0
fail() {
  echo "FAILED: $*"
  echo "$passed passed, 1 failed"
  exit 1
}
ok() {
  echo "ok: $*"
  passed=$((passed + 1))
}

# Wine keeps the letter case the installer gives, so paths are found ignoring case.
find_path() { find "$WINEPREFIX/drive_c" -ipath "$WINEPREFIX/drive_c/$1" 2>/dev/null | head -n 1; }
exists() { [ -n "$(find_path "$1")" ]; }
missing() { ! exists "$1"; }
registry_has() { wine reg query "$1" >/dev/null 2>&1; }
registry_lacks() { ! registry_has "$1"; }
# Waits up to $1 seconds for a condition.
wait_until() {
  local seconds=$1
  shift
  for _ in $(seq $((seconds * 5))); do
    "$@" && return 0
    sleep 0.2
  done
  return 1
}

program_folder="Program Files/Kelvaro"
shortcut="ProgramData/Microsoft/Windows/Start Menu/Programs/Kelvaro/Kelvaro.lnk"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Kelvaro'
vendor_key='HKLM\Software\The Kelvaro developers'

# 1. Install. An installer that cannot install still exits 0, so the files are what counts.
wine "$installer" /S
wait_until 60 exists "$program_folder/kelvaro.exe" ||
  fail "the installer put no kelvaro.exe into $program_folder"
ok "installs kelvaro.exe into Program Files"
for file in LICENSE.txt SOURCES.txt licenses/Qt/LGPL-3.0-only.txt licenses/Qt/GPL-3.0-only.txt; do
  test -n "$(find_path "$program_folder/$file")" || fail "the installer put no $file"
done
ok "installs Kelvaro's and Qt's licences and where their sources are"
link=$(find_path "$shortcut")
[ -n "$link" ] || fail "no Start-menu shortcut Kelvaro"
# A shortcut keeps its comment in UTF-16.
/usr/bin/python3 -c 'import sys; sys.exit(sys.argv[2].encode("utf-16-le") not in open(sys.argv[1], "rb").read())' \
  "$link" "Побитовите операции Not, Or, And, Xor, Eqv и Imp в двоична бройна система" ||
  fail "the shortcut's comment is not the Bulgarian description"
ok "a Start-menu shortcut Kelvaro with the Bulgarian description"
registry_has "$uninstall_key" || fail "no entry in Apps and Features"
wine reg query "$uninstall_key" /v DisplayName 2>/dev/null | grep -q Kelvaro ||
  fail "the Apps and Features entry is not named Kelvaro"
ok "an entry in Apps and Features"

# 2. Start the installed program and calculate, with real keys and clicks.
exe=$(find_path "$program_folder/kelvaro.exe")
(cd "$(dirname "$exe")" && exec wine kelvaro.exe) 2>"$work/program.log" &
program_pid=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --pid "$program_pid" | head -n 1) ||
  fail "the installed program showed no window"
ok "the installed program starts"
caption=$(xdotool getwindowname "$window")

# Points in the window, in pixels from its top left corner (Wine draws no title bar here).
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }
first_operand=(40 72) second_operand=(136 72) calculate=(96 128) imp_option=(300 162)
output=(200 300)

source "$here/../support/clipboard.sh"
expect_output() {
  if output_copies "$1" "$work/copied"; then
    ok "$2"
  else
    diff "$1" "$work/copied" || true
    fail "$2"
  fi
}

click "${first_operand[@]}"
xdotool type --delay 50 12
xdotool key Tab Tab  # past the Calculate button to the second operand
xdotool type --delay 50 10
xdotool key shift+Tab Return  # back to Calculate, which Enter presses
sed -n '/^REPORT$/,/^END$/p' "$here/expected.txt" | sed '1d;$d' >"$work/report"
expect_output "$work/report" "the report for 12 and 10 is the Linux program's"

click "${imp_option[@]}"
sed -n '/^IMP$/,/^END$/p' "$here/expected.txt" | sed '1d;$d' >"$work/table"
expect_output "$work/table" "choosing Imp shows its table"

# 3. An overflow: the message box, titled with the caption, and the program goes on.
click "${first_operand[@]}"
xdotool key ctrl+a
xdotool type --delay 50 4e4
click "${calculate[@]}"
# The program's windows other than the main one, by their titles.
other_titles() {
  local id
  for id in $(xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null); do
    [ "$id" = "$window" ] || xdotool getwindowname "$id" 2>/dev/null
  done
}
message_shown() { [ "$(other_titles)" = "$caption" ]; }
wait_until 20 message_shown || fail "no message box titled with the caption after an overflow"
ok "an overflow shows a message box titled with the caption"
# A message box copies its title and text with Ctrl+C.
message_says() {
  xdotool key ctrl+c
  sleep 0.3
  timeout 2 xclip -o -selection clipboard 2>/dev/null |
    grep -qF "При Not 40000 числото -40001 не се побира в 16-битово цяло число"
}
wait_until 20 message_says || fail "the message does not name the value and the width"
ok "the message names the value and the width in Bulgarian"
xdotool key Return  # its OK button has the focus
message_gone() { ! kill -0 "$program_pid" 2>/dev/null || [ -z "$(other_titles)" ]; }
wait_until 20 message_gone || fail "the message box stayed after Enter"
kill -0 "$program_pid" 2>/dev/null || fail "the program ended after the overflow"
ok "the program keeps running after the overflow"

# 4. Close the program, uninstall silently, and nothing is left.
kill "$program_pid"
wait "$program_pid" 2>/dev/null || true
program_pid=
uninstaller=$(find_path "$program_folder/Uninstall.exe")
[ -n "$uninstaller" ] || fail "no uninstaller"
wine "$uninstaller" /S
# The uninstaller runs again from a copy in %TEMP% and returns at once.
wait_until 60 missing "$program_folder" || fail "the uninstaller left $program_folder"
wait_until 20 registry_lacks "$vendor_key" || fail "the uninstaller left $vendor_key"
missing "$(dirname "$shortcut")" || fail "the uninstaller left the Start-menu folder"
registry_lacks "$uninstall_key" || fail "the uninstaller left the Apps and Features entry"
# The uninstaller's copy of itself in %TEMP% asks, as it ends, to go at the next start of
# Windows. (NSIS asks to remove its folder before the file in it, so an empty folder stays.)
uninstaller_ended() { ! ps -eo args | grep -qi '[~]nsu'; }
wait_until 30 uninstaller_ended || fail "the uninstaller did not end"
wine wineboot -r >/dev/null 2>&1
[ -z "$(find "$WINEPREFIX/drive_c/users" -ipath '*/temp/~nsu*' -type f)" ] ||
  fail "the uninstaller's copy of itself stayed in %TEMP% after a restart"
ok "uninstalling leaves no files, shortcuts or registry keys"

echo "$passed passed, 0 failed"
