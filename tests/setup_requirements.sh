#!/usr/bin/env bash
# Each make target's set-up profile holds what its configure step requires:
# each target's preset is configured afresh, as the target configures it, and
# every tool, package and header that the project's CMake found there must
# belong to a package of the profile or to one those depend on (or be part of
# every Debian system, or be Git, which fetched the sources).
# Usage: setup_requirements.sh
set -u
root=$(cd "$(dirname "$0")/.." && pwd)
. "$(dirname "$0")/prologue.sh"

# The packages a profile brings: its own and everything they depend on.
closure() {
  # shellcheck disable=SC2046
  apt-cache depends --recurse --installed --no-recommends --no-suggests --no-conflicts --no-breaks \
    --no-replaces --no-enhances $(bash "$root/scripts/setup.sh" --print "$1") 2>/dev/null |
    grep -v '^ ' | tr -d '<>' | sort -u
}
# Every Debian system has the essential and required packages.
dpkg-query -W -f='${Package} ${Essential} ${Priority}\n' | awk '$2 == "yes" || $3 == "required" { print $1 }' |
  sort -u >"$work/always"
echo git >>"$work/always"

# The cache entries that say what the project's CMake found: the compilers and
# tools, the packages it asked for, and every path it looked up itself.
found() {
  sed -n -E 's/^(CMAKE_CXX_COMPILER|CMAKE_RC_COMPILER|CMAKE_MAKE_PROGRAM|CMAKE_OBJCOPY|Qt6_DIR|nlohmann_json_DIR|GTest_DIR|benchmark_DIR|TOVREL_[A-Z0-9_]+):(FILEPATH|PATH)=(\/.+)$/\1 \3/p' "$1"
}

# Sets `owners` to the packages that installed `path`, one a line. Packages
# name their files as they installed them: with or without /usr in front
# (merged /usr), and as links or as the files they lead to. Each path is asked
# of dpkg once (the presets find mostly the same tools).
declare -A owners_found
owners_of() {
  local path=$1 real
  if [ -z "${owners_found[$path]+set}" ]; then
    real=$(realpath "$path")
    owners_found[$path]=$(dpkg -S "$path" "$real" "${path#/usr}" "${real#/usr}" 2>/dev/null |
      sed 's/: .*//' | tr ', ' '\n\n' | sed 's/:.*//' | grep -v '^$' | sort -u)
  fi
  owners=${owners_found[$path]}
}

# profile, preset, the options the target configures with
cases=(
  "run default -DTOVREL_BUILD_TESTS=OFF"
  "package default -DTOVREL_BUILD_TESTS=OFF"
  "windows windows -DTOVREL_BUILD_TESTS=OFF"
  "web web -DTOVREL_BUILD_TESTS=OFF"
  "test default -DTOVREL_BUILD_TESTS=ON"
  "test asan"
  "test windows -DTOVREL_BUILD_TESTS=ON"
  "test web -DTOVREL_BUILD_TESTS=ON"
)
for case in "${cases[@]}"; do
  read -r profile preset options <<<"$case"
  build=$work/$profile-$preset
  # shellcheck disable=SC2086
  if ! (cd "$root" && cmake --preset "$preset" -B "$build" $options >"$work/configure.log" 2>&1); then
    fail "$profile: the $preset preset does not configure"
    tail -n 20 "$work/configure.log"
    continue
  fi
  closure "$profile" | sort -u - "$work/always" >"$work/available"
  checked=0
  while read -r name path; do
    case $path in "$root"/*) continue ;; esac  # the project's own files
    owners_of "$path"
    [ -n "$owners" ] || { fail "$profile ($preset): $name=$path belongs to no package"; continue; }
    comm -12 <(echo "$owners") "$work/available" | grep -q . ||
      fail "$profile ($preset): $name=$path comes from $(echo "$owners" | tr '\n' ' ')which the $profile profile does not bring"
    checked=$((checked + 1))
  done < <(found "$build/CMakeCache.txt")
  echo "$profile ($preset $options): $checked requirements, each in the profile"
  rm -rf "$build"
done

finish "setup requirements"
