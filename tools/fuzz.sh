#!/usr/bin/env bash
# Builds the libFuzzer targets in build-fuzz/ (preset fuzz, clang) and runs each for a fixed time.
#   tools/fuzz.sh [seconds per target, default 15]
# Each target starts from its seeds (tests/data) plus what earlier runs kept in
# build-fuzz/korpus/<target>/. A finding stops the script with the target's report; the
# input that caused it lies in build-fuzz/funde/.
set -euo pipefail
cd "$(dirname "$0")/.."

sekunden=${1:-15}
jobs=$(nproc 2>/dev/null || echo 2)

# The preset builds the domain code and the fuzz targets only: no window, no test.
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$jobs"

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1"
export LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export QT_QPA_PLATFORM=offscreen
# The targets write their temporary stores many times a second: in memory where possible,
# where syncing a file to the disk costs nothing.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
  export TMPDIR=/dev/shm
fi

mkdir -p build-fuzz/funde
while IFS='|' read -r ziel samen; do
  [ -n "$ziel" ] || continue
  korpus="build-fuzz/korpus/$ziel"
  mkdir -p "$korpus"
  IFS=',' read -ra quellen <<<"$samen"
  for quelle in "${quellen[@]}"; do
    if [ -d "$quelle" ]; then
      cp -n "$quelle"/* "$korpus"/ 2>/dev/null || true
    elif [ -f "$quelle" ]; then
      cp -n "$quelle" "$korpus"/ 2>/dev/null || true
    fi
  done
  echo "== $ziel ($sekunden s)"
  "build-fuzz/fuzz/$ziel" -max_total_time="$sekunden" -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="build-fuzz/funde/$ziel-" -print_final_stats=1 "$korpus" 2>"build-fuzz/$ziel.log" || {
    tail -n 60 "build-fuzz/$ziel.log"
    exit 1
  }
  grep -E "stat::number_of_executed_units|Done [0-9]+ runs" "build-fuzz/$ziel.log" | tail -n 2
done <build-fuzz/fuzz-ziele.txt
