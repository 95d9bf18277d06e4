#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The patch series keeps itself: every patch of patches/series applies with
# no offset (and no fuzz) after the ones before it, the git work tree made
# from it holds the same tree the build patched, and exporting that work
# tree gives back patches/series and every patch byte for byte. Uses the
# build's download of the source, so it needs no network.
#
# Usage: check-series.sh <build dir>
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: $0 <build dir>" >&2; exit 2; }
repo=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "$1" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
status=0
bad() { echo "FAIL: $*"; status=1; }

ORRINTA_QSCINTILLA_DOWNLOAD=$build/qscintilla/download \
  bash "$repo/scripts/qscintilla-series-to-git.sh" "$tmp/tree" 2>"$tmp/import.log" ||
  { cat "$tmp/import.log"; echo "FAIL: the series did not import"; exit 1; }
if grep offset "$tmp/import.log"; then bad "patches apply with offsets"; fi

diff -r --brief --exclude=.git --exclude=.pc "$tmp/tree" "$build/qscintilla/source" ||
  bad "the work tree differs from the build's patched source"

mkdir "$tmp/patches"
cp "$repo/patches/series" "$tmp/patches/series"
bash "$repo/scripts/qscintilla-git-to-series.sh" "$tmp/tree" "$tmp/patches" >/dev/null
for f in "$tmp"/patches/*; do
  name=$(basename "$f")
  cmp -s "$f" "$repo/patches/$name" || { diff -u "$repo/patches/$name" "$f" | head -n 40; bad "$name comes back changed" \
    "(a patch written by hand: run qscintilla-series-to-git.sh, then qscintilla-git-to-series.sh)"; }
done
for f in "$repo"/patches/*.patch; do
  [ -f "$tmp/patches/$(basename "$f")" ] || bad "$(basename "$f") is not in patches/series"
done
[ $status -eq 0 ] && echo "PASS: $(sed -e 's/#.*//' "$repo/patches/series" | grep -c .) patches apply cleanly and round-trip"
exit $status
