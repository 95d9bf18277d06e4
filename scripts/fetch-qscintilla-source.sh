#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fetches the pinned source of Debian's package qscintilla2 with apt's own
# source download, checks it, and applies the patches listed in
# patches/series in that order, leaving the patched tree in <dest>/source
# (with --no-patches, the tree as the package ships it).
#
# The pin is the package version and the SHA-256 of its .dsc: the .dsc names
# the checksums of the tarballs, which dpkg-source checks on unpacking, so
# the one checksum fixes every byte. When the archive serves another version,
# the fetch stops and says which; the variables below build another one.
#
# apt runs on a private configuration under <dest>/apt: a sources list that
# holds the source ("deb-src") variant of the Debian archive this machine is
# configured for, its own package lists and cache. The system's apt setup is
# only read, never changed, and none of this needs root. The downloaded
# package stays in <dest>/download and is reused while its checksum holds.
#
# Usage: fetch-qscintilla-source.sh [--no-patches] <dest>
# Environment:
#   ORRINTA_QSCINTILLA_VERSION     build this version instead of the pinned one
#   ORRINTA_QSCINTILLA_DSC_SHA256  the SHA-256 its .dsc must have
#   ORRINTA_QSCINTILLA_DOWNLOAD    the folder to download to and reuse from
set -euo pipefail

pinned_version=2.13.3+dfsg-3
pinned_dsc_sha256=17b1aa625eef7c860bb51c8fb579d4e64fca683bc93de05ff49803c782d5143d

apply_patches=yes
if [ "${1-}" = --no-patches ]; then apply_patches=no; shift; fi
[ $# -eq 1 ] || { echo "usage: $0 [--no-patches] <dest>" >&2; exit 2; }
mkdir -p "$1"
dest=$(cd "$1" && pwd)
repo=$(cd "$(dirname "$0")/.." && pwd)
package=qscintilla2
version=${ORRINTA_QSCINTILLA_VERSION:-$pinned_version}
dsc_sha256=${ORRINTA_QSCINTILLA_DSC_SHA256:-}
if [ -z "$dsc_sha256" ] && [ "$version" = "$pinned_version" ]; then dsc_sha256=$pinned_dsc_sha256; fi
download=${ORRINTA_QSCINTILLA_DOWNLOAD:-$dest/download}
series=$repo/patches/series

fail() { echo "fetch-qscintilla-source: $*" >&2; exit 1; }
for tool in apt-get apt-config apt-cache dpkg-source patch sha256sum; do
  command -v "$tool" >/dev/null ||
    fail "'$tool' is missing; scripts/install-deps.sh installs it (packages dpkg-dev, patch)"
done

# The file names of a source package drop the version's epoch.
dsc=$download/${package}_${version#*:}.dsc
have_download() {
  [ -f "$dsc" ] && [ -n "$dsc_sha256" ] &&
    [ "$(sha256sum <"$dsc" | cut -d' ' -f1)" = "$dsc_sha256" ] || return 1
  local f
  for f in $(awk '/^Files:/ { files = 1; next } /^[^ ]/ { files = 0 } files { print $3 }' "$dsc"); do
    [ -f "$download/$f" ] || return 1
  done
}

apt_dir=$dest/apt
work=$dest/work
rm -rf "$apt_dir" "$work" "$dest/source" "$dest/patch.log"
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
if have_download; then
  echo "fetch-qscintilla-source: reusing $package $version from $download"
else
  echo "fetch-qscintilla-source: reading the source package lists"
  apt-get "${apt_options[@]}" -q update >"$apt_dir/update.log" 2>&1 ||
    { cat "$apt_dir/update.log" >&2; fail "apt-get update failed"; }
  grep '^[WE]:' "$apt_dir/update.log" >&2 || true

  served=$(apt-cache "${apt_options[@]}" showsrc "$package" 2>/dev/null |
    awk '/^Version:/ { print $2 }' | sort -u | paste -sd' ' -)
  case " $served " in
    *" $version "*) ;;
    *) fail "the archive serves $package ${served:-(none)}, not $version." \
         "To build another version: ORRINTA_QSCINTILLA_VERSION=<version> and" \
         "ORRINTA_QSCINTILLA_DSC_SHA256=<sha256 of its .dsc> (as environment" \
         "variables, or as cmake -D options); the patches may then need a refresh" ;;
  esac

  echo "fetch-qscintilla-source: downloading $package $version"
  mkdir -p "$download"
  rm -f "$download/${package}_"*
  (cd "$download" && apt-get "${apt_options[@]}" -q source --download-only "$package=$version") \
    >"$apt_dir/source.log" 2>&1 ||
    { cat "$apt_dir/source.log" >&2; fail "apt-get source $package=$version failed"; }
  [ -f "$dsc" ] || fail "apt-get source left no $(basename "$dsc") in $download"
  got=$(sha256sum <"$dsc" | cut -d' ' -f1)
  if [ "$got" != "$dsc_sha256" ]; then
    fail "$(basename "$dsc") has the SHA-256 $got, not ${dsc_sha256:-the one expected (none given)}." \
      "When that source is the one wanted, set ORRINTA_QSCINTILLA_DSC_SHA256=$got"
  fi
fi

echo "fetch-qscintilla-source: unpacking $package $version"
dpkg-source -x "$dsc" "$work/unpacked" >"$apt_dir/unpack.log" 2>&1 ||
  { cat "$apt_dir/unpack.log" >&2; fail "dpkg-source could not unpack $(basename "$dsc")"; }
unpacked=$work/unpacked

# The series file: one patch a line, in the order they apply; # starts a comment.
if [ "$apply_patches" = yes ]; then
  [ -f "$series" ] || fail "$series is missing"
  for name in $(sed -e 's/#.*//' "$series"); do
    p=$repo/patches/$name
    [ -f "$p" ] || fail "patches/series names $name, which is not in patches/"
    echo "fetch-qscintilla-source: applying $name"
    # No fuzz: a patch whose context moved is refreshed, not guessed at.
    out=$(patch -d "$unpacked" -p1 -F0 --forward --batch --no-backup-if-mismatch <"$p" 2>&1) ||
      { echo "$out" >&2; fail "$name does not apply to $package $version after the patches before it"; }
    printf '%s\n%s\n' "== $name" "$out" >>"$dest/patch.log"
    if grep -q 'offset' <<<"$out"; then
      grep 'offset' <<<"$out" | sed "s/^/fetch-qscintilla-source: $name: /" >&2
      echo "fetch-qscintilla-source: $name applies with offsets; refresh the series (patches/README.md)" >&2
    fi
  done
fi
mv "$unpacked" "$dest/source"
printf '%s %s %s\n' "$package" "$version" "$(sha256sum <"$dsc" | cut -d' ' -f1)" >"$dest/source.pin"
# The package lists served this one download; the logs, sources and download stay.
rm -rf "$work" "$apt_dir/lists" "$apt_dir/cache"
