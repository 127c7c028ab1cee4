#!/usr/bin/env bash
# Builds the libFuzzer targets and runs each for SECONDS (default 60), starting
# from the seed corpus in fuzz/corpus/ (left unchanged). Fails on any finding.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The build is quiet unless it fails.
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz >"$work/build.log" 2>&1 || { cat "$work/build.log"; echo "fuzz: the build failed" >&2; exit 1; }
for target in moment arguments; do
  mkdir -p "$work/$target"
  log="$work/$target.log"
  if ! build/fuzz/fuzz/${target}_fuzzer -max_total_time="$seconds" -print_final_stats=1 \
      -artifact_prefix="$work/" "$work/$target" "fuzz/corpus/$target" >"$log" 2>&1; then
    tail -n 40 "$log"
    echo "fuzz: ${target}_fuzzer found a failure" >&2
    exit 1
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  echo "fuzz: ${target}_fuzzer ran ${runs} inputs in ${seconds} s with no finding"
done
