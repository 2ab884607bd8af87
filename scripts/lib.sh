# Shared by the set-up commands: which Debian packages each needs, how to get them, and how to
# keep a long step quiet unless it fails.

# To build and run the program: the compiler, Qt with its Bulgarian translations, the tools
# that cut them down, and its Wayland plugin, X11's protocol headers, the font, and the manual
# pages' formatter.
BUILD_PACKAGES=(g++ cmake ninja-build git qt6-base-dev qt6-translations-l10n qt6-l10n-tools
  python3 qt6-wayland libxcb1-dev fonts-liberation scdoc)
# To make the Debian package: the above and dpkg's tools, which find the libraries it depends on.
PACKAGE_PACKAGES=("${BUILD_PACKAGES[@]}" dpkg-dev file)
# The architectures scripts/package also builds for, on any other: Raspberry Pi OS's, which is
# Debian 12 for arm64 and armhf. Each has its toolchain file, cmake/debian-<arch>.cmake.
CROSS_ARCHES=(arm64 armhf)
# To make the package for the architecture ARCH on another one (into the array CROSS_PACKAGES):
# the above, whose tools the build runs on this machine (the host Qt's among them), Debian's cross
# compilers for ARCH, and Debian's Qt of ARCH beside this machine's own.
set_cross_packages() {
  CROSS_PACKAGES=("${PACKAGE_PACKAGES[@]}" "crossbuild-essential-$1" "qt6-base-dev:$1")
}
# To test that build, beside the packages of every test: qemu-user, which runs its programs here.
CROSS_TEST_PACKAGES=(qemu-user-static)
# To build for Windows and test there: MinGW-w64, Wine, NSIS, the host Qt whose tools the
# Windows Qt uses, and the sources of Qt (fetched by apt) and GoogleTest; Xvfb and xdotool
# drive the program under Wine.
WINDOWS_PACKAGES=(cmake ninja-build qt6-base-dev qt6-translations-l10n qt6-l10n-tools python3
  g++-mingw-w64-x86-64-posix wine64 nsis
  googletest dpkg-dev zip unzip xvfb xdotool xclip x11-xkb-utils)
# To build the page: emscripten, and the font with the tools that cut it down.
WEB_PACKAGES=(cmake ninja-build emscripten esbuild fonts-liberation2 python3-fonttools python3-brotli)
# To build and run every test: all of the above; clang with its sanitizer and fuzzer runtime
# and LLVM's C++ library; the test and benchmark libraries; an X server, Weston and the tools
# that drive the real window, AT-SPI among them; the package and Windows binary checkers;
# Chromium, WebKit with their drivers and Firefox for the page; the Orca screen reader with
# speech-dispatcher, which its suites hear, and espeak-ng, by whose phonemes they judge what a
# listener hears; and the source of Bulgarian's locale, whose decimal comma the conversions must
# ignore.
TEST_PACKAGES=("${PACKAGE_PACKAGES[@]}" "${WINDOWS_PACKAGES[@]}" "${WEB_PACKAGES[@]}" clang
  libclang-rt-14-dev
  libc++-14-dev libc++abi-14-dev libgtest-dev libbenchmark-dev
  x11-utils weston python3-pyatspi at-spi2-core dbus
  pkg-config libxcb1-dev libxcb-damage0-dev
  desktop-file-utils appstream lintian devscripts man-db icoutils procps
  chromium chromium-driver webkit2gtk-driver python3-selenium firefox-esr
  orca speech-dispatcher espeak-ng locales)

