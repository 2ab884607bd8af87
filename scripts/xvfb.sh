# Sourced by the scripts that need an X server: start_xvfb starts Xvfb on a free display,
# exports DISPLAY and sets XVFB_PID, or fails saying so; the caller ends it.
start_xvfb() {
  local display_file
  display_file=$(mktemp)
  Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3>"$display_file" 2>/dev/null &
  XVFB_PID=$!
  for _ in $(seq 100); do
    [ -s "$display_file" ] && break
    sleep 0.1
  done
  if [ ! -s "$display_file" ]; then
    rm -f "$display_file"
    echo "Xvfb did not start within 10 s" >&2
    return 1
  fi
  DISPLAY=":$(cat "$display_file")"
  export DISPLAY
  rm -f "$display_file"
}
