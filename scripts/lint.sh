#!/usr/bin/env bash
# Static analysis of the project's own code: clang-tidy (.clang-tidy) and cppcheck.
# Needs the compile database of the default build.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/default
[ -f "$build/compile_commands.json" ] || { echo "lint: configure the default preset first" >&2; exit 1; }

mapfile -t sources < <(git ls-files 'src/*.cpp')
# The Windows files (src/win32/, *_windows.cpp) are built only by the Windows build,
# which has no compile database here.
mapfile -t native < <(printf '%s\n' "${sources[@]}" | grep -v -e '_windows\.cpp$' -e '^src/win32/')
echo "lint: clang-tidy on ${#native[@]} files"
printf '%s\n' "${native[@]}" | xargs -P "$(nproc)" -n 4 clang-tidy -p "$build" --quiet 2>/dev/null

echo "lint: cppcheck"
cppcheck --quiet --error-exitcode=1 --std=c++20 --language=c++ --inline-suppr \
  --enable=warning,performance,portability --suppress=missingIncludeSystem \
  -I src/core -I src/cli -I src/app "${sources[@]}"
echo "lint: clean"
