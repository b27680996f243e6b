#!/usr/bin/env bash
# Checks that every C++ file follows .clang-format; fails with the places that do not.
#   tools/format.sh        check (the test command runs this)
#   tools/format.sh -i     reformat the files in place
set -euo pipefail
cd "$(dirname "$0")/.."

clang_format=${CLANG_FORMAT:-clang-format}
if [ "${1:-}" = "-i" ]; then
  modus=(-i)
else
  modus=(--dry-run -Werror)
fi

find src tests bench fuzz tools \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z |
  xargs -0 "$clang_format" "${modus[@]}" || {
  echo "The files above differ from .clang-format; bash tools/format.sh -i reformats them." >&2
  exit 1
}
