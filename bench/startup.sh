#!/usr/bin/env bash
# Start-up of Kelvaro against a bare Qt window of the same size, in one run under Xvfb: both are
# started alternately, and the medians of time to mapped window, time to first paint and peak
# memory are printed with their ratios. Wall-clock times swing on a busy machine, so the count
# of instructions each executes up to its first paint, under callgrind, follows as a steady
# measure.
# Usage: bench/startup.sh [BUILD_DIR] [RUNS]   (default build/release-tests, 15 runs each)
set -euo pipefail
build=${1:-build/release-tests}
runs=${2:-15}
probe=$build/bench/startup_probe
work=$(mktemp -d)
xvfb=
cleanup() {
  [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

source "$(dirname "$0")/../scripts/xvfb.sh"
start_xvfb
xvfb=$XVFB_PID
export XDG_RUNTIME_DIR=$work

for _ in $(seq "$runs"); do
  "$probe" "$build/bench/bare_window" >>"$work/bare"
  "$probe" "$build/app/kelvaro" >>"$work/kelvaro"
done

median() {  # column $1 of file $2
  sort -n -k"$1" "$2" | awk -v c="$1" '{v[NR] = $c} END {
    print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
printf '%-14s %12s %12s %12s\n' "" "mapped (ms)" "painted (ms)" "peak (MiB)"
for name in bare kelvaro; do
  printf '%-14s %12.1f %12.1f %12.1f\n' "$name" "$(median 1 "$work/$name")" \
    "$(median 2 "$work/$name")" "$(awk "BEGIN {print $(median 3 "$work/$name") / 1024}")"
done
ratio() { awk "BEGIN {printf \"%.2f\", $(median "$1" "$work/kelvaro") / $(median "$1" "$work/bare")}"; }
printf '%-14s %12s %12s %12s\n' "kelvaro/bare" "$(ratio 1)" "$(ratio 2)" "$(ratio 3)"

if command -v valgrind >/dev/null; then
  for name in bare kelvaro; do
    program=$build/app/kelvaro
    [ "$name" = bare ] && program=$build/bench/bare_window
    "$probe" "$(command -v valgrind)" --tool=callgrind --callgrind-out-file="$work/$name.cg" \
      "$program" >/dev/null 2>&1
    grep -m1 '^summary:' "$work/$name.cg" | awk '{print $2}' >"$work/$name.ir"
  done
  awk -v b="$(cat "$work/bare.ir")" -v k="$(cat "$work/kelvaro.ir")" 'BEGIN {
    printf "instructions to first paint: bare %.1fM, kelvaro %.1fM, ratio %.2f\n",
      b / 1e6, k / 1e6, k / b }'
fi
