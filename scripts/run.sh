#!/usr/bin/env bash
# Opens the Tovrel window; on a machine with no display, prints the same report
# from tovrel-cli instead.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec build/default/src/qt/tovrel
fi
echo "No display (neither DISPLAY nor WAYLAND_DISPLAY is set): printing the report instead." >&2
exec build/default/src/cli/tovrel-cli
