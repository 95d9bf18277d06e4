#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages the build and the tests need, only when missing.
set -euo pipefail
# dpkg-dev and patch: the build fetches and patches QScintilla's Debian source.
# fonts-dejavu-core: the entity pickers show Greek and mathematical signs on their buttons.
# desktop-file-utils: the install check validates the desktop entry.
# clang and libclang-rt-14-dev (libFuzzer and clang's sanitizer runtimes): make fuzz.
# acl and attr (setfacl, setfattr): the tests of saving a file with an access list or attributes.
packages=(build-essential cmake qt6-base-dev libqscintilla2-qt6-dev libqt6svg6 qt6-qpa-plugins
          dpkg-dev patch xvfb xauth imagemagick fonts-dejavu-core desktop-file-utils clang libclang-rt-14-dev
          acl attr)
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
