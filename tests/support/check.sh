# Sourced by the shell tests: check DESCRIPTION COMMAND... counts a check that passes and names
# one that fails; fail DESCRIPTION names a failure that nothing after it can go on from, and
# ends; summary prints the count as test runners do and fails if any check did.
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

fail() {
  echo "FAILED: $1"
  failed=$((failed + 1))
  summary || exit 1
}

summary() {
  echo "$passed passed, $failed failed"
  [ "$failed" -eq 0 ]
}
