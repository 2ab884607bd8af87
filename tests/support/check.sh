# Sourced by the shell tests: check DESCRIPTION COMMAND... counts a check that passes and names
# one that fails; ok DESCRIPTION counts and names a check that the commands before it made;
# fail DESCRIPTION names a failure that nothing after it can go on from, and ends; summary
# prints the count as test runners do and fails if any check did; wait_until SECONDS COMMAND...
# waits that long for a command to succeed.
passed=0
failed=0

check() {
  local what=$1
  shift
  if "$@"; then
    passed=$((passed + 1))
  else
    echo "FAILED: $what"
    failed=$((failed + 1))
  fi
}

ok() {
  echo "ok: $1"
  passed=$((passed + 1))
}

fail() {
  echo "FAILED: $1"
  failed=$((failed + 1))
  summary || exit 1
}

summary() {
  echo "$passed passed, $failed failed"
  [ "$failed" -eq 0 ]
}

wait_until() {
  local seconds=$1
  shift
  for _ in $(seq $((seconds * 10))); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}
