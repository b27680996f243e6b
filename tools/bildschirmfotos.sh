#!/usr/bin/env bash
# Makes the README's pictures again from the real windows, on a made-up store:
#   docs/bilder/1-hauptfenster.png, 2-abfrage-und-korrektur.png, 3-ergebnis.png,
#   4-einstellungen.png, and the print previews vorschau-lektion.png, vorschau-mitschrift.png
# Usage: bash tools/bildschirmfotos.sh [folder]
set -euo pipefail
cd "$(dirname "$0")/.."
ziel="${1:-docs/bilder}"
cmake --preset entwickler >/dev/null
cmake --build build --target bildschirmfotos_readme
# Offscreen draws the windows without a window manager; a fixed resolution keeps the
# pictures alike from one machine to the next.
QT_QPA_PLATFORM=offscreen QT_FONT_DPI=96 build/tools/bildschirmfotos/bildschirmfotos_readme "$ziel"
