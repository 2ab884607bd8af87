#!/usr/bin/env bash
# A release's checksum step (scripts/checksums, as scripts/release runs it) on a folder of every
# kind of file a release holds: SHA256SUMS names each other file once, with its right sum, and
# not itself. Run twice, as on a folder that holds an older SHA256SUMS, it writes the same.
# Usage: checksums.sh
set -euo pipefail
source=$(cd "$(dirname "$0")/../.." && pwd)
source "$source/tests/support/check.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for file in kelvaro-1.0.0.tar.gz kelvaro_1.0.0_amd64.deb kelvaro_1.0.0_arm64.deb \
  kelvaro_1.0.0_armhf.deb kelvaro-1.0.0-win64.exe \
  kelvaro-1.0.0-win64.zip kelvaro-1.0.0-web.zip kelvaro.html; do
  echo "$file" >"$work/$file"
done
named() { sed 's/^[0-9a-f]\{64\}  //' "$work/SHA256SUMS" | LC_ALL=C sort; }
others() { find "$work" -type f ! -name SHA256SUMS -printf '%f\n' | LC_ALL=C sort; }

"$source/scripts/checksums" "$work"
check "SHA256SUMS names every other file once ($(named | tr '\n' ' '))" \
  diff <(others) <(named)
check "each with its sum" bash -c "cd '$work' && sha256sum --quiet --strict -c SHA256SUMS"
before=$(cat "$work/SHA256SUMS")
"$source/scripts/checksums" "$work"
check "run again, it writes the same" test "$before" = "$(cat "$work/SHA256SUMS")"
summary
