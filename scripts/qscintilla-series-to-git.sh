#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Unpacks the pinned QScintilla source into a new git work tree <dir>: one
# commit of the source as packaged (tagged "upstream"), then one commit per
# patch of patches/series, in series order. Change the core there as code
# (edit and amend, rebase, add commits), then write the commits back with
# scripts/qscintilla-git-to-series.sh <dir>.
#
# A patch's header becomes its commit's message: the file name without
# ".patch" as the subject, the comment lines below the licence line, without
# their "# ", as the body. The licence line and the "# " come back on export.
#
# Usage: qscintilla-series-to-git.sh <dir>
# The fetch's environment variables apply (scripts/fetch-qscintilla-source.sh);
# ORRINTA_QSCINTILLA_DOWNLOAD=<build>/qscintilla/download reuses a build's
# download instead of asking the archive again.
set -euo pipefail

fail() { echo "qscintilla-series-to-git: $*" >&2; exit 1; }
[ $# -eq 1 ] || { echo "usage: $0 <dir>" >&2; exit 2; }
[ -e "$1" ] && fail "$1 exists; name a folder to create"
command -v git >/dev/null || fail "'git' is missing; scripts/install-deps.sh installs it"
repo=$(cd "$(dirname "$0")/.." && pwd)
series=$repo/patches/series

fetched=$(mktemp -d)
trap 'rm -rf "$fetched"' EXIT
bash "$repo/scripts/fetch-qscintilla-source.sh" --no-patches "$fetched" >&2
mkdir -p "$(dirname "$1")"
mv "$fetched/source" "$1"
dir=$(cd "$1" && pwd)
read -r package version dsc_sha256 <"$fetched/source.pin"

# The commits of the import are the same on every run: a fixed author and
# date, so two imports of one series give the same commit ids.
export GIT_AUTHOR_NAME="QScintilla series" GIT_AUTHOR_EMAIL=series@orrinta.invalid
export GIT_COMMITTER_NAME=$GIT_AUTHOR_NAME GIT_COMMITTER_EMAIL=$GIT_AUTHOR_EMAIL
export GIT_AUTHOR_DATE="2000-01-01T00:00:00+0000" GIT_COMMITTER_DATE="2000-01-01T00:00:00+0000"
g() { git -C "$dir" "$@"; }
g init -q -b series
g config core.autocrlf false
# dpkg-source's record of the Debian patches it applied.
echo /.pc/ >>"$dir/.git/info/exclude"
g add -A
printf '%s %s\n\nDebian source package, .dsc SHA-256 %s\n' "$package" "$version" "$dsc_sha256" |
  g commit -q --cleanup=verbatim -F -
g tag upstream

message=$(mktemp)
trap 'rm -rf "$fetched" "$message"' EXIT
for name in $(sed -e 's/#.*//' "$series"); do
  p=$repo/patches/$name
  [ -f "$p" ] || fail "patches/series names $name, which is not in patches/"
  out=$(patch -d "$dir" -p1 -F0 --forward --batch --no-backup-if-mismatch <"$p" 2>&1) ||
    { echo "$out" >&2; fail "$name does not apply on top of the patches before it"; }
  if grep -q offset <<<"$out"; then
    grep offset <<<"$out" | sed "s/^/qscintilla-series-to-git: $name: /" >&2
  fi
  # The header: the comment lines before the diff, less the licence line.
  {
    printf '%s\n\n' "${name%.patch}"
    awk '!/^#/ { exit } NR > 1 { sub(/^# ?/, ""); print }' "$p"
  } >"$message"
  g add -A
  g commit -q --cleanup=verbatim -F "$message"
done
echo "qscintilla-series-to-git: $dir holds $package $version and $(g rev-list --count upstream..HEAD) patches"
