#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs a built tree into a temporary prefix and checks what a desktop
# needs: the program, its .desktop file (passing files as %F) and its icon,
# and that the installed program starts and opens a file named to it.
# Usage: scripts/check-install.sh [build-dir]   (default: build)
set -euo pipefail

build=${1:-build}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix

fail() { echo "check-install: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null

[ -x "$prefix/bin/orrinta" ] || fail "bin/orrinta missing or not executable"
desktop=$prefix/share/applications/orrinta.desktop
[ -f "$desktop" ] || fail "share/applications/orrinta.desktop missing"
grep -qx 'Exec=orrinta %F' "$desktop" || fail "the .desktop file does not pass files with %F"
grep -qx 'Icon=orrinta' "$desktop" || fail "the .desktop file names another icon"
for type in text/html application/xhtml+xml text/plain; do
  grep -q "^MimeType=.*$type;" "$desktop" || fail "the .desktop file does not declare $type"
done
report=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $report"
icon=$prefix/share/icons/hicolor/scalable/apps/orrinta.svg
[ -f "$icon" ] || fail "share/icons/hicolor/scalable/apps/orrinta.svg missing"
grep -q '<svg' "$icon" || fail "the icon is not an SVG file"

# The program keeps running until it is closed: a timeout means it came up.
# A file it opens is noted in the recent files of its settings file.
mkdir -p "$work/home" "$work/my site"
printf '<P>hello</P>\r\n' > "$work/my site/page one.htm"
status=0
ORRINTA_HOME=$work/home QT_QPA_PLATFORM=offscreen \
    timeout 5 "$prefix/bin/orrinta" "$work/my site/page one.htm" >/dev/null 2>&1 || status=$?
[ "$status" -eq 124 ] || fail "the installed program ended with status $status"
grep -q "^RecentFile1=$work/my site/page one.htm"$'\r'"\$" "$work/home/orrint.ini" ||
    fail "the installed program did not open the file named to it"

echo "check-install: ok"
