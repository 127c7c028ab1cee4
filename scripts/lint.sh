#!/usr/bin/env bash
# Static analysis of the project's own code: its C++'s layout as .clang-format
# describes it, clang-tidy (.clang-tidy) and cppcheck; its JavaScript's
# layout as .prettierrc.json describes it, and ESLint (tests/web/eslint.config.mjs),
# both pinned by tests/web/package-lock.json, which make setup-test installs.
# Needs the compile database of the default build, and the traditional texts
# it generated. (The service worker's template, app/sw.js.in, is JavaScript
# only once the build has filled it in.)
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/default
[ -f "$build/compile_commands.json" ] || { echo "lint: configure the default preset first" >&2; exit 1; }

echo "lint: clang-format"
mapfile -t written < <(git ls-files '*.cpp' '*.hpp')
clang-format --dry-run --Werror "${written[@]}"

mapfile -t sources < <(git ls-files 'src/*.cpp')
# The Windows files (src/win32/, *_windows.cpp) and the web files (src/web/,
# *_web.cpp) are built only by their own builds, which the default compile
# database does not hold.
mapfile -t native < <(printf '%s\n' "${sources[@]}" |
  grep -v -e '_windows\.cpp$' -e '^src/win32/' -e '_web\.cpp$' -e '^src/web/')
echo "lint: clang-tidy on ${#native[@]} files"
printf '%s\n' "${native[@]}" | xargs -P "$(nproc)" -n 4 clang-tidy -p "$build" --quiet 2>/dev/null

echo "lint: cppcheck"
# cppcheck reads the JavaScript inside the web file's EM_JS blocks as C++.
mapfile -t checked < <(printf '%s\n' "${sources[@]}" | grep -v -e '_web\.cpp$')
cppcheck --quiet --error-exitcode=1 --std=c++20 --language=c++ --inline-suppr \
  --enable=warning,performance,portability --suppress=missingIncludeSystem \
  -I src/core -I "$build/src/core" -I src/form -I src/json -I src/cli -I src/qt "${checked[@]}"
mapfile -t scripts < <(git ls-files 'src/web/*.js' 'tests/web/*.mjs' 'bench/*.mjs' 'scripts/*.mjs' 'tests/*.js')
tools=tests/web/node_modules/.bin
[ -x "$tools/eslint" ] || { echo "lint: the page's checkers are not installed (make setup-test)" >&2; exit 1; }
echo "lint: prettier on ${#scripts[@]} scripts"
"$tools/prettier" --check --log-level warn "${scripts[@]}"
echo "lint: eslint"
"$tools/eslint" --config tests/web/eslint.config.mjs --max-warnings 0 "${scripts[@]}"
echo "lint: clean"
