#!/usr/bin/env bash
# Installs what Lexibor needs on Debian, if missing.
#   tools/abhaengigkeiten.sh               what building and running the program needs
#   tools/abhaengigkeiten.sh --entwickler  that, and what the tests, sanitizers, fuzzing,
#                                          screenshots and the format check add
set -euo pipefail

# Building and running the program. A new Qt module the program links goes here.
# Reading aloud: Qt's TextToSpeech module (its CMake package needs qt6-declarative-dev), and
# speech-dispatcher with espeak-ng behind it, so the program speaks after the first command.
programm=(cmake ninja-build g++ qt6-base-dev qt6-charts-dev qt6-translations-l10n libgl-dev
  qt6-speech-dev qt6-declarative-dev qt6-speech-speechd-plugin speech-dispatcher speech-dispatcher-espeak-ng
  espeak-ng)

# Developers and CI: clang with its sanitizer and libFuzzer runtimes, an X server for checks
# in real windows, pdftoppm for the print previews and pdftotext for the saved charts, the compiler cache and clang-format.
# A test oracle or tool only the tests use goes here: KDE's KVTML library with Qt 5 for the
# KVTML checker (tools/kvtml-pruefer).
entwickler=(clang-14 libclang-rt-14-dev xvfb xauth poppler-utils ccache clang-format
  qtbase5-dev libkeduvocdocument-dev)

pakete=("${programm[@]}")
case "${1:-}" in
  "") ;;
  --entwickler) pakete+=("${entwickler[@]}") ;;
  *)
    echo "Usage: $0 [--entwickler]" >&2
    exit 2
    ;;
esac

fehlend=()
for paket in "${pakete[@]}"; do
  dpkg-query -W -f='${Status}' "$paket" 2>/dev/null | grep -q "install ok installed" || fehlend+=("$paket")
done
if ((${#fehlend[@]})); then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${fehlend[@]}"
fi
