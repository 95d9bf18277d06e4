#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs a built tree as one user would (into ~/.local of a home of its own)
# and checks what a desktop needs: the program, its .desktop file (passing
# files as %F), icons, metadata and manual page (scripts/check-desktop-files.sh),
# that the installed program starts and opens a file named to it, that its
# manual page lists the options its --help gives, and that the install leaves
# the MIME associations up to date (text/html then opens in Orrinta rather
# than in another editor the system offers) and an icon cache listing its icon.
# Usage: scripts/check-install.sh [build-dir]   (default: build)
set -euo pipefail

build=${1:-build}
here=$(dirname "$0")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
home=$work/home
prefix=$home/.local

fail() { echo "check-install: $*" >&2; exit 1; }

# The desktop's view from a session of this home alone, beside a system that
# offers another editor for text/html. No desktop environment is named, so
# xdg-mime answers from the freedesktop.org files themselves.
system=$work/system
mkdir -p "$home" "$system/share/applications" "$system/etc"
cat > "$system/share/applications/rival.desktop" <<'EOF'
[Desktop Entry]
Type=Application
Name=Rival
Exec=rival %F
MimeType=text/html;
EOF
update-desktop-database "$system/share/applications"
default_for_html() {
  env -i PATH="$PATH" HOME="$home" XDG_DATA_DIRS="$system/share" XDG_CONFIG_DIRS="$system/etc" \
      xdg-mime query default text/html
}
[ "$(default_for_html)" = rival.desktop ] || fail "the rival editor's claim is not seen: $(default_for_html)"
# An icon cache kept in the theme folder hides every icon it does not list.
icons=$prefix/share/icons/hicolor
mkdir -p "$icons/48x48/apps"
convert -size 48x48 xc:red "$icons/48x48/apps/rival.png"
gtk-update-icon-cache -q -t -f "$icons"

HOME=$home cmake --install "$build" --prefix "$prefix" >/dev/null

answer=$(default_for_html)
[ "$answer" = orrinta.desktop ] || fail "after the install, text/html opens in '$answer'"
grep -q orrinta "$icons/icon-theme.cache" || fail "the install left the icon cache without its icon"

[ -x "$prefix/bin/orrinta" ] || fail "bin/orrinta missing or not executable"
desktop=$prefix/share/applications/orrinta.desktop
grep -qx 'Exec=orrinta %F' "$desktop" || fail "the .desktop file does not pass files with %F"
grep -qx 'Icon=orrinta' "$desktop" || fail "the .desktop file names another icon"
for type in text/html application/xhtml+xml text/plain; do
  grep -q "^MimeType=.*$type;" "$desktop" || fail "the .desktop file does not declare $type"
done
grep -q '<svg' "$prefix/share/icons/hicolor/scalable/apps/orrinta.svg" || fail "the icon is not an SVG file"
bash "$here/check-desktop-files.sh" "$prefix" >/dev/null
# Debian's copyright and changelog go into the package only.
[ ! -e "$prefix/share/doc" ] || fail "a plain install wrote share/doc"

page=$(MANWIDTH=200 man -l "$prefix/share/man/man1/orrinta.1.gz" 2>/dev/null)
help=$(QT_QPA_PLATFORM=offscreen "$prefix/bin/orrinta" --help 2>/dev/null) || fail "--help failed"
options=$(grep -oE -- '(^|[ ,])--?[a-z?][a-z-]*' <<<"$help" | tr -d ' ,')
[ -n "$options" ] || fail "--help lists no options"
for option in $options; do
  grep -qF -- "$option" <<<"$page" || fail "the manual page does not describe $option"
done

# The program keeps running until it is closed: a timeout means it came up.
# A file it opens is noted in the recent files of its settings file.
mkdir -p "$work/settings" "$work/my site"
printf '<P>hello</P>\r\n' > "$work/my site/page one.htm"
status=0
ORRINTA_HOME=$work/settings QT_QPA_PLATFORM=offscreen \
    timeout 5 "$prefix/bin/orrinta" "$work/my site/page one.htm" >/dev/null 2>&1 || status=$?
[ "$status" -eq 124 ] || fail "the installed program ended with status $status"
grep -q "^RecentFile1=$work/my site/page one.htm"$'\r'"\$" "$work/settings/orrint.ini" ||
    fail "the installed program did not open the file named to it"

echo "check-install: ok"
