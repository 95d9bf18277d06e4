#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The patch series keeps itself: every patch of patches/series applies with
# no offset (and no fuzz) after the ones before it, and with only the
# patches its "Needs:" line names; the git work tree made from it holds the
# same tree the build patched, and exporting that work tree gives back
# patches/series and every patch byte for byte. Uses the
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

# Each patch applies to the packaged source with only the patches its
# "Needs:" line names (and theirs), so the line says what it needs.
needs_of() { awk '!/^#/ { exit } /^# Needs:/ { sub(/^# Needs:[ \t]*/, ""); print }' "$repo/patches/$1"; }
names=($(sed -e 's/#.*//' "$repo/patches/series"))
mkdir "$tmp/pristine"
git -C "$tmp/tree" archive upstream | tar -x -C "$tmp/pristine"
for ((i = 0; i < ${#names[@]}; i++)); do
  name=${names[$i]}
  wanted=" $(needs_of "$name") "
  grown=yes
  while [ $grown = yes ]; do
    grown=no
    for n in $wanted; do
      for m in $(needs_of "$n" 2>/dev/null); do
        case "$wanted" in *" $m "*) ;; *) wanted="$wanted$m "; grown=yes ;; esac
      done
    done
  done
  rm -rf "$tmp/alone"
  cp -a "$tmp/pristine" "$tmp/alone"
  for ((j = 0; j < i; j++)); do
    case "$wanted" in *" ${names[$j]} "*)
      patch -d "$tmp/alone" -p1 -F0 --batch -s <"$repo/patches/${names[$j]}" >/dev/null 2>&1 ||
        bad "${names[$j]} does not apply with only what it needs";;
    esac
  done
  for n in $wanted; do
    found=no
    for ((j = 0; j < i; j++)); do [ "${names[$j]}" != "$n" ] || found=yes; done
    [ $found = yes ] || bad "$name needs $n, which is not above it in the series"
  done
  patch -d "$tmp/alone" -p1 -F0 --batch -s --dry-run <"$repo/patches/$name" >/dev/null 2>&1 ||
    bad "$name does not apply with only what its Needs: line names: ${wanted# }"
done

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
