#!/usr/bin/env bash
# Renders packaging/linux/tovrel.svg into the pictures the packages carry: PNG
# icons for the Linux icon theme (packaging/linux/icons/NxN/tovrel.png) and
# packaging/windows/tovrel.ico (16, 32, 48 and 256 pixels). Run it after
# changing the SVG and commit the results; needs librsvg2-bin and imagemagick.
set -euo pipefail
cd "$(dirname "$0")/.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
render() { rsvg-convert -w "$1" -h "$1" packaging/linux/tovrel.svg -o "$2"; }

for size in 16 32 48 64 128 256; do
  mkdir -p "packaging/linux/icons/${size}x${size}"
  render "$size" "packaging/linux/icons/${size}x${size}/tovrel.png"
done

pngs=()
for size in 16 32 48 256; do
  render "$size" "$work/$size.png"
  pngs+=("$work/$size.png")
done
convert "${pngs[@]}" packaging/windows/tovrel.ico
identify packaging/windows/tovrel.ico
