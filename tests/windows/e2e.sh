#!/usr/bin/env bash
# Kelvaro's installer and the installed program under Wine, as a Windows user meets them:
# install silently for all users, with the entry Apps and Features expects; start the installed
# kelvaro.exe, calculate 12 and 10 and read the report through the clipboard, choose Imp, make a
# calculation overflow; install again while it runs (which must fail silently and change nothing,
# and clicked through ask to close it first), close it and install over the old install;
# uninstall while it runs (the same rules), and clicked through, and check that nothing is left
# behind; then the same for the current user alone, where a file that cannot be deleted keeps
# the uninstaller and its entry; and an older Windows, which the installer refuses.
# Usage: e2e.sh BUILD_DIR VERSION CORE_TEXT HOLD_FILE   (under the Wine prefix and X server of
# wine.env; CORE_TEXT is the build's core_text, HOLD_FILE its hold_file)
set -euo pipefail
export LC_ALL=C.UTF-8  # window titles and the clipboard are Cyrillic
build=$1
version=$2
core_text=$3
hold_file=$4
installer=$build/kelvaro-$version-win64.exe
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
program_pid=
holder_pid=
cleanup() {
  [ -z "$program_pid" ] || kill "$program_pid" 2>/dev/null || true
  [ -z "$holder_pid" ] || kill "$holder_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
source "$here/../support/check.sh"

# Wine keeps the letter case the installer gives, so paths are found ignoring case.
find_path() { find "$WINEPREFIX/drive_c" -ipath "$WINEPREFIX/drive_c/$1" 2>/dev/null | head -n 1; }
exists() { [ -n "$(find_path "$1")" ]; }
missing() { ! exists "$1"; }
registry_has() { wine reg query "$1" >/dev/null 2>&1; }
registry_lacks() { ! registry_has "$1"; }
# Uninstall.exe hands over to a copy of itself in %TEMP% and returns 0 at once. A copy run in
# place (_?=FOLDER, which comes last and unquoted) returns the uninstaller's own exit code.
uninstall_in_place() {  # FOLDER OPTION...
  local folder
  folder=$(find_path "$1")
  shift
  cp "$folder/Uninstall.exe" "$work/Uninstall.exe"
  wine cmd /c "$(winepath -w "$work/Uninstall.exe") $* _?=$(winepath -w "$folder")"
}
uninstaller_ended() { ! ps -eo args | grep -qi '[~]nsu'; }
# Clicked through while Kelvaro runs: presses the default button (Next, Install, Uninstall) of
# the first window that the command WINDOWS lists, as pages, until a second window asks to close
# Kelvaro. WHO is the installer or the uninstaller.
has_windows() { [ "$($1 | wc -l)" -ge "$2" ]; }
click_until_asked() {  # WINDOWS WHO
  wait_until 30 has_windows "$1" 1 || fail "the clicked-through $2 showed no window"
  pages=$($1 | head -n 1)
  for _ in $(seq 10); do
    has_windows "$1" 2 && return 0
    xdotool mousemove --window "$pages" 5 5 click 1 key Return
    sleep 1
  done
  fail "the clicked-through $2 did not ask to close Kelvaro"
}

program_folder="Program Files/Kelvaro"
start_menu="ProgramData/Microsoft/Windows/Start Menu/Programs"
shortcut="$start_menu/Kelvaro.lnk"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Kelvaro'
stage=$build/data/windows/stage
# The installed files are those the build staged, byte for byte.
installed_as_built() {
  local folder file
  folder=$(find_path "$1")
  [ -n "$folder" ] || return 1
  while read -r file; do
    cmp -s "$stage/$file" "$(find "$folder" -ipath "$folder/$file" | head -n 1)" || return 1
  done < <(cd "$stage" && find . -type f | sed 's|^\./||')
}
registry_value() { wine reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' | awk -v v="$2" '$1 == v'; }

# 1. Install for all users.
wine "$installer" /S /AllUsers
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
python3 -c 'import sys; sys.exit(sys.argv[2].encode("utf-16-le") not in open(sys.argv[1], "rb").read())' \
  "$link" "Побитовите операции Not, Or, And, Xor, Eqv и Imp в двоична бройна система" ||
  fail "the shortcut's comment is not the Bulgarian description"
ok "a Start-menu shortcut Kelvaro with the Bulgarian description"
[ -z "$(find "$WINEPREFIX/drive_c" -ipath "*/start menu/*" -iname "*uninstall*")" ] ||
  fail "an Uninstall shortcut in the Start menu"
ok "no Uninstall shortcut in the Start menu"
registry_has "$uninstall_key" || fail "no entry in Apps and Features"
for value in "DisplayName REG_SZ Kelvaro" "DisplayVersion REG_SZ $version" \
  "NoModify REG_DWORD 0x1" "NoRepair REG_DWORD 0x1"; do
  [ "$(registry_value "$uninstall_key" "${value%% *}" | xargs)" = "$value" ] ||
    fail "the Apps and Features entry lacks $value: $(registry_value "$uninstall_key" "${value%% *}")"
done
for value in DisplayIcon InstallLocation; do
  registry_value "$uninstall_key" "$value" | grep -qi 'REG_SZ.*Program Files.*Kelvaro' ||
    fail "the Apps and Features entry's $value"
done
registry_value "$uninstall_key" EstimatedSize | grep -qE 'REG_DWORD\s+0x[0-9a-f]*[1-9a-f]' ||
  fail "the Apps and Features entry's EstimatedSize"
ok "an entry in Apps and Features with its version, icon, folder, size, and no Modify or Repair"

# A window that Wine makes and destroys at start can make one search fail: search again.
program_window() {
  window=$(xdotool search --onlyvisible --pid "$program_pid" --name '^kelvaro\.example\.org ' \
    2>/dev/null | head -n 1)
  [ -n "$window" ]
}
start_program() {  # FOLDER: starts its kelvaro.exe, with Wine's messages in program.log
  local exe
  exe=$(find_path "$1/kelvaro.exe")
  (cd "$(dirname "$exe")" && exec wine kelvaro.exe) 2>"$work/program.log" &
  program_pid=$!
  wait_until 60 program_window || fail "the installed program in $1 showed no window"
}
stop_program() {
  kill "$program_pid"
  wait "$program_pid" 2>/dev/null || true
  program_pid=
}

# 2. Start the installed program and calculate, with real keys and clicks. Wine's trace of the
# files it opens tells where Qt looks for its own (every start once opened a qtlogging.ini in
# the folder Qt was built in).
WINEDEBUG=trace+file start_program "$program_folder"
ok "the installed program starts"
caption=$(xdotool getwindowname "$window")
looked_for=$(grep -aioE 'L"[^"]*(qtlogging\.ini|qt\.conf|plugins|qt6?\.ini)[^"]*"' "$work/program.log" |
  sort -u)
# Wine writes each backslash of a path twice, and names a path in more than one form. Besides
# the program's folder, Qt reads the logging rules a user or an administrator may set, in the
# QtProject folders of the user's and of all users' settings; those are theirs, not the build
# machine's.
outside=$(tr -s '\\' <<<"$looked_for" | grep -viF -e 'program files\kelvaro\' \
  -e 'programdata\qtproject\qtlogging.ini' -e 'appdata\local\qtproject\qtlogging.ini' \
  -e 'appdata\roaming\qtproject\qtlogging.ini' || true)
[ -n "$looked_for" ] || fail "Wine's trace shows no file that Qt looked for"
[ -z "$outside" ] || fail "Qt looks outside the program's folder: $outside"
ok "Qt looks for its plugins, configuration and logging rules only in the program's folder"

# Points in the window, in pixels from its top left corner (Wine draws no title bar here).
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }
first_operand=(40 72) calculate=(96 128) imp_option=(300 162)
output=(200 300)

source "$here/../support/clipboard.sh"
calculate_with_keys 12 10
# The core's own texts, with the LF line breaks that reach the X clipboard.
core() { wine "$core_text" "$@" | tr -d '\r'; }
core report 12 10 >"$work/report"
expect_output "$work/report" "the report for 12 and 10 is the core's"

click "${imp_option[@]}"
core table 5 >"$work/table"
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

# 4. Installing while Kelvaro runs fails, silently, with an exit code, and changes nothing; it
# once returned 0 and kept the old kelvaro.exe.
sources=$(find_path "$program_folder/SOURCES.txt")
echo "an earlier install" >>"$sources"
status=0
wine "$installer" /S /AllUsers || status=$?
[ "$status" -ne 0 ] || fail "installing while Kelvaro runs reported success"
grep -q "an earlier install" "$sources" || fail "installing while Kelvaro runs changed files"
ok "installing while Kelvaro runs fails with exit code $status and changes nothing"

# 5. Clicked through while Kelvaro runs, the installer stops at a message that asks to close it,
# having changed nothing; once Kelvaro is closed, Retry (the message's default button) goes on.
wine "$installer" /AllUsers 2>/dev/null &
installer_pid=$!
installer_windows() { xdotool search --onlyvisible --pid "$installer_pid" 2>/dev/null || true; }
click_until_asked installer_windows installer
grep -q "an earlier install" "$sources" || fail "the installer changed files before Kelvaro closed"
stop_program
message=$(installer_windows | grep -vx "$pages" | head -n 1)
xdotool mousemove --window "$message" 5 5 click 1 key Return
installed() { ! grep -q "an earlier install" "$sources"; }
wait_until 30 installed || fail "after Kelvaro closed, Retry did not install"
ok "clicked through, the installer asks to close Kelvaro, and goes on once it is closed"
# Its last page offers to start Kelvaro, chosen, and a desktop shortcut, not chosen: Finish
# starts Kelvaro and makes no shortcut.
kelvaro_windows() { xdotool search --onlyvisible --name '^kelvaro\.example\.org ' 2>/dev/null; }
finish() {
  xdotool mousemove --window "$pages" 5 5 click 1 key Return 2>/dev/null
  sleep 1
  kelvaro_windows | grep -q .
}
wait_until 30 finish || fail "Finish did not start Kelvaro"
[ -z "$(find "$WINEPREFIX/drive_c/users" -ipath '*/desktop/kelvaro.lnk')" ] ||
  fail "the installer made a desktop shortcut nobody chose"
for id in $(kelvaro_windows); do
  kill "$(xdotool getwindowpid "$id")" 2>/dev/null || true
done
wait "$installer_pid" 2>/dev/null || true
ok "Finish starts Kelvaro, as its last page offers, and makes no desktop shortcut unasked"

# 6. Install over the earlier install, silently: every file is replaced, and Apps and Features
# keeps one entry.
echo "an earlier install" >>"$sources"
wine "$installer" /S /AllUsers || fail "installing over an earlier install failed"
installed_as_built "$program_folder" || fail "installing over an earlier install kept old files"
entries=$(wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' 2>/dev/null |
  grep -ci 'kelvaro' || true)
[ "$entries" -eq 1 ] || fail "Apps and Features has $entries entries for Kelvaro"
ok "installing over an earlier install replaces every file and keeps one entry"

# 7. Uninstalling while Kelvaro runs: silently, by Apps and Features' quiet command, it changes
# nothing, and fails with an exit code (it once deleted the rest and the entry, and left
# kelvaro.exe for good); clicked through, it asks to close Kelvaro, and goes on with Retry once
# it is closed, and nothing is left.
uninstaller=$(find_path "$program_folder/Uninstall.exe")
[ -n "$uninstaller" ] || fail "no uninstaller"
unchanged() {  # FOLDER ENTRY SHORTCUT
  installed_as_built "$1" && exists "$1/Uninstall.exe" && registry_has "$2" && exists "$3"
}
start_program "$program_folder"
wine "$uninstaller" /AllUsers /S
wait_until 30 uninstaller_ended || fail "the silent uninstaller did not end"
unchanged "$program_folder" "$uninstall_key" "$shortcut" ||
  fail "uninstalling silently while Kelvaro runs changed something"
status=0
uninstall_in_place "$program_folder" /AllUsers /S || status=$?
[ "$status" -eq 4 ] || fail "uninstalling silently while Kelvaro runs: exit code $status, not 4"
unchanged "$program_folder" "$uninstall_key" "$shortcut" ||
  fail "uninstalling silently while Kelvaro runs changed something"
ok "uninstalling silently while Kelvaro runs fails with exit code 4 and changes nothing"

# Clicked through, as Apps and Features starts it: the confirmation's default button uninstalls.
wine "$uninstaller" /AllUsers 2>/dev/null &
uninstaller_windows() {
  local pid
  pid=$(pgrep -f '[~]nsu' | head -n 1)
  [ -z "$pid" ] || xdotool search --onlyvisible --pid "$pid" 2>/dev/null || true
}
click_until_asked uninstaller_windows uninstaller
unchanged "$program_folder" "$uninstall_key" "$shortcut" ||
  fail "the uninstaller changed something before Kelvaro closed"
stop_program
message=$(uninstaller_windows | grep -vx "$pages" | head -n 1)
xdotool mousemove --window "$message" 5 5 click 1 key Return
wait_until 30 missing "$program_folder" || fail "after Kelvaro closed, Retry did not uninstall"
close() {
  xdotool mousemove --window "$pages" 5 5 click 1 key Return 2>/dev/null
  sleep 1
  uninstaller_ended
}
wait_until 30 close || fail "the uninstaller's last page did not close"
ok "clicked through, the uninstaller asks to close Kelvaro, and goes on once it is closed"
missing "$shortcut" || fail "the uninstaller left the Start-menu shortcut"
registry_lacks "$uninstall_key" || fail "the uninstaller left the Apps and Features entry"
# The uninstaller's copy of itself in %TEMP% asks, as it ends, to go at the next start of
# Windows. (NSIS asks to remove its folder before the file in it, so an empty folder stays.)
wine wineboot -r >/dev/null 2>&1
[ -z "$(find "$WINEPREFIX/drive_c/users" -ipath '*/temp/~nsu*' -type f)" ] ||
  fail "the uninstaller's copy of itself stayed in %TEMP% after a restart"
ok "uninstalling leaves no files, shortcuts or registry keys"

# 8. For the current user alone, as a pupil without administrator rights installs: into the
# user's programs folder, with the entry and the shortcut of that user; its uninstaller removes
# those.
wine "$installer" /S /CurrentUser || fail "installing for the current user failed"
user_folder="users/*/AppData/Local/Programs/Kelvaro"
user_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Kelvaro'
user_shortcut="users/*/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Kelvaro.lnk"
installed_as_built "$user_folder" || fail "installing for the current user: no files in $user_folder"
exists "$user_shortcut" || fail "installing for the current user: no Start-menu shortcut"
registry_has "$user_key" || fail "installing for the current user: no entry in Apps and Features"
missing "$program_folder" && registry_lacks "$uninstall_key" ||
  fail "installing for the current user touched Program Files or the machine's entries"
ok "installs for the current user into %LOCALAPPDATA%\\Programs\\Kelvaro"
quiet=$(registry_value "$user_key" QuietUninstallString | sed 's/^ *QuietUninstallString *REG_SZ *//')
[[ $quiet == *'/CurrentUser /S' ]] || fail "the current user's uninstall command: $quiet"
# A file that another program holds open and that cannot be deleted keeps the uninstaller, the
# shortcut and the entry, so that it can be uninstalled again once the file is free.
wine "$hold_file" "$(winepath -w "$(find_path "$user_folder/LICENSE.txt")")" >"$work/held" &
holder_pid=$!
wait_until 20 grep -qs holding "$work/held" || fail "hold_file did not open LICENSE.txt"
status=0
uninstall_in_place "$user_folder" /CurrentUser /S || status=$?
kill "$holder_pid"
wait "$holder_pid" 2>/dev/null || true
holder_pid=
[ "$status" -eq 5 ] || fail "uninstalling with a file held open: exit code $status, not 5"
exists "$user_folder/LICENSE.txt" && exists "$user_folder/Uninstall.exe" &&
  exists "$user_shortcut" && registry_has "$user_key" ||
  fail "uninstalling with a file held open removed the uninstaller, the shortcut or the entry"
ok "a file that cannot be deleted keeps the uninstaller, its shortcut and its entry"
wine "$(find_path "$user_folder/Uninstall.exe")" /CurrentUser /S
wait_until 60 missing "$user_folder" || fail "the current user's uninstaller left $user_folder"
wait_until 20 registry_lacks "$user_key" || fail "the current user's uninstaller left $user_key"
missing "$user_shortcut" || fail "the current user's uninstaller left the shortcut"
ok "uninstalling the current user's install leaves nothing"

# 9. An older Windows: the installer says so and installs nothing.
wine reg add 'HKCU\Software\Wine' /v Version /t REG_SZ /d win7 /f >/dev/null 2>&1
status=0
wine "$installer" /S /AllUsers || status=$?
wine reg add 'HKCU\Software\Wine' /v Version /t REG_SZ /d win10 /f >/dev/null 2>&1
[ "$status" -ne 0 ] || fail "the installer ran on Windows 7"
missing "$program_folder" || fail "the installer installed on Windows 7"
ok "the installer refuses Windows 7 with exit code $status"

summary
