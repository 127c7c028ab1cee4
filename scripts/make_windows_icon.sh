#!/usr/bin/env bash
# Renders packaging/linux/tovrel.svg into packaging/windows/tovrel.ico (16, 32,
# 48 and 256 pixels), the icon the Windows programs carry. Run it after
# changing the SVG, and commit the result; needs librsvg2-bin and imagemagick.
set -euo pipefail
cd "$(dirname "$0")/.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
sizes=(16 32 48 256)
for size in "${sizes[@]}"; do
  rsvg-convert -w "$size" -h "$size" packaging/linux/tovrel.svg -o "$work/$size.png"
done
pngs=()
for size in "${sizes[@]}"; do pngs+=("$work/$size.png"); done
convert "${pngs[@]}" packaging/windows/tovrel.ico
identify packaging/windows/tovrel.ico
