#!/usr/bin/env bash
# The real program in a real X server, through real keys and mouse clicks: type two operands,
# press Calculate with Enter, copy the output box with Ctrl+A and Ctrl+C and compare what the
# clipboard holds; then click an option for its truth table. Also checks the window's class,
# by which docks match it with its desktop entry; that a drag from another program only copies;
# that a broken standard error does not end the program; and what becomes of it when another
# client destroys its message box or its window. Ends only the processes it started.
# Usage: run.sh PROGRAM DRAG_SOURCE DESTROY_WINDOW
set -euo pipefail
program=$1 drag_source=$2 destroy_window=$3
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

source "$(dirname "$0")/../../scripts/xvfb.sh"
start_xvfb
pids+=("$XVFB_PID")

"$program" 2>"$work/program.log" &
pids+=($!)
window=$(timeout 20 xdotool search --sync --onlyvisible --pid "${pids[1]}" | head -n 1)

# Points in the window, in pixels from its top left corner.
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }
first_operand=(40 72) calculate=(96 128) imp_option=(300 162) output=(200 300)

source "$(dirname "$0")/../support/clipboard.sh"
expect_output() {
  local expected=$1 name=$2
  if output_copies "$expected" "$work/copied"; then
    echo "ok: $name"
    return 0
  fi
  echo "FAILED: $name; the output box held:"
  diff "$expected" "$work/copied" || true
  return 1
}

passed=0
wm_class=$(xprop -id "$window" WM_CLASS)
if [[ $wm_class == *'"Kelvaro"'* ]]; then
  echo "ok: the window's class is Kelvaro"
  passed=$((passed + 1))
else
  echo "FAILED: the window's class: $wm_class"
  exit 1
fi

click "${first_operand[@]}"
xdotool type --delay 30 12
xdotool key Tab Tab  # past the Calculate button to the second operand
xdotool type --delay 30 10
xdotool key shift+Tab Return  # back to Calculate, which Enter presses
cat >"$work/report" <<'END'
Представяне на числата в двоична бройна система: 
12 = 1100
10 = 1010
 Not 12 = -13 (<= 0) = -1101

12 Or 10 = 14 = 1110

12 And 10 = 8 = 1000

12 Xor 10 = 6 = 110

12 Eqv 10 = -7 (<= 0) = -111

12 Imp 10 = -5 (<= 0) = -101

END
expect_output "$work/report" "report for 12 and 10" || exit 1
passed=$((passed + 1))

click "${imp_option[@]}"
cat >"$work/table" <<'END'
Логическа импликация Imp, където N = Nill
0 Imp 0 = 1
0 Imp 1 = 1
1 Imp 0 = 0
1 Imp 1 = 1
0 Imp N = 1
1 Imp N = N
N Imp 0 = N
N Imp 1 = 1
N Imp N = N
END
expect_output "$work/table" "truth table of Imp" || exit 1
passed=$((passed + 1))

# What the first operand box holds, through the clipboard.
first_operand_holds() {
  local expected=$1
  for _ in $(seq 10); do
    click "${first_operand[@]}"
    xdotool key ctrl+a ctrl+c
    sleep 0.3
    [ "$(timeout 2 xclip -o -selection clipboard 2>/dev/null)" = "$expected" ] && return 0
  done
  return 1
}
fail() {
  echo "FAILED: $1"
  exit 1
}

# Drag "12345678 my notes" from another program onto Операнд 1: the drop is a copy, so the
# source keeps its text, and the box takes the 4 characters that fit.
click "${first_operand[@]}"
xdotool key ctrl+a BackSpace
"$drag_source" 500 450 >"$work/drag" &
pids+=($!)
timeout 20 xdotool search --sync --onlyvisible --pid "${pids[-1]}" >/dev/null
xdotool mousemove 560 480 mousedown 1
sleep 0.3
for x in 500 300 100 45; do
  xdotool mousemove --window "$window" "$x" 74
  sleep 0.2
done
xdotool mousemove --window "$window" 40 72
sleep 0.3
xdotool mouseup 1
for _ in $(seq 50); do
  [ -s "$work/drag" ] && break
  sleep 0.1
done
[ "$(cat "$work/drag")" = copy ] || fail "a drag from another program was taken as: $(cat "$work/drag")"
first_operand_holds 1234 || fail "the dropped text in the first operand box: $(timeout 2 xclip -o -selection clipboard)"
echo "ok: a drag from another program copies what fits"
passed=$((passed + 1))

# A standard error whose reader has gone: Qt's next message used to end the program (exit 141).
exec 3> >(exit 0)
sleep 0.2
QT_LOGGING_RULES='*.debug=true' "$program" 2>&3 &
pids+=($!)
broken=${pids[-1]}
exec 3>&-
second_window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$broken" | head -n 1)
xdotool mousemove --window "$second_window" 300 162 click 1
sleep 1
kill -0 "$broken" 2>/dev/null || fail "with a broken standard error the program ended"
echo "ok: a broken standard error does not end the program"
passed=$((passed + 1))
kill "$broken"

# Another client destroys the message box of an overflow: the window is usable again.
click "${first_operand[@]}"
xdotool key ctrl+a
xdotool type --delay 30 4e4
click "${calculate[@]}"
alert=
for _ in $(seq 50); do
  alert=$(xdotool search --onlyvisible --pid "${pids[1]}" | grep -vx "$window" | head -n 1) || true
  [ -n "$alert" ] && break
  sleep 0.1
done
[ -n "$alert" ] || fail "an overflow shows a message box"
"$destroy_window" "$alert"
sleep 0.5
click "${first_operand[@]}"
xdotool key ctrl+a
xdotool type --delay 30 12
click "${calculate[@]}"
expect_output "$work/report" "the window works after its message box was destroyed" || exit 1
passed=$((passed + 1))

# Another client destroys the window: the program ends, says why, and fails.
"$destroy_window" "$window"
status=0
timeout 10 tail --pid="${pids[1]}" -f /dev/null || true
wait "${pids[1]}" || status=$?
[ "$status" -ne 0 ] && [ "$status" -ne 124 ] || fail "the program without its window exited with $status"
grep -q "another program destroyed the window" "$work/program.log" ||
  fail "the program without its window said: $(cat "$work/program.log")"
echo "ok: the program ends when another client destroys its window"
passed=$((passed + 1))
echo "$passed passed, 0 failed"
