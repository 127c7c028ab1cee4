#!/usr/bin/env bash
# Installs the Debian packages Tovrel needs to build, run and test.
# Does nothing when all of them are present; uses sudo when not root.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkgconf
  qt6-base-dev qt6-qpa-plugins libxcb1-dev
  libgtest-dev libbenchmark-dev nlohmann-json3-dev libicu-dev
  fonts-wqy-microhei
  xvfb xauth xdotool imagemagick libfaketime time strace locales tzdata
  clang libclang-rt-dev clang-tidy cppcheck
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

as_root() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }

if ((${#missing[@]})); then
  echo "setup: installing ${missing[*]}" >&2
  export DEBIAN_FRONTEND=noninteractive
  as_root apt-get update -qq
  as_root apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# The report is tested under these locales; generate them once.
need_locales=()
for l in en_US.UTF-8 zh_CN.UTF-8; do
  locale -a 2>/dev/null | grep -qix "${l/UTF-8/utf8}" || need_locales+=("$l")
done
if ((${#need_locales[@]})); then
  for l in "${need_locales[@]}"; do
    as_root sed -i "s/^# *\(${l} UTF-8\)/\1/" /etc/locale.gen
  done
  as_root locale-gen >/dev/null
fi
