#!/usr/bin/env bash
# The real tovrel under Xvfb, its clock stopped at 6 January 2019 09:29:55 by
# libfaketime: its window appears, is tied to its desktop entry (WM_CLASS is
# the entry's StartupWMClass) and carries its icon (_NET_WM_ICON), and a
# screenshot of it has the window's size and is not blank. Without a display it
# says so and exits 1.
# Usage: window_smoke_test.sh TOVREL DESKTOP_ENTRY
set -euo pipefail
tovrel=$1
desktop_entry=$2

# Waits (up to a minute, polling) until the window's screenshot is not blank.
shot_when_painted() {
  local window=$1 shot=$2 deadline=$((SECONDS + 60))
  while :; do
    import -window "$window" "$shot"
    deviation=$(convert "$shot" -colorspace Gray -format '%[fx:standard_deviation]' info:)
    awk -v d="$deviation" 'BEGIN { exit !(d > 0.02) }' && return 0
    ((SECONDS < deadline)) || return 1
    sleep 0.2
  done
}

if [ "${1:-}" = "--inside-xvfb" ]; then
  tovrel=$2
  shot=$3
  desktop_entry=$4
  faketime_lib=$(find /usr/lib -name libfaketime.so.1 -path '*faketime*' | head -n 1)
  # A sanitizer build accepts the preloaded libfaketime ahead of its runtime. The
  # wall clock stands still; Qt's timers run on the real monotonic clock.
  ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0" \
    LD_PRELOAD=$faketime_lib FAKETIME="2019-01-06 09:29:55" FAKETIME_DONT_FAKE_MONOTONIC=1 "$tovrel" &
  pid=$!
  trap 'kill "$pid" 2>/dev/null || true' EXIT
  window=$(timeout 120 xdotool search --sync --onlyvisible --name '^Tovrel$' || true)
  window=${window%%$'\n'*}  # the first, when several match
  [ -n "$window" ] || { echo "FAIL: no Tovrel window"; exit 1; }
  shot_when_painted "$window" "$shot" || { echo "FAIL: the window stayed blank"; exit 1; }
  # WM_CLASS(STRING) = "tovrel", "tovrel": the second is the class docks match.
  wm_class=$(xprop -id "$window" WM_CLASS | sed -n 's/.*= ".*", "\(.*\)"$/\1/p')
  startup_wm_class=$(sed -n 's/^StartupWMClass=//p' "$desktop_entry")
  [ -n "$wm_class" ] && [ "$wm_class" = "$startup_wm_class" ] ||
    { echo "FAIL: WM_CLASS class '$wm_class', the desktop entry's StartupWMClass '$startup_wm_class'"; exit 1; }
  # _NET_WM_ICON(CARDINAL) = Icon (16 x 16): … one or more images, each its size then its pixels.
  icons=$(xprop -id "$window" _NET_WM_ICON | grep -c '^[[:space:]]*Icon (' || true)
  [ "$icons" -ge 1 ] || { echo "FAIL: the window has no _NET_WM_ICON"; exit 1; }
  echo "WM_CLASS class $wm_class, $icons icon images"
  kill -0 "$pid" || { echo "FAIL: tovrel exited"; exit 1; }
  kill "$pid"
  wait "$pid" && status=0 || status=$?
  [ "$status" -eq 143 ] || { echo "FAIL: tovrel ended with status $status, not by the test's SIGTERM"; exit 1; }
  exit 0
fi

# With no display, one line says so and points to tovrel-cli, and the status is 1.
message=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$tovrel" 2>&1 >/dev/null) && status=0 || status=$?
[ "$status" -eq 1 ] || { echo "FAIL: with no display, exit $status, not 1"; exit 1; }
[ "$(wc -l <<<"$message")" -eq 1 ] && grep -q 'no display.*tovrel-cli' <<<"$message" ||
  { echo "FAIL: with no display: $message"; exit 1; }

shot=$(mktemp --suffix=.png)
trap 'rm -f "$shot"' EXIT
xvfb-run -a -s "-screen 0 1024x768x24 -dpi 96 -noreset" bash "$0" --inside-xvfb "$tovrel" "$shot" "$desktop_entry"
size=$(identify -format '%wx%h' "$shot")
echo "screenshot ${size}"
[ "$size" = "451x288" ] || { echo "FAIL: size $size, not 451x288"; exit 1; }
echo "window smoke test: 1 passed, 0 failed"
