#!/usr/bin/env bash
# The Debian package of a build for another architecture, unpacked beside the libraries of that
# architecture that its Depends name and started under qemu-user as installed.sh starts an
# installed one, with the core's texts from the same build.
# Usage: emulated.sh BUILD_DIR CORE_TEXT EMULATOR...
set -euo pipefail
build=$1 core_text=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$build" && cpack -G DEB -B "$work" >/dev/null)
bash "$(dirname "$0")/installed.sh" --unpack --emulator "$*" "$work"/kelvaro_*.deb "$core_text"
