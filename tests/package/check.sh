#!/usr/bin/env bash
# Installs a build into a staging folder and checks what lands there, then builds the Debian
# package and checks its control fields and files.
# Usage: check.sh BUILD_DIR [ARCH]   (ARCH: the package's architecture, by default this machine's)
set -euo pipefail
build=$(cd "$1" && pwd)
arch=${2:-$(dpkg --print-architecture)}
source=$(cd "$(dirname "$0")/../.." && pwd)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
source "$(dirname "$0")/../support/check.sh"

cmake --install "$build" --prefix "$stage/usr" >/dev/null
share=$stage/usr/share
files=(usr/bin/kelvaro
  usr/share/applications/org.example.kelvaro.desktop
  usr/share/metainfo/org.example.kelvaro.metainfo.xml
  usr/share/icons/hicolor/32x32/apps/org.example.kelvaro.png
  usr/share/icons/hicolor/scalable/apps/org.example.kelvaro.svg
  usr/share/man/man1/kelvaro.1.gz
  usr/share/man/bg/man1/kelvaro.1.gz
  usr/share/doc/kelvaro/changelog.gz
  usr/share/doc/kelvaro/copyright)
for file in "${files[@]}"; do check "installs $file" test -s "$stage/$file"; done
check "the program is executable" test -x "$stage/usr/bin/kelvaro"
check "the desktop entry is valid" desktop-file-validate "$share/applications/org.example.kelvaro.desktop"
check "the metainfo is valid" appstreamcli validate --no-net --pedantic \
  "$share/metainfo/org.example.kelvaro.metainfo.xml"
desktop=$share/applications/org.example.kelvaro.desktop
# Docks group the window with its launcher by the window's class, which Qt takes from the
# application's name.
check "the desktop entry names the window's class" grep -qx 'StartupWMClass=Kelvaro' "$desktop"
metainfo=$share/metainfo/org.example.kelvaro.metainfo.xml
for screenshot in $(sed -n 's|.*<image>https://kelvaro.example.org/\(.*\)</image>.*|\1|p' "$metainfo"); do
  check "the metainfo's screenshot $screenshot is in the repository" test -s "$source/$screenshot"
done
check "the metainfo says the interface is Bulgarian" grep -q '<lang>bg</lang>' "$metainfo"
# man sets Cyrillic only in a UTF-8 locale, which C.UTF-8 always is.
check "the manual page reads" bash -c "LC_ALL=C.UTF-8 man -l '$share/man/man1/kelvaro.1.gz' | grep -q 'bitwise operations'"
# The English page reads right in the C locale too, with no warning: it holds no Cyrillic.
check "the manual page reads in the C locale" bash -c "
  out=\$(LC_ALL=C MANWIDTH=80 man -l '$share/man/man1/kelvaro.1.gz' 2>&1) &&
  grep -q 'bitwise operations' <<<\"\$out\" && ! grep -qi 'warning' <<<\"\$out\""
check "the Bulgarian manual page reads" \
  bash -c "LC_ALL=C.UTF-8 man -l '$share/man/bg/man1/kelvaro.1.gz' | grep -q 'побитови операции'"
changelog=$(zcat "$stage/usr/share/doc/kelvaro/changelog.gz")
check "the changelog's newest entry is this version's" grep -qF "kelvaro ($version)" <<<"${changelog%%$'\n'*}"
# A software centre shows the metainfo's newest release: this one, on the changelog's day.
released=$(date -u -d "$(sed -n '0,/^ -- /s/^ -- .*>  //p' <<<"$changelog")" +%F)
newest=$(grep -m1 '<release ' "$metainfo")
check "the metainfo's newest release is $version of $released" \
  grep -qF "<release version=\"$version\" date=\"$released\">" <<<"$newest"
# The hardening dpkg-buildflags gives on Debian 12, which has no control-flow protection yet.
# The program calls no C string function whose buffer size the compiler knows, so there is
# nothing for _FORTIFY_SOURCE to replace in it: the flag is checked in the build instead.
check "the program is built hardened" \
  hardening-check --quiet --nocfprotection --nofortify "$stage/usr/bin/kelvaro"
check "the build fortifies" grep -q '^CMAKE_CXX_FLAGS:.*-D_FORTIFY_SOURCE=2' "$build/CMakeCache.txt"
check "the 32x32 icon is 32x32" \
  grep -q "PNG image data, 32 x 32" <(file "$share/icons/hicolor/32x32/apps/org.example.kelvaro.png")

(cd "$build" && cpack -G DEB -B "$stage/deb" >/dev/null)
deb=$(ls "$stage"/deb/kelvaro_*.deb)
field() { dpkg-deb -f "$deb" "$1"; }
check "package name" test "$(field Package)" = kelvaro
check "package architecture" test "$(field Architecture)" = "$arch"
check "package section" test "$(field Section)" = education
for dependency in libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins fonts-liberation; do
  check "depends on $dependency" grep -qw "$dependency" <<<"$(field Depends)"
done
listing=$(dpkg-deb -c "$deb")
for file in "${files[@]}"; do check "the package holds $file" grep -q "\./$file\$" <<<"$listing"; done

# No tag at all, not even a pedantic one: a new one is either mended or overridden with a reason.
check "lintian finds nothing" lintian -I --pedantic --fail-on error,warning,info,pedantic "$deb"

summary
