#!/usr/bin/env bash
# Renders the hicolor PNG sizes from vantrel.svg (librsvg2-bin). The PNGs are committed, so the
# build needs no SVG renderer; run this again after changing the drawing.
set -euo pipefail
cd "$(dirname "$0")"
for n in 16 22 24 32 48 64 128 256 512; do
  mkdir -p "hicolor/${n}x${n}"
  rsvg-convert -w "$n" -h "$n" vantrel.svg -o "hicolor/${n}x${n}/vantrel.png"
done
