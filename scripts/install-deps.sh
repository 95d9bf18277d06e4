#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages the build and the tests need, only when missing.
set -euo pipefail
# dpkg-dev and patch: the build fetches and patches QScintilla's Debian source;
# git: the patch series' work tree and its check.
# fonts-dejavu-core: the entity pickers show Greek and mathematical signs on their buttons.
# librsvg2-bin: the build renders the PNG icons from the SVG.
# desktop-file-utils, gtk-update-icon-cache, xdg-utils: the install validates the
#   desktop entry and updates the caches; its check asks xdg-mime for the default.
# appstream, man-db, groff-base: the checks of the metadata and the manual page.
# lintian: make deb's package is checked with it.
# clang and libclang-rt-14-dev (libFuzzer and clang's sanitizer runtimes): make fuzz.
# clang-format: make format and make format-check.
# qt6-webengine-dev: the live preview (leave it out with -DORRINTA_PREVIEW=OFF).
# acl and attr (setfacl, setfattr): the tests of saving a file with an access list or attributes.
# libtidy-dev and pkgconf: the page check's HTML library, found through pkg-config.
packages=(build-essential cmake qt6-base-dev libqscintilla2-qt6-dev libqt6svg6 qt6-qpa-plugins qt6-webengine-dev
          dpkg-dev patch git xvfb xauth imagemagick fonts-dejavu-core librsvg2-bin
          desktop-file-utils gtk-update-icon-cache xdg-utils appstream man-db groff-base lintian
          clang clang-format libclang-rt-14-dev libtidy-dev pkgconf acl attr)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
