#!/usr/bin/env bash
# Builds Lexibor twice and runs every test in both builds, then fuzzes:
#   build/       warnings as errors (the program is build/lexibor)
#   build-asan/  clang, AddressSanitizer and UndefinedBehaviorSanitizer
#   build-fuzz/  clang, the libFuzzer targets of fuzz/, each run for 15 s (tools/fuzz.sh)
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/abhaengigkeiten.sh
jobs=$(nproc 2>/dev/null || echo 2)
export QT_QPA_PLATFORM=offscreen

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLEXIBOR_WERROR=ON
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

CC=clang-14 CXX=clang++-14 cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DLEXIBOR_WERROR=ON -DLEXIBOR_SANITIZE=ON -DLEXIBOR_BENCH=OFF
cmake --build build-asan -j "$jobs"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1"
export LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
ctest --test-dir build-asan --output-on-failure -j "$jobs"

bash tools/fuzz.sh 15