# Installs those of the given packages that are missing, as root or through sudo. A package of
# another architecture (qt6-base-dev:arm64) has dpkg take that architecture first.
ensure_packages() {
  local missing=() package
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed' ||
      missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  local arch new_arches=()
  for arch in $(printf '%s\n' "${missing[@]}" | sed -n 's/^[^:]*:\(.*\)/\1/p' | sort -u); do
    [ "$arch" = "$(dpkg --print-architecture)" ] ||
      dpkg --print-foreign-architectures | grep -qx "$arch" || new_arches+=("$arch")
  done
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
      echo "These Debian packages are missing: ${missing[*]}" >&2
      local add=
      for arch in "${new_arches[@]}"; do add+="dpkg --add-architecture $arch && "; done
      ((${#new_arches[@]})) && add+="apt-get update && "
      echo "Install them as root (${add}apt-get install ${missing[*]}), or run this script as root." >&2
      exit 1
    fi
    sudo=(sudo)
  fi
  for arch in "${new_arches[@]}"; do "${sudo[@]}" dpkg --add-architecture "$arch"; done
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >/dev/null
}

# Runs a command with its output in a log, and shows the log's end only when it fails.
quietly() {
  local log
  log=$(mktemp)
  if "$@" >"$log" 2>&1; then
    rm -f "$log"
  else
    local status=$?
    tail -n 60 "$log"
    rm -f "$log"
    return "$status"
  fi
}

# ctest's output without a line for each test that starts or passes.
filter_ctest() { grep -vE '^ *([0-9]+/[0-9]+ Test +#[0-9]+: .* Passed|Start +[0-9]+: )'; }

# Configures a preset quietly, with any further cache settings given, builds it, then runs its
# tests, printing failures and the summary but not a line for every test that passed.
build_and_test() {
  local preset=$1
  shift
  echo "== $preset"
  quietly cmake --preset "$preset" "$@"
  quietly cmake --build --preset "$preset"
  ctest --preset "$preset" --parallel "$(nproc)" | filter_ctest
}

# The same for the release build and its tests for ARCH, one of CROSS_ARCHES, cross-compiled in
# build/release-tests-ARCH: its tests run under qemu-user, its package is checked and started so.
cross_build_and_test() {
  local arch=$1 build=build/release-tests-$1
  echo "== release-tests $arch"
  quietly cmake --preset release-tests -B "$build" --toolchain "$PWD/cmake/debian-$arch.cmake" \
    -DKELVARO_GTEST_SOURCE=/usr/src/googletest
  quietly cmake --build "$build"
  ctest --test-dir "$build" --output-on-failure --no-tests=error --parallel "$(nproc)" |
    filter_ctest
}

# What the page's tests take from the npm registry, pinned: axe-core, which audits the page's
# accessibility, and puppeteer-core, which drives Firefox through WebDriver BiDi (24.43.1 is the
# newest that runs on Debian 12's node).
TEST_NPM_PACKAGES=(axe-core@4.10.3 puppeteer-core@24.43.1)

# Installs the given name@version packages into the folder PREFIX/node_modules unless each is
# there in its version. All at once: npm removes from the folder what it is not asked for.
ensure_npm_packages() {
  local prefix=$1 package stale=0
  shift
  command -v npm >/dev/null || ensure_packages npm
  for package in "$@"; do
    grep -qs "\"version\": \"${package##*@}\"" "$prefix/node_modules/${package%@*}/package.json" ||
      stale=1
  done
  ((stale)) || return 0
  quietly npm install --no-save --no-package-lock --prefix "$prefix" "$@"
}

# The date of the changelog's newest entry in seconds since 1970: the epoch of a release and of
# every build from its tarball.
changelog_epoch() {
  cmake -DCHANGELOG=data/changelog -P cmake/changelog_epoch.cmake
}

# Writes the sources of TREE (a commit or a tree of this repository) as the gzipped tarball OUT,
# everything under kelvaro-VERSION/, with the times of EPOCH and nothing of this machine (owner,
# umask, the order its disk lists files in), so that one tree always gives the same bytes.
source_tarball() {
  local tree=$1 version=$2 epoch=$3 out=$4 work
  work=$(mktemp -d)
  git archive --prefix="kelvaro-$version/" "$tree" | tar -x -C "$work"
  tar -c -C "$work" --format=gnu --sort=name --mtime="@$epoch" --owner=0 --group=0 \
    --numeric-owner --mode=u+rw,go=rX "kelvaro-$version" | gzip -9n >"$out"
  rm -rf "$work"
}
