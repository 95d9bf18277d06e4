#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the commits of a work tree made by scripts/qscintilla-series-to-git.sh
# back as the patch series: one patch per commit after the tag "upstream", in
# commit order, named by its subject, and patches/series listing them in that
# order (its leading comment kept). Patches the series named before and no
# commit makes any more are removed.
#
# Usage: qscintilla-git-to-series.sh <dir> [<patches folder>]   (default: patches/)
set -euo pipefail

fail() { echo "qscintilla-git-to-series: $*" >&2; exit 1; }
[ $# -eq 1 ] || [ $# -eq 2 ] || { echo "usage: $0 <dir> [<patches folder>]" >&2; exit 2; }
repo=$(cd "$(dirname "$0")/.." && pwd)
dir=$1
out=${2:-$repo/patches}
mkdir -p "$out"
# The diffs must not depend on anyone's git configuration.
export GIT_CONFIG_NOSYSTEM=1 GIT_CONFIG_GLOBAL=/dev/null
g() { git -C "$dir" "$@"; }

g rev-parse -q --verify upstream >/dev/null || fail "$dir has no tag 'upstream'"
g merge-base --is-ancestor upstream HEAD || fail "HEAD does not build on the tag 'upstream'"
[ -z "$(g rev-list --merges upstream..HEAD)" ] || fail "merge commits cannot become patches; rebase them away"
[ -z "$(g status --porcelain)" ] || fail "$dir has uncommitted changes; commit them first"

names=()
for c in $(g rev-list --reverse upstream..HEAD); do
  # The raw message, as the commit holds it: subject, blank line, body.
  msg=$(g cat-file commit "$c" | sed '1,/^$/d')
  name=$(head -n 1 <<<"$msg").patch
  [[ $name =~ ^[A-Za-z0-9][A-Za-z0-9._+-]*\.patch$ ]] ||
    fail "commit $(g rev-parse --short "$c"): its subject '${name%.patch}' is not a patch name"
  for n in "${names[@]}"; do [ "$n" != "$name" ] || fail "two commits are named ${name%.patch}"; done
  names+=("$name")
  {
    echo "# SPDX-License-Identifier: GPL-3.0-or-later"
    tail -n +3 <<<"$msg" | sed -e 's/^/# /' -e 's/^# $/#/'
    # Git's index lines are left out: they would change with every patch below.
    g diff --no-color --no-ext-diff --no-textconv --no-renames --diff-algorithm=myers \
      --indent-heuristic -U3 --src-prefix=a/ --dst-prefix=b/ "$c^" "$c" |
      sed '/^index [0-9a-f]*\.\.[0-9a-f]*/d'
  } >"$out/$name.new"
  grep -q '^+++ ' "$out/$name.new" || fail "commit ${name%.patch} changes nothing"
done

old=()
if [ -f "$out/series" ]; then
  old=($(sed -e 's/#.*//' "$out/series"))
  awk '!/^#/ { exit } { print }' "$out/series" >"$out/series.new"
else
  : >"$out/series.new"
fi
printf '%s\n' "${names[@]}" >>"$out/series.new"
for name in "${names[@]}"; do mv "$out/$name.new" "$out/$name"; done
for name in "${old[@]}"; do
  keep=no
  for n in "${names[@]}"; do [ "$n" != "$name" ] || keep=yes; done
  [ $keep = yes ] || rm -f "$out/$name"
done
mv "$out/series.new" "$out/series"
echo "qscintilla-git-to-series: wrote ${#names[@]} patches and the series to $out"
