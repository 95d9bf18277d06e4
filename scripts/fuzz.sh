#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer targets of fuzz/ with clang and runs each for a bounded
# time, starting from the seeds in fuzz/corpus/<target>. Inputs the fuzzer
# finds interesting collect in <build>/corpus/<target> and are reused by the
# next run; an input that makes a target fail is kept in <build>/artifacts and
# fails this script.
# Usage: scripts/fuzz.sh [seconds-per-target] [build-dir] [jobs]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-300}
build=${2:-$root/build-fuzz}
jobs=${3:-$(nproc)}

cmake -S "$root/fuzz" -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$jobs"

export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan-suppressions.txt:print_suppressions=0"
export QT_QPA_PLATFORM=offscreen

mkdir -p "$build/artifacts"
failed=()
for target in "$build"/fuzz_*; do
  [ -x "$target" ] || continue
  name=$(basename "$target")
  seeds=$root/fuzz/corpus/$name
  found=$build/corpus/$name
  mkdir -p "$found"
  echo "fuzz: $name for $seconds s"
  # A seed folder that is missing leaves the fuzzer to start from nothing.
  # Inputs may grow to a few pages at once (by default they stay as short as
  # the longest seed for most of a short run).
  if ! "$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2560 -print_final_stats=1 \
       -max_len=4096 -len_control=20 \
       -artifact_prefix="$build/artifacts/$name-" "$found" $( [ -d "$seeds" ] && echo "$seeds" ) \
       > "$build/$name.log" 2>&1; then
    tail -n 60 "$build/$name.log"
    failed+=("$name")
  else
    grep -E '^stat::number_of_executed_units|^#[0-9]+.*DONE' "$build/$name.log" | tail -n 2 || true
  fi
done
if [ ${#failed[@]} -ne 0 ]; then
  echo "fuzz: failed: ${failed[*]} (inputs in $build/artifacts)" >&2
  exit 1
fi
echo "fuzz: every target ran clean"
