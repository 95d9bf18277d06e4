#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fetches the source of Debian's package qscintilla2 with apt's own source
# download and applies patches/qscintilla-*.patch, leaving the patched tree in
# <dest>/source.
#
# apt runs on a private configuration under <dest>/apt: a sources list that
# holds the source ("deb-src") variant of the Debian archive this machine is
# configured for, its own package lists and cache. The system's apt setup is
# only read, never changed, and none of this needs root.
#
# Usage: fetch-qscintilla-source.sh <dest>
set -euo pipefail

[ $# -eq 1 ] || { echo "usage: $0 <dest>" >&2; exit 2; }
mkdir -p "$1"
dest=$(cd "$1" && pwd)
repo=$(cd "$(dirname "$0")/.." && pwd)
package=qscintilla2

fail() { echo "fetch-qscintilla-source: $*" >&2; exit 1; }
for tool in apt-get apt-config dpkg-source patch; do
  command -v "$tool" >/dev/null ||
    fail "'$tool' is missing; scripts/install-deps.sh installs it (packages dpkg-dev, patch)"
done

apt_dir=$dest/apt
work=$dest/work
rm -rf "$apt_dir" "$work" "$dest/source"
mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$work"

# Where this machine keeps its sources, as apt itself resolves the paths.
system_list=/etc/apt/sources.list
system_parts=/etc/apt/sources.list.d
eval "$(apt-config shell system_list Dir::Etc::sourcelist/f system_parts Dir::Etc::sourceparts/d)"

# Repositories whose origin the system's package lists already know, as
# "<uri>/ <suite> <origin>": entries known to come from elsewhere than Debian
# are left out. Unknown ones (lists never fetched) are kept.
apt-get indextargets --format '$(REPO_URI) $(RELEASE) $(ORIGIN)' 2>/dev/null |
  sort -u >"$apt_dir/origins" || true

# One-line format: every "deb" or "deb-src" line becomes "deb-src" (discs left
# out).
one_line_sources() {
  awk -v origins="$apt_dir/origins" '
    BEGIN { while ((getline l < origins) > 0) { split(l, f, " "); origin[f[1] " " f[2]] = f[3] } }
    { sub(/#.*/, "") }
    $1 == "deb" || $1 == "deb-src" {
      i = 2
      if ($i ~ /^\[/) { while (i < NF && $i !~ /\]$/) i++; i++ }
      uri = $i; if (uri !~ /\/$/) uri = uri "/"
      if (uri ~ /^cdrom:/) next
      key = uri " " $(i + 1)
      if (key in origin && origin[key] != "Debian") next
      $1 = "deb-src"; print
    }' "$@"
}

# deb822 format: every enabled stanza whose types include "deb" or "deb-src"
# becomes a "deb-src" stanza with its other fields as they were.
deb822_sources() {
  awk -v origins="$apt_dir/origins" '
    BEGIN { RS = ""; FS = "\n"
            while ((getline l < origins) > 0) { split(l, f, " "); origin[f[1] " " f[2]] = f[3] } }
    {
      n = 0; types = ""; uris = ""; suites = ""; enabled = "yes"
      for (i = 1; i <= NF; i++) {
        if ($i ~ /^#/) continue
        if ($i ~ /^[ \t]/ && n > 0) { line[n] = line[n] "\n" $i; continue }
        line[++n] = $i
        name = tolower($i); sub(/:.*/, "", name)
        value = $i; sub(/^[^:]*:[ \t]*/, "", value)
        if (name == "types") types = value
        else if (name == "uris") uris = value
        else if (name == "suites") suites = value
        else if (name == "enabled") enabled = tolower(value)
      }
      if (n == 0 || enabled == "no" || (" " types " ") !~ / deb(-src)? /) next
      known_elsewhere = 1
      nu = split(uris, u, /[ \t]+/); ns = split(suites, s, /[ \t]+/)
      for (a = 1; a <= nu; a++) for (b = 1; b <= ns; b++) {
        uri = u[a]; if (uri !~ /\/$/) uri = uri "/"
        key = uri " " s[b]
        if (!(key in origin) || origin[key] == "Debian") known_elsewhere = 0
      }
      if (known_elsewhere) next
      print "Types: deb-src"
      for (i = 1; i <= n; i++) if (tolower(line[i]) !~ /^types:/) print line[i]
      print ""
    }' "$@"
}

list_files=()
[ -f "$system_list" ] && list_files+=("$system_list")
for f in "$system_parts"/*.list; do [ -f "$f" ] && list_files+=("$f"); done
: >"$apt_dir/sources.list"
[ ${#list_files[@]} -gt 0 ] && one_line_sources "${list_files[@]}" | awk '!seen[$0]++' >"$apt_dir/sources.list"
for f in "$system_parts"/*.sources; do
  [ -f "$f" ] && deb822_sources "$f" >>"$apt_dir/sources.list.d/debian.sources"
done
if ! grep -q . "$apt_dir/sources.list" "$apt_dir"/sources.list.d/* 2>/dev/null; then
  fail "no Debian archive found in $system_list or $system_parts"
fi

apt_options=(
  -o "Dir::Etc::SourceList=$apt_dir/sources.list"
  -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
  -o "Dir::State::Lists=$apt_dir/lists"
  -o "Dir::Cache=$apt_dir/cache"
)
echo "fetch-qscintilla-source: reading the source package lists"
apt-get "${apt_options[@]}" -q update >"$apt_dir/update.log" 2>&1 ||
  { cat "$apt_dir/update.log" >&2; fail "apt-get update failed"; }
grep '^[WE]:' "$apt_dir/update.log" >&2 || true

echo "fetch-qscintilla-source: downloading and unpacking $package"
(cd "$work" && apt-get "${apt_options[@]}" -q source "$package") >"$apt_dir/source.log" 2>&1 ||
  { cat "$apt_dir/source.log" >&2; fail "apt-get source $package failed"; }

unpacked=$(find "$work" -mindepth 1 -maxdepth 1 -type d -name "$package-*" | head -n 1)
[ -n "$unpacked" ] || fail "apt-get source left no $package-* directory in $work"
echo "fetch-qscintilla-source: $(basename "$unpacked")"
for p in "$repo"/patches/qscintilla-*.patch; do
  [ -f "$p" ] || continue
  echo "fetch-qscintilla-source: applying $(basename "$p")"
  patch -d "$unpacked" -p1 --forward --batch --no-backup-if-mismatch <"$p" ||
    fail "$(basename "$p") does not apply to $(basename "$unpacked")"
done
mv "$unpacked" "$dest/source"
# The package lists served this one download; the logs and sources stay.
rm -rf "$work" "$apt_dir/lists" "$apt_dir/cache"
