#!/usr/bin/env bash
# A release is refused, before anything is built, when data/changelog's newest entry is not for
# the version CMake reads, and goes on when it is. scripts/release's own first steps
# (`scripts/release --check`) run on two copies of the tree, each committed in a repository of
# its own so that only the changelog can be at fault: one as it is, and one whose newest entry
# names the next version.
# Usage: release_check.sh VERSION   (from a git checkout: the copies are of its tracked and new
#                                    files)
set -euo pipefail
source=$(cd "$(dirname "$0")/../.." && pwd)
if [ ! -e "$source/.git" ]; then
  echo "skipped: these sources are no git checkout, which a release is made from"
  exit 77
fi
version=$1
other=${version%.*}.$((${version##*.} + 1))
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$source/tests/support/check.sh"

# What would be committed now: the tracked files as they are, and the new ones.
cd "$source"
cp "$(git rev-parse --git-path index)" "$work/index"
GIT_INDEX_FILE=$work/index git add -A
tree=$(GIT_INDEX_FILE=$work/index git write-tree)

# NAME [SED]: a copy of the tree in $work/NAME, with SED run on the changelog's first line, all
# committed.
copy() {
  local dir=$work/$1
  mkdir "$dir"
  git archive "$tree" | tar -x -C "$dir"
  [ -z "${2:-}" ] || sed -i "1$2" "$dir/data/changelog"
  git -C "$dir" init -q
  git -C "$dir" add -A
  git -C "$dir" -c user.name=Kelvaro -c user.email=kelvaro@example.org -c commit.gpgsign=false \
    commit -q -m "the tree as it is"
}
# NAME: scripts/release --check in the copy NAME, its output in $work/NAME.log.
release_check() { (cd "$work/$1" && scripts/release --check) >"$work/$1.log" 2>&1; }
passes() { release_check "$1" || { tail -n 20 "$work/$1.log"; return 1; }; }
refused() { ! release_check "$1"; }
# NAME: what has been built in the copy NAME, if anything.
built() { find "$work/$1" \( -name '*.o' -o -name '*.a' -o -name '*.deb' -o -name 'release-*' \); }

copy same
check "a changelog whose newest entry is for $version passes" passes same
check "and says so" grep -qF "data/changelog's newest entry is for $version" "$work/same.log"

copy other "s/^kelvaro ($version)/kelvaro ($other)/"
check "the copy's newest entry names $other" grep -q "^kelvaro ($other)" "$work/other/data/changelog"
check "a changelog whose newest entry is for $other is refused" refused other
check "with its message" \
  grep -qF "data/changelog's newest entry is not for $version: write it first" "$work/other.log"
for name in other same; do
  made=$(built "$name")
  check "nothing is built ($name)${made:+: $made}" test -z "$made"
done
summary
