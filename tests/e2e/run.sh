#!/usr/bin/env bash
# The real program in a real X server, through real keys and mouse clicks: type two operands,
# press Calculate with Enter, copy the output box with Ctrl+A and Ctrl+C and compare what the
# clipboard holds with the desktop core's own text; then click an option for its truth table.
# Also checks the window's class, by which docks match it with its desktop entry; that a middle
# click pastes the primary selection; that a drag from another program only copies; that a broken
# standard error does not end the program; and what becomes of it when another client unmaps
# its window, destroys its message box or destroys its window. Ends only the processes it
# started; every wait on them has a limit and says what it waited for.
# Usage: run.sh PROGRAM CORE_TEXT DRAG_SOURCE DESTROY_WINDOW
set -euo pipefail
program=$1 core_text=$2 drag_source=$3 destroy_window=$4
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

source "$(dirname "$0")/../../scripts/xvfb.sh"
source "$(dirname "$0")/../support/check.sh"
start_xvfb
pids+=("$XVFB_PID")

# window_of PID WHAT: the first visible window of PID, within 20 s.
window_of() {
  timeout 20 xdotool search --sync --onlyvisible --pid "$1" | head -n 1 | grep . && return 0
  echo "FAILED: $2 showed no window within 20 s" >&2
  exit 1
}
# within SECONDS WHAT COMMAND...: waits that long for COMMAND to succeed; fails saying what
# it waited for.
within() {
  local seconds=$1 what=$2
  shift 2
  wait_until "$seconds" "$@" || fail "no $what within $seconds s"
}
# ended_within PID SECONDS WHAT: waits that long for a child to end and sets `status` to its exit
# status; fails saying what it waited for.
ended_within() {
  timeout "$2" tail --pid="$1" -f /dev/null || fail "$3 did not end within $2 s"
  status=0
  wait "$1" || status=$?
}
# What the desktop core writes, with line feeds as a copy from the output box gives them.
core() { "$core_text" "$@" | sed 's/\r$//'; }

"$program" 2>"$work/program.log" &
pids+=($!)
program_pid=$!
window=$(window_of "$program_pid" "the program")

# Points in the window, in pixels from its top left corner.
click() { xdotool mousemove --window "$window" "$1" "$2" click "${3:-1}"; }
first_operand=(40 72) calculate=(96 128) imp_option=(300 162) output=(200 300)

source "$(dirname "$0")/../support/clipboard.sh"
# output_is FILE: the output box holds what FILE holds; else says what it held.
output_is() {
  output_copies "$1" "$work/copied" && return 0
  diff "$1" "$work/copied" || true
  return 1
}
# first_operand_holds TEXT: what the first operand box holds, through the clipboard.
first_operand_holds() {
  for _ in $(seq 10); do
    click "${first_operand[@]}"
    xdotool key ctrl+a ctrl+c
    sleep 0.3
    [ "$(timeout 2 xclip -o -selection clipboard 2>/dev/null)" = "$1" ] && return 0
  done
  echo "the first operand box holds: $(timeout 2 xclip -o -selection clipboard 2>/dev/null)"
  return 1
}
# calculate_12_10: types 12 and 10 into the operand boxes and clicks Calculate.
calculate_12_10() {
  click "${first_operand[@]}"
  xdotool key ctrl+a
  xdotool type --delay 30 12
  xdotool key Tab Tab ctrl+a  # past the Calculate button to the second operand
  xdotool type --delay 30 10
  click "${calculate[@]}"
}
core report 12 10 >"$work/report"
core table 5 >"$work/table"

check "the window's class is Kelvaro" grep -q '"Kelvaro"' <(xprop -id "$window" WM_CLASS)

click "${first_operand[@]}"
xdotool type --delay 30 12
xdotool key Tab Tab  # past the Calculate button to the second operand
xdotool type --delay 30 10
xdotool key shift+Tab Return  # back to Calculate, which Enter presses
check "the core's report for 12 and 10, calculated with Enter" output_is "$work/report"

click "${imp_option[@]}"
check "the core's truth table of Imp" output_is "$work/table"

# A middle click pastes the primary selection, not the clipboard.
click "${first_operand[@]}"
xdotool key ctrl+a BackSpace
printf 78 | xclip -selection clipboard
printf 56 | xclip -selection primary
click "${first_operand[@]}" 2
check "a middle click pastes the primary selection" first_operand_holds 56

# Drag "12345678 my notes" from another program onto Операнд 1: the drop is a copy, so the
# source keeps its text, and the box takes the 4 characters that fit.
click "${first_operand[@]}"
xdotool key ctrl+a BackSpace
"$drag_source" 500 450 >"$work/drag" &
pids+=($!)
window_of "${pids[-1]}" "the drag source" >/dev/null
xdotool mousemove 560 480 mousedown 1
sleep 0.3
for x in 500 300 100 45; do
  xdotool mousemove --window "$window" "$x" 74
  sleep 0.2
done
xdotool mousemove --window "$window" 40 72
sleep 0.3
xdotool mouseup 1
within 5 "word from the drag source of what the drop did" test -s "$work/drag"
check "a drag from another program is a copy ($(cat "$work/drag"))" \
  test "$(cat "$work/drag")" = copy
check "a drop takes what fits" first_operand_holds 1234

# A standard error whose reader has gone: Qt's next message used to end the program (exit 141).
exec 3> >(exit 0)
sleep 0.2
QT_LOGGING_RULES='*.debug=true' "$program" 2>&3 &
pids+=($!)
broken=${pids[-1]}
exec 3>&-
second_window=$(window_of "$broken" "the program with a broken standard error")
xdotool mousemove --window "$second_window" 300 162 click 1
sleep 1
check "with a broken standard error the program goes on" kill -0 "$broken"
kill "$broken"
ended_within "$broken" 10 "the program with a broken standard error, told to end"

# Another client unmaps the window, as a window manager does to minimise it: the program goes
# on, and works once the window is mapped again.
xdotool windowunmap --sync "$window"
sleep 0.5
check "an unmapped window does not end the program" kill -0 "$program_pid"
xdotool windowmap --sync "$window"
calculate_12_10
check "the window works once mapped again" output_is "$work/report"

# Another client destroys the message box of an overflow: the window is usable again.
click "${first_operand[@]}"
xdotool key ctrl+a
xdotool type --delay 30 4e4
click "${calculate[@]}"
message_box() { xdotool search --onlyvisible --pid "$program_pid" | grep -vx "$window" >"$work/alert"; }
within 5 "message box of the overflow" message_box
"$destroy_window" "$(head -n 1 "$work/alert")"
sleep 0.5
calculate_12_10
check "the window works after its message box was destroyed" output_is "$work/report"

# Another client destroys the window: the program ends, says why, and fails.
"$destroy_window" "$window"
ended_within "$program_pid" 10 "the program without its window"
check "the program without its window fails (exit status $status)" test "$status" -ne 0
check "the program without its window says why" \
  grep -q "another program destroyed the window" "$work/program.log"
summary
