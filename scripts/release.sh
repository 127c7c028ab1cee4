#!/usr/bin/env bash
# Makes build/release: the Debian package and its debug symbols, the portable
# Windows download, the web bundle, and SHA256SUMS over them, all named with
# the version of project(VERSION). The builds are the usual ones (presets
# default, windows and web) without their tests; every file in the artifacts
# carries SOURCE_DATE_EPOCH (the last commit's time by default), so building
# one commit again, anywhere, gives the same bytes.
set -euo pipefail
cd "$(dirname "$0")/.."
out=build/release

cmake --preset default -DTOVREL_BUILD_TESTS=OFF >/dev/null
cmake --build --preset default
(cd build/default && cpack >/dev/null)
cmake --preset windows -DTOVREL_BUILD_TESTS=OFF >/dev/null
cmake --build --preset windows
cmake --preset web -DTOVREL_BUILD_TESTS=OFF >/dev/null
cmake --build --preset web --target web_bundle

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/default/CMakeCache.txt)
rm -rf "$out"
mkdir -p "$out"
cp build/default/tovrel_"${version}"_*.deb build/default/tovrel-dbgsym_"${version}"_*.ddeb \
  build/windows/tovrel-"${version}"-win64.zip build/wasm/tovrel-web-"${version}".tar.gz "$out"
(cd "$out" && sha256sum -- * >SHA256SUMS)
echo "release: $out"
(cd "$out" && cat SHA256SUMS)
