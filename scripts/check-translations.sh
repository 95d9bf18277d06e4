#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Each translation holds every text of the sources, all translated: lupdate
# over a copy changes nothing and lrelease finds nothing unfinished.
# Usage: check-translations.sh SOURCE_DIR QT_BIN_DIR
set -euo pipefail
source_dir=$1
bin=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mapfile -t sources < <(find "$source_dir/src" -name '*.cpp' -o -name '*.h' | sort)
status=0
for ts in "$source_dir"/translations/*.ts; do
  cp "$ts" "$tmp/current.ts"
  "$bin/lupdate" -silent -locations none -no-obsolete -I "$source_dir/src" "${sources[@]}" -ts "$tmp/current.ts"
  if ! cmp -s "$ts" "$tmp/current.ts"; then
    echo "$(basename "$ts") is behind the sources (cmake --build BUILD --target update_translations):"
    diff "$ts" "$tmp/current.ts" | head -20
    status=1
  fi
  report=$("$bin/lrelease" "$tmp/current.ts" -qm "$tmp/current.qm")
  if ! grep -q ' 0 unfinished' <<<"$report"; then
    echo "$(basename "$ts"): $(tail -n 1 <<<"$report")"
    status=1
  fi
done
exit $status
