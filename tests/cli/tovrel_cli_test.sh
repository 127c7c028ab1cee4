#!/usr/bin/env bash
# tovrel-cli end to end: the golden report, and bad input giving one line on
# stderr, exit status 2 and nothing on stdout.
set -u
cli=$1
data=$2
failures=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

LC_ALL=C "$cli" --at "2019-01-06 09:29:55" >"$work/out" 2>"$work/err" || fail "golden: exit $?"
cmp -s "$work/out" "$data/report_2019-01-06_C.txt" || { fail "golden report differs"; diff "$data/report_2019-01-06_C.txt" "$work/out"; }
[ -s "$work/err" ] && fail "golden: stderr not empty"

bad_inputs=(
  "--bogus"
  ""
  "--at"
  "--at="
  "--at|2019-01-06"
  "--at|2019-02-30 10:00"
  "--at|2019-01-06 25:00"
  "--at|2019-01-06 09:29:55 trailing"
  "--at|1900-01-01 00:00"
  "--at|2051-01-01 00:00"
  "--at|2019-01-06 09:00|--at|2019-01-06 09:00"
  "--json|--json"
)
for case in "${bad_inputs[@]}"; do
  IFS='|' read -r -a args <<<"$case"
  [ -z "$case" ] && args=("")
  "$cli" "${args[@]}" >"$work/out" 2>"$work/err"
  status=$?
  [ "$status" -eq 2 ] || fail "'$case': exit $status, not 2"
  [ -s "$work/out" ] && fail "'$case': wrote to stdout"
  [ "$(wc -l <"$work/err")" -eq 1 ] || fail "'$case': stderr is not one line"
done

"$cli" --help | grep -q -- '--at' || fail "--help does not describe --at"
"$cli" --version | grep -q '^tovrel-cli [0-9]' || fail "--version"
"$cli" --json --at "2019-01-06 09:29:55" | grep -q '"name": "地水师"' || fail "--json"

echo "tovrel-cli: $((failures == 0 ? 1 : 0)) passed, $failures failed"
[ "$failures" -eq 0 ]
