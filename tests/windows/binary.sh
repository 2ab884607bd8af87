#!/usr/bin/env bash
# What a Windows user gets in kelvaro.exe: a windowed program (no console) for Windows 10 and
# later that needs only the DLLs Windows itself has, with Kelvaro's icon, a manifest, and its
# version information in English and in Bulgarian.
# The installer, too, carries its version information in both languages and a manifest for
# Windows 10 and later that asks for no more rights than the user has.
# Usage: binary.sh KELVARO_EXE VERSION INSTALLER, under a Wine prefix made by wine.env, whose
# system32 folder stands for what Windows has.
set -euo pipefail
exe=$1
version_number=$2
installer=$3
system32=$WINEPREFIX/drive_c/windows/system32
source "$(dirname "$0")/../support/check.sh"

headers=$(x86_64-w64-mingw32-objdump -p "$exe")
check "a windowed program" grep -q 'Subsystem.*(Windows GUI)' <<<"$headers"
# Qt 6 needs Windows 10.
for field in MajorOSystemVersion MajorSubsystemVersion; do
  check "$field is 10" grep -qE "^$field\s+10$" <<<"$headers"
done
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

manifest=$(wrestool -x --raw -t24 "$exe")
for part in '<supportedOS Id="{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"/>' \
  '>PerMonitorV2</dpiAwareness>' 'name="Microsoft.Windows.Common-Controls" version="6.0.0.0"' \
  'level="asInvoker"'; do
  check "the manifest says $part" grep -qF -- "$part" <<<"$manifest"
done
# Version information is UTF-16, in one resource for both languages or one for each.
version_texts() {
  wrestool -x --raw -t16 "$@" |
    python3 -c 'import sys; print(sys.stdin.buffer.read().decode("utf-16-le", "replace"))'
}
check "the version information is in Bulgarian too" \
  grep -qF "Kelvaro: побитови операции в двоична бройна система" <<<"$(version_texts "$exe")"

check "the installer's version information is in English" \
  grep -qF "Kelvaro setup" <<<"$(version_texts -L 1033 "$installer")"
check "the installer's version information is in Bulgarian" \
  grep -qF "Инсталиране на Kelvaro" <<<"$(version_texts -L 1026 "$installer")"
check "the installer's version is $version_number" \
  grep -qF "$version_number" <<<"$(version_texts -L 1026 "$installer")"
installer_manifest=$(wrestool -x --raw -t24 "$installer")
for part in '<supportedOS Id="{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"/>' 'level="highestAvailable"'; do
  check "the installer's manifest says $part" grep -qF -- "$part" <<<"$installer_manifest"
done

summary
