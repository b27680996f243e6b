#!/usr/bin/env bash
# The test command: checks the format, then builds three presets of CMakePresets.json, each
# once, and runs what each is for:
#   build-kvtml/ the KVTML checker (Qt 5, KDE's KVTML library), built apart from the program
#   build/       entwickler: gcc, the program, tests, benchmarks and screenshot programs with
#                the stricter warnings as errors; every test (the program is build/lexibor),
#                the check against the KVTML checker among them
#   build-asan/  asan: clang, AddressSanitizer and UndefinedBehaviorSanitizer; every test
#   build-fuzz/  fuzz: clang, the domain code and the libFuzzer targets of fuzz/, each run for
#                15 s (tools/fuzz.sh)
# ccache keeps the objects between runs.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/abhaengigkeiten.sh --entwickler
bash tools/format.sh
jobs=$(nproc 2>/dev/null || echo 2)

cmake -S tools/kvtml-pruefer -B build-kvtml
cmake --build build-kvtml -j "$jobs"

cmake --preset entwickler -DLEXIBOR_KVTML_PRUEFER="$PWD/build-kvtml/kvtml-pruefer"
cmake --build --preset entwickler -j "$jobs"
ctest --preset entwickler -j "$jobs"

cmake --preset asan
cmake --build --preset asan -j "$jobs"
ctest --preset asan -j "$jobs"

bash tools/fuzz.sh 15
