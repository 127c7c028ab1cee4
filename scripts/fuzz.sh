#!/usr/bin/env bash
# Builds the libFuzzer targets and runs each for SECONDS (default 60), side by
# side, starting from the seed corpus in fuzz/corpus/ (left unchanged). Fails
# on any finding.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The build is quiet unless it fails.
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz >"$work/build.log" 2>&1 || { cat "$work/build.log"; echo "fuzz: the build failed" >&2; exit 1; }
# The targets share nothing, so they run side by side.
fuzz_one() {
  local target=$1 log="$work/$1.log"
  mkdir -p "$work/$target"
  build/fuzz/fuzz/${target}_fuzzer -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="$work/$target-" "$work/$target" "fuzz/corpus/$target" >"$log" 2>&1
}
targets=(moment arguments)
pids=()
for target in "${targets[@]}"; do
  fuzz_one "$target" &
  pids+=($!)
done
status=0
for i in "${!targets[@]}"; do
  target=${targets[$i]}
  log="$work/$target.log"
  if ! wait "${pids[$i]}"; then
    tail -n 40 "$log"
    echo "fuzz: ${target}_fuzzer found a failure" >&2
    status=1
    continue
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  echo "fuzz: ${target}_fuzzer ran ${runs} inputs in ${seconds} s with no finding"
done
exit "$status"
