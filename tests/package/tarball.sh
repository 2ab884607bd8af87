#!/usr/bin/env bash
# The sources as their release tarball holds them, built the ordinary way: unpacked outside the
# checkout, without git and without the network, with plain CMake and no preset or script.
# With make, as a Debian package is built (Release, with dpkg-buildflags' hardening): it builds,
# says nothing of its date, installs with DESTDIR, and its tests pass. With Ninja, and without
# any test framework (-DBUILD_TESTING=OFF): it builds and installs the same files and program.
# Either install's manual pages carry the date of the changelog's newest entry. With emscripten's
# CMake and nothing else given, the page builds, and tells an overflow in Chromium.
# Usage: tarball.sh VERSION   (from a git checkout: the tarball is made of its tracked and new
#                              files)
set -euo pipefail
source=$(cd "$(dirname "$0")/../.." && pwd)
if [ ! -e "$source/.git" ]; then
  echo "skipped: these sources are no git checkout, which the tarball is made from"
  exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$source/tests/support/check.sh"
source "$source/scripts/lib.sh"

# What would be committed now: the tracked files as they are, and the new ones.
cd "$source"
cp "$(git rev-parse --git-path index)" "$work/index"
GIT_INDEX_FILE=$work/index git add -A
tree=$(GIT_INDEX_FILE=$work/index git write-tree)
version=$1
epoch=$(changelog_epoch)
source_tarball "$tree" "$version" "$epoch" "$work/kelvaro-$version.tar.gz"
sleep 1  # git archive dates a tree's files by the second it runs
source_tarball "$tree" "$version" "$epoch" "$work/again.tar.gz"
check "one tree gives one tarball" cmp "$work/kelvaro-$version.tar.gz" "$work/again.tar.gz"
cd "$work"
tar -xzf "kelvaro-$version.tar.gz"
tree=$work/kelvaro-$version

# No network, no SOURCE_DATE_EPOCH, no git above the sources. Where no network namespace can be
# made (a chroot, some containers), the build runs with the machine's network, which it never uses.
isolated=(unshare -rn)
if ! unshare -rn true 2>/dev/null; then
  echo "note: no network namespace can be made here, so the build is not cut off the network"
  isolated=()
fi
offline() { env -u SOURCE_DATE_EPOCH GIT_CEILING_DIRECTORIES="$work" "${isolated[@]}" "$@"; }
flags() { dpkg-buildflags --get "$1"; }
build() {  # NAME GENERATOR CMAKE_OPTION...
  local name=$1 generator=$2
  shift 2
  logged "$name" offline cmake -S "$tree" -B "$work/$name" -G "$generator" \
    -DCMAKE_BUILD_TYPE=Release "$@" &&
    logged "$name" offline cmake --build "$work/$name" --parallel 4 &&
    DESTDIR="$work/$name-stage" logged "$name" offline cmake --install "$work/$name" --prefix /usr
}
logged() {  # NAME COMMAND...: the command's output goes to NAME.log, whose end shows on failure
  local name=$1
  shift
  "$@" >>"$work/$name.log" 2>&1 || {
    tail -n 30 "$work/$name.log"
    return 1
  }
}
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
CXXFLAGS="$(flags CXXFLAGS) $(flags CPPFLAGS)"
LDFLAGS=$(flags LDFLAGS)
export CXXFLAGS LDFLAGS
check "builds and installs with make" build make "Unix Makefiles"
# Without git or SOURCE_DATE_EPOCH, the build finds its date without a word about it.
check "the build says nothing of its date" \
  bash -c "! grep -iE 'SOURCE_DATE_EPOCH|no digits|CMake Warning' '$work/make.log'"
tests() {
  offline ctest --test-dir "$work/make" --parallel 4 --output-on-failure --no-tests=error \
    -E '^reproducible$' >"$work/ctest.log" 2>&1 || {
    filter_ctest <"$work/ctest.log"
    return 1
  }
}
check "its tests pass" tests
# This very test cannot run there, for want of git: ctest counts it as skipped, not passed.
check "a test that cannot run there is skipped" \
  grep -qE '^[0-9]+/[0-9]+ Test +#[0-9]+: tarball .*Skipped' "$work/ctest.log"
check "and says why" grep -q 'skipped: these sources are no git checkout' \
  "$work/make/Testing/Temporary/LastTest.log"
# Without GoogleTest, Google Benchmark or Qt Test, as a machine without them configures.
check "builds and installs with Ninja, without any test framework" build ninja Ninja \
  -DBUILD_TESTING=OFF -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON \
  -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON -DCMAKE_DISABLE_FIND_PACKAGE_Qt6Test=ON
check "make and Ninja install the same files" diff -r -x kelvaro "$work/make-stage" "$work/ninja-stage"
# The program's debugging data name the folders each generator compiles in, and its build id
# is a hash that takes them in; what it runs is the same.
for name in make ninja; do
  strip --remove-section=.note.gnu.build-id -o "$work/$name.program" \
    "$work/$name-stage/usr/bin/kelvaro"
done
check "make and Ninja build the same program" cmp "$work/make.program" "$work/ninja.program"

# The page, as a packager builds it: the build itself picks what the page needs, without the
# desktop's hardening flags, which are not for WebAssembly.
needs() { bash "$source/tests/support/needs.sh" "$@" -- true; }
site=$work/web/web/site
page() {
  logged web offline env -u CXXFLAGS -u LDFLAGS emcmake cmake -S "$tree" -B "$work/web" \
    -DCMAKE_BUILD_TYPE=MinSizeRel &&
    logged web offline env -u CXXFLAGS -u LDFLAGS cmake --build "$work/web" --parallel 4
}
if why=$(needs emcmake esbuild python3:fontTools); then
  check "emscripten's CMake with nothing else builds the page" page
  if ! why=$(needs chromium chromedriver python3:selenium); then
    echo "note: the page's overflow is not tried: ${why#skipped: }"
  elif [ -f "$site/sw.js" ]; then
    check "the page tells each overflow and keeps the partial report" \
      "${KELVARO_TEST_PYTHON:-python3}" "$source/tests/package/page_overflow.py" "$site" "$work/make/tests/core_text"
  fi
else
  echo "note: the page is not built: ${why#skipped: }"
fi

# The day of the changelog's newest entry, read from its date line here rather than worked out
# by the build's own code, which would agree with itself however wrong it were.
released=$(sed -n '0,/^ -- /s/^ -- .*>  //p' "$tree/data/changelog")
[ -n "$released" ] || fail "data/changelog's newest entry has no date line"
day=$(date -u -d "$released" +%F)
for page in man/man1/kelvaro.1.gz man/bg/man1/kelvaro.1.gz; do
  check "$page is dated $day, the day of the changelog's newest entry" \
    grep -qxF ".TH \"kelvaro\" \"1\" \"$day\"" <(zcat "$work/make-stage/usr/share/$page")
done
summary
