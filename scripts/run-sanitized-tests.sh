#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the tests of a build made with -DORRINTA_SANITIZE=ON. Any sanitizer
# report fails the run, also one from a test that passed: the whole output of
# every test is kept and searched, and AddressSanitizer and LeakSanitizer also
# write each report to a file of their own under <build>/sanitizer-reports
# (which catches programs a test starts with its output discarded). g++'s
# UndefinedBehaviorSanitizer writes to the error output only, and ends the
# program with a failure status: the tests hand the error output of every
# child they start (the program, or the test program itself) on to their own,
# so a child's report is in the log as well.
# Usage: scripts/run-sanitized-tests.sh [build-dir] [jobs]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-build-asan}" && pwd)
jobs=${2:-$(nproc)}
reports=$build/sanitizer-reports
log=$build/ctest-verbose.log
rm -rf "$reports"
mkdir -p "$reports"

# halt_on_error: the first report ends the process, so it cannot be missed.
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1:log_path=$reports/asan"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan-suppressions.txt:print_suppressions=0"

status=0
(cd "$build" && ctest -j "$jobs" -V --timeout 300) > "$log" 2>&1 || status=$?
# The summary, then the output of every test that failed.
sed -n '/tests passed\|tests failed/,$p' "$log"
if [ "$status" -ne 0 ]; then
  for name in $(sed -n 's/^[[:space:]]*[0-9]* - \([^ ]*\) (.*/\1/p' "$log"); do
    number=$(sed -n "s/^ *Start *\([0-9]*\): $name\$/\1/p" "$log" | head -1)
    echo "---- output of $name"
    grep "^$number: " "$log" || true
  done
fi

found=0
for report in "$reports"/*; do
  [ -e "$report" ] || continue
  found=1
  echo "---- sanitizer report $report"
  cat "$report"
done
if grep -nE 'ERROR: (Address|Leak)Sanitizer|runtime error:|SUMMARY: [A-Za-z]+Sanitizer' "$log"; then
  found=1
fi
if [ "$found" -ne 0 ]; then
  echo "run-sanitized-tests: sanitizer reports found (full output in $log)" >&2
  exit 1
fi
[ "$status" -eq 0 ] || { echo "run-sanitized-tests: tests failed (full output in $log)" >&2; exit 1; }
echo "run-sanitized-tests: no sanitizer reports"
