#!/usr/bin/env bash
# Makes each target given in turn, stopping at the first that fails, then
# prints how long each one took (also when one failed) and the whole.
# Usage: timed_steps.sh TARGET...   (MAKE: the make to use, default make)
set -uo pipefail
make=${MAKE:-make}
report=()
status=0
whole=$SECONDS
for step in "$@"; do
  start=$SECONDS
  "$make" --no-print-directory "$step" || status=$?
  seconds=$((SECONDS - start))
  report+=("$(printf '%-14s %3d min %02d s%s' "$step" $((seconds / 60)) $((seconds % 60)) \
              "$([ "$status" -eq 0 ] || echo '  (failed)')")")
  [ "$status" -eq 0 ] || break
done
seconds=$((SECONDS - whole))
echo
echo "Each step's time:"
printf '  %s\n' "${report[@]}"
printf '  %-14s %3d min %02d s\n' "all" $((seconds / 60)) $((seconds % 60))
exit "$status"
