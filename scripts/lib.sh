# Shared by the set-up commands: which Debian packages each needs, and how to get them.

# To build and run the program.
BUILD_PACKAGES=(g++ cmake ninja-build qt6-base-dev fonts-liberation)
# To build and run every test: the above, clang with its sanitizer and fuzzer runtime, the test
# and benchmark libraries, and an X server with the tools that drive the real window.
TEST_PACKAGES=("${BUILD_PACKAGES[@]}" clang libclang-rt-14-dev libgtest-dev libbenchmark-dev
  xvfb xdotool xclip pkg-config libxcb1-dev libxcb-damage0-dev
  desktop-file-utils appstream dpkg-dev file)

# Installs those of the given packages that are missing, as root or through sudo.
ensure_packages() {
  local missing=() package
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed' ||
      missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  "${sudo[@]}" apt-get update
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y "${missing[@]}"
}
