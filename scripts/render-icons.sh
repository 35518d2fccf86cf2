#!/usr/bin/env bash
# Renders the PNG icons from packaging/icons/quiverleaf.svg; needs rsvg-convert
# (Debian: librsvg2-bin). The PNGs are committed, so the build does not need it.
set -euo pipefail
cd "$(dirname "$0")/../packaging/icons"
for size in 48 256; do
  rsvg-convert -w "$size" -h "$size" quiverleaf.svg -o "${size}x${size}/quiverleaf.png"
done
