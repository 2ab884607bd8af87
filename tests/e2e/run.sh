#!/usr/bin/env bash
# The real program in a real X server, through real keys and mouse clicks: type two operands,
# press Calculate with Enter, copy the output box with Ctrl+A and Ctrl+C and compare what the
# clipboard holds; then click an option for its truth table. Also checks the window's class,
# by which docks match it with its desktop entry. Ends only the processes it started.
set -euo pipefail
program=$1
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
first_operand=(40 72) imp_option=(300 162) output=(200 300)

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
echo "$passed passed, 0 failed"
