# Sourced by the tests that read the real program's output box through the clipboard, with the
# caller's `click` at its `first_operand` and `output` points.
# output_copies FILE COPIED: copies the box with Ctrl+A and Ctrl+C, with the caller's `click`
# at its `output` point, until the clipboard holds what FILE holds, or gives up after 20 tries.
# A copy can stall while another client holds the clipboard, so each read gives up after a
# while and tries again. What was copied last is left in COPIED.
output_copies() {
  local expected=$1 copied=$2
  for _ in $(seq 20); do
    click "${output[@]}"
    xdotool key ctrl+a ctrl+c
    sleep 0.3
    timeout 2 xclip -o -selection clipboard >"$copied" 2>/dev/null || true
    cmp -s "$expected" "$copied" && return 0
  done
  return 1
}

# expect_output FILE WHAT: the box holds what FILE holds (into the caller's $work/copied), and
# check.sh counts WHAT; else the difference is shown and WHAT fails, ending the test.
expect_output() {
  if output_copies "$1" "$work/copied"; then
    ok "$2"
  else
    diff "$1" "$work/copied" || true
    fail "$2"
  fi
}

# calculate_with_keys FIRST SECOND: types the operands into the empty boxes, with the keys alone
# from the first box, and presses Calculate with Enter.
calculate_with_keys() {
  click "${first_operand[@]}"
  xdotool type --delay 50 "$1"
  xdotool key Tab Tab  # past the Calculate button to the second operand
  xdotool type --delay 50 "$2"
  xdotool key shift+Tab Return  # back to Calculate, which Enter presses
}
