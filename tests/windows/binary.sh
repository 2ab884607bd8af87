#!/usr/bin/env bash
# What a Windows user gets in kelvaro.exe: a windowed program (no console) that needs only the
# DLLs Windows itself has, with Kelvaro's icon and version information.
# Usage: binary.sh KELVARO_EXE VERSION, under a Wine prefix made by wine.env, whose system32
# folder stands for what Windows has.
set -euo pipefail
exe=$1
version_number=$2
system32=$WINEPREFIX/drive_c/windows/system32
source "$(dirname "$0")/../support/check.sh"

headers=$(x86_64-w64-mingw32-objdump -p "$exe")
check "a windowed program" grep -q 'Subsystem.*(Windows GUI)' <<<"$headers"
# api-ms-win-* names are Windows' API sets, which its loader maps to its own DLLs.
while read -r dll; do
  check "$dll is a DLL Windows has" bash -c "[[ '$dll' == api-ms-win-* ]] ||
    test -n \"\$(find '$system32' -maxdepth 1 -iname '$dll')\""
done < <(sed -n 's/^\s*DLL Name: //p' <<<"$headers")

ico=$(mktemp)
trap 'rm -f "$ico"' EXIT
wrestool -x -t14 "$exe" >"$ico"
icons=$(icotool -l "$ico" 2>/dev/null)
for size in 16 32 48 256; do
  check "the icon has $size px" grep -q -- "--width=$size --height=$size" <<<"$icons"
done
version=$(strings -el "$exe")
for field in "Kelvaro" "Kelvaro: bitwise operations in base 2" "$version_number" \
  "Copyright (c) 2026 The Kelvaro developers (MIT licence)"; do
  check "the version information holds \"$field\"" grep -qxF "$field" <<<"$version"
done

summary
