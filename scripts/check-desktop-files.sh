#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Validates what an install puts in place for the desktop below a prefix: the
# desktop entry (desktop-file-validate, not even a hint), the AppStream
# metadata (appstreamcli without the network, not even a remark short of the
# pedantic ones), a PNG icon of each size beside the SVG, and the manual page
# (man formats it, groff warns about nothing).
# Usage: scripts/check-desktop-files.sh PREFIX   (an install prefix, or usr/ of
# an unpacked package)
set -euo pipefail

prefix=${1:?usage: check-desktop-files.sh PREFIX}
share=$prefix/share
fail() { echo "check-desktop-files: $*" >&2; exit 1; }

desktop=$share/applications/orrinta.desktop
[ -f "$desktop" ] || fail "share/applications/orrinta.desktop missing"
report=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $report"
[ -z "$report" ] || fail "desktop-file-validate: $report"
for key in Keywords StartupNotify; do
  grep -q "^$key=" "$desktop" || fail "the desktop entry has no $key"
done

metainfo=$share/metainfo/io.github.orrinta.Orrinta.metainfo.xml
[ -f "$metainfo" ] || fail "share/metainfo/io.github.orrinta.Orrinta.metainfo.xml missing"
report=$(appstreamcli validate --no-net "$metainfo" 2>&1) || fail "appstreamcli: $report"
remarks=$(grep -E '^[EWI]: ' <<<"$report" || true)
[ -z "$remarks" ] || fail "appstreamcli: $remarks"
grep -q '<launchable type="desktop-id">orrinta.desktop</launchable>' "$metainfo" ||
    fail "the metadata does not launch orrinta.desktop"

[ -f "$share/icons/hicolor/scalable/apps/orrinta.svg" ] || fail "the scalable icon is missing"
for size in 16 32 48 64 128 256; do
  icon=$share/icons/hicolor/${size}x${size}/apps/orrinta.png
  [ -f "$icon" ] || fail "the $size px icon is missing"
  shape=$(identify -format '%m %wx%h' "$icon" 2>&1) || fail "identify $icon: $shape"
  [ "$shape" = "PNG ${size}x${size}" ] || fail "the $size px icon is $shape"
done

page=$share/man/man1/orrinta.1.gz
[ -f "$page" ] || fail "share/man/man1/orrinta.1.gz missing"
report=$(MANWIDTH=80 man -l "$page" 2>&1 >/dev/null) || fail "man -l: $report"
[ -z "$report" ] || fail "man -l: $report"
report=$(zcat "$page" | groff -ww -z -man 2>&1) || fail "groff: $report"
[ -z "$report" ] || fail "groff: $report"
for section in NAME SYNOPSIS OPTIONS FILES ENVIRONMENT; do
  zgrep -q "^\.SH $section\$" "$page" || fail "the manual page has no $section section"
done

echo "check-desktop-files: ok"
