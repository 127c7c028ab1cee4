#!/usr/bin/env bash
# The real tovrel under Xvfb, its clock set to 6 January 2019 09:29:55 by
# libfaketime: its window appears, and a screenshot of it has the window's
# size and is not blank.
set -euo pipefail
tovrel=$1

if [ "${1:-}" = "--inside-xvfb" ]; then
  tovrel=$2
  shot=$3
  faketime_lib=$(find /usr/lib -name libfaketime.so.1 -path '*faketime*' | head -n 1)
  # A sanitizer build accepts the preloaded libfaketime ahead of its runtime.
  ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0" \
    LD_PRELOAD=$faketime_lib FAKETIME="@2019-01-06 09:29:55" "$tovrel" &
  pid=$!
  trap 'kill "$pid" 2>/dev/null || true' EXIT
  window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Tovrel$' || true)
  window=${window%%$'\n'*}  # the first, when several match
  [ -n "$window" ] || { echo "FAIL: no Tovrel window"; exit 1; }
  sleep 0.5  # let the first paint land
  import -window "$window" "$shot"
  kill -0 "$pid" || { echo "FAIL: tovrel exited"; exit 1; }
  exit 0
fi

shot=$(mktemp --suffix=.png)
trap 'rm -f "$shot"' EXIT
xvfb-run -a -s "-screen 0 1024x768x24 -dpi 96 -noreset" bash "$0" --inside-xvfb "$tovrel" "$shot"
size=$(identify -format '%wx%h' "$shot")
deviation=$(convert "$shot" -colorspace Gray -format '%[fx:standard_deviation]' info:)
echo "screenshot ${size}, grey standard deviation ${deviation}"
[ "$size" = "451x288" ] || { echo "FAIL: size $size, not 451x288"; exit 1; }
awk -v d="$deviation" 'BEGIN { exit !(d > 0.02) }' || { echo "FAIL: the screenshot is blank"; exit 1; }
echo "window smoke test: 1 passed, 0 failed"
