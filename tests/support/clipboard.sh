# Sourced by the tests that read the real program's output box through the clipboard.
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
