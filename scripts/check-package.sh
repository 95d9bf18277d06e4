#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks a built Debian package beyond what lintian looks at: its contents
# (paths, modes and owners) against packaging/contents.txt, its version
# against the changelog and the AppStream release, the dependencies
# dpkg-shlibdeps found plus the plugins loaded at run time, the licences its
# copyright names, its desktop files (scripts/check-desktop-files.sh), and
# that the stripped program it holds runs.
# Usage: scripts/check-package.sh orrinta_VERSION_ARCH.deb
#   After a change to what is installed: scripts/check-package.sh --list DEB
#   prints the contents in the form of packaging/contents.txt.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(dirname "$here")
fail() { echo "check-package: $*" >&2; exit 1; }

# Mode, owner and path of each entry, in the package's order.
contents() { dpkg-deb --contents "$1" | awk '{ print $1, $2, $6 }'; }
if [ "${1:-}" = --list ]; then
  contents "${2:?usage: check-package.sh --list DEB}"
  exit 0
fi
deb=${1:?usage: check-package.sh DEB}
[ -f "$deb" ] || fail "$deb not found"

field() { dpkg-deb --field "$deb" "$1"; }
version=$(field Version)
upstream=${version%-*}
arch=$(field Architecture)
[ "$(basename "$deb")" = "orrinta_${version}_${arch}.deb" ] || fail "the file is not named orrinta_${version}_${arch}.deb"
[ "$arch" = "$(dpkg --print-architecture)" ] || fail "architecture $arch"

expected=$(grep -v '^#' "$source_dir/packaging/contents.txt")
listed=$(contents "$deb")
if [ "$listed" != "$expected" ]; then
  diff <(echo "$expected") <(echo "$listed") >&2 || true
  fail "the contents differ from packaging/contents.txt (< expected, > packaged)"
fi

cmake_version=$(sed -n 's/^project(Orrinta VERSION \([0-9.]*\).*/\1/p' "$source_dir/CMakeLists.txt")
[ "$upstream" = "$cmake_version" ] || fail "package version $version, project version $cmake_version"
changelog_version=$(sed -n '1s/^orrinta (\(.*\)) .*/\1/p' "$source_dir/packaging/changelog")
[ "$version" = "$changelog_version" ] || fail "package version $version, changelog $changelog_version"

depends=$(field Depends)
names=$(sed 's/ ([^)]*)//g; s/, /\n/g' <<<"$depends")
for package in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 qt6-qpa-plugins libqt6svg6; do
  grep -qxF "$package" <<<"$names" || fail "Depends lacks $package: $depends"
done
recommends=$(field Recommends)
for package in qt6-wayland qt6-translations-l10n; do
  grep -qxF "$package" <<<"$(sed 's/, /\n/g' <<<"$recommends")" || fail "Recommends lacks $package: $recommends"
done

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb --extract "$deb" "$root"

copyright=$root/usr/share/doc/orrinta/copyright
head -n1 "$copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
    fail "the copyright file is not in the machine-readable format"
grep -qx 'License: GPL-3+' "$copyright" || fail "the copyright file does not name GPL-3+"
grep -qE '^Files: qscintilla/' "$copyright" || fail "the copyright file does not cover QScintilla"
grep -qx 'License: GPL-3' "$copyright" || fail "the copyright file does not name QScintilla's GPL-3"

release=$(grep -o '<release version="[^"]*"' "$root/usr/share/metainfo/io.github.orrinta.Orrinta.metainfo.xml" |
          head -n1 | cut -d'"' -f2)
[ "$release" = "$upstream" ] || fail "the newest AppStream release is $release, the package $upstream"
bash "$here/check-desktop-files.sh" "$root/usr" >/dev/null

answer=$(QT_QPA_PLATFORM=offscreen "$root/usr/bin/orrinta" --version 2>/dev/null) ||
    fail "the packaged program does not run"
grep -q '^Orrinta ' <<<"$answer" || fail "the packaged program answers --version with: $answer"

echo "check-package: ok"
