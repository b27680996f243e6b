#!/usr/bin/env bash
# Installs what building, running and testing Lexibor need on Debian, if missing.
set -euo pipefail

pakete=(cmake ninja-build g++ clang-14 libclang-rt-14-dev qt6-base-dev qt6-translations-l10n libgl-dev xvfb xauth poppler-utils)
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
