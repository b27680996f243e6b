#!/usr/bin/env bash
# Remakes the KVTML documents of tests/data/kvtml/ with KDE's own library: every "<name>.txt"
# there, in the line format of the checker (main.cpp), becomes "<name>.kvtml" as KDE's
# programs write it, review grades included. Lexibor's reader tests compare the two, so they
# run where the checker is not built. Needs libkeduvocdocument-dev.
set -euo pipefail
cd "$(dirname "$0")/../.."

cmake -S tools/kvtml-pruefer -B build-kvtml >/dev/null
cmake --build build-kvtml >/dev/null
for zeilen in tests/data/kvtml/*.txt; do
  build-kvtml/kvtml-pruefer schreiben "${zeilen%.txt}.kvtml" <"$zeilen"
  echo "${zeilen%.txt}.kvtml"
done
