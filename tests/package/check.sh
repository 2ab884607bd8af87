#!/usr/bin/env bash
# Installs a build into a staging folder and checks what lands there, then builds the Debian
# package and checks its control fields and files.
# Usage: check.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
passed=0
failed=0
check() {  # description, then the command that must succeed
  local what=$1
  shift
  if "$@"; then
    passed=$((passed + 1))
  else
    echo "FAILED: $what"
    failed=$((failed + 1))
  fi
}

cmake --install "$build" --prefix "$stage/usr" >/dev/null
share=$stage/usr/share
files=(usr/bin/kelvaro
  usr/share/applications/org.example.kelvaro.desktop
  usr/share/metainfo/org.example.kelvaro.metainfo.xml
  usr/share/icons/hicolor/32x32/apps/org.example.kelvaro.png
  usr/share/icons/hicolor/scalable/apps/org.example.kelvaro.svg
  usr/share/doc/kelvaro/copyright)
for file in "${files[@]}"; do check "installs $file" test -s "$stage/$file"; done
check "the program is executable" test -x "$stage/usr/bin/kelvaro"
check "the desktop entry is valid" desktop-file-validate "$share/applications/org.example.kelvaro.desktop"
check "the metainfo is valid" appstreamcli validate --no-net --pedantic \
  "$share/metainfo/org.example.kelvaro.metainfo.xml"
check "the 32x32 icon is 32x32" \
  grep -q "PNG image data, 32 x 32" <(file "$share/icons/hicolor/32x32/apps/org.example.kelvaro.png")

(cd "$build" && cpack -G DEB -B "$stage/deb" >/dev/null)
deb=$(ls "$stage"/deb/kelvaro_*.deb)
field() { dpkg-deb -f "$deb" "$1"; }
check "package name" test "$(field Package)" = kelvaro
check "package architecture" test "$(field Architecture)" = "$(dpkg --print-architecture)"
check "package section" test "$(field Section)" = education
for dependency in libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins fonts-liberation; do
  check "depends on $dependency" grep -qw "$dependency" <<<"$(field Depends)"
done
listing=$(dpkg-deb -c "$deb")
for file in "${files[@]}"; do check "the package holds $file" grep -q "\./$file\$" <<<"$listing"; done

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
