#!/usr/bin/env bash
# The Debian package as its users meet it: lintian finds no error or warning,
# and no hardening tag even among its notes; hardening-check finds both
# programs built as PIE, with the stack protector, fortified functions (every
# object compiled to fortify them), RELRO and immediate binding, and stripped of debug information and .comment, which
# the debug symbols package holds; the desktop entry and the AppStream metadata
# validate, its version is the programs' own, and the programs run from it. Where CI is set (a machine that
# is thrown away) or TOVREL_TEST_INSTALL=1, it is installed with apt-get, used,
# and removed again, leaving none of its files; elsewhere it is unpacked into a
# temporary folder and used from there.
# Usage: package_test.sh BUILD_DIR DATA_DIR
set -u
build=$1
data=$(cd "$2" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
. "$(dirname "$0")/../prologue.sh"
as_root() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }

mapfile -t debs < <(ls "$build"/tovrel_*.deb 2>/dev/null)
[ "${#debs[@]}" -eq 1 ] || { echo "FAIL: expected one tovrel_*.deb in $build, found ${#debs[@]}"; exit 1; }
deb=$(cd "$(dirname "${debs[0]}")" && pwd)/$(basename "${debs[0]}")

lintian --fail-on error,warning "$deb" >"$work/lintian" 2>&1 || { fail "lintian"; cat "$work/lintian"; }
lintian -I "$deb" >"$work/lintian-info" 2>&1
grep -E 'hardening|unneeded-section|unstripped' "$work/lintian-info" && fail "lintian -I finds the programs not hardened or not stripped"
dpkg-deb -x "$deb" "$work/unpacked"
# Every object is compiled to fortify the C library's calls whose bounds the
# compiler knows.
python3 - "$build/compile_commands.json" <<'CHECK' || fail "an object is compiled without _FORTIFY_SOURCE"
import json, sys
unfortified = [c["file"] for c in json.load(open(sys.argv[1])) if "-D_FORTIFY_SOURCE=" not in c["command"]]
print("\n".join(unfortified))
sys.exit(1 if unfortified else 0)
CHECK
for program in tovrel tovrel-cli; do
  binary=$work/unpacked/usr/bin/$program
  # Control-flow protection is compiled in, but hardening-check sees it only
  # where every object linked in, the C library's too, has it. tovrel-cli makes
  # no C library call whose bounds the compiler knows (its copies are the C++
  # library's), so it has no fortified call for hardening-check to find; that
  # it is compiled to fortify them is checked above.
  options=(--nocfprotection)
  [ "$program" = tovrel-cli ] && options+=(--nofortify)
  hardening-check "${options[@]}" "$binary" >"$work/hardening" 2>&1 ||
    { fail "hardening-check $program"; cat "$work/hardening"; }
  readelf -S "$binary" | grep -qE '\.(debug_info|comment)' && fail "$program keeps debug information or .comment"
done
dbgsym=$(ls "$build"/tovrel-dbgsym_*.ddeb 2>/dev/null)
[ -n "$dbgsym" ] && dpkg-deb -c "$dbgsym" >"$work/dbgsym" && grep -q 'usr/lib/debug/.build-id/.*\.debug' "$work/dbgsym" ||
  fail "no debug symbols package beside the package"
desktop-file-validate "$work/unpacked/usr/share/applications/org.tovrel.Tovrel.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$work/unpacked/usr/share/metainfo/org.tovrel.Tovrel.metainfo.xml" >"$work/appstream" 2>&1 ||
  { fail "appstreamcli validate"; cat "$work/appstream"; }
depends=$(dpkg-deb -f "$deb" Depends)
for needed in fonts-wqy-microhei libqt6widgets6 libc6; do
  grep -q "$needed" <<<"$depends" || fail "Depends lacks $needed: $depends"
done
recommends=$(dpkg-deb -f "$deb" Recommends)
grep -q qt6-translations-l10n <<<"$recommends" || fail "Recommends lacks Qt's translations: $recommends"

# Uses the programs under ROOT (/ when installed): the golden report, the
# package's version as the program's own, the manual page, and the window.
use_programs() {
  local root=$1 cli=$1/usr/bin/tovrel-cli
  LC_ALL=C TZ=UTC "$cli" --at "2019-01-06 09:29:55" >"$work/out" || fail "tovrel-cli: exit $?"
  cmp -s "$work/out" "$data/report_2019-01-06_C.txt" || fail "tovrel-cli's report differs from the golden one"
  [ "$("$cli" --version)" = "tovrel-cli $(dpkg-deb -f "$deb" Version)" ] || fail "the package's version is not the program's"
  for page in tovrel tovrel-cli; do
    if [ "$root" = / ]; then
      man -w "$page" >/dev/null 2>&1 || fail "man -w $page finds no page"
    else
      MANPATH=$root/usr/share/man man -w "$page" 2>/dev/null | grep -q "^$root/" || fail "man -w $page finds no page"
    fi
  done
  bash "$here/../qt/window_smoke_test.sh" "$root/usr/bin/tovrel" "$root/usr/share/applications/org.tovrel.Tovrel.desktop" >"$work/smoke" 2>&1 || { fail "the window"; cat "$work/smoke"; }
}

if [ -n "${CI:-}" ] || [ "${TOVREL_TEST_INSTALL:-}" = 1 ]; then
  DEBIAN_FRONTEND=noninteractive as_root apt-get install -y -qq --no-install-recommends "$deb" >"$work/apt" 2>&1 ||
    { fail "apt-get install"; cat "$work/apt"; }
  use_programs /
  DEBIAN_FRONTEND=noninteractive as_root apt-get remove --purge -y -qq tovrel >"$work/apt" 2>&1 ||
    { fail "apt-get remove"; cat "$work/apt"; }
  while read -r path; do
    [ -e "/$path" ] && fail "/$path is left after removing the package"
  done < <(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { sub(/^\.\//, "", $6); print $6 }')
  echo "package: installed, used and removed"
else
  echo "package: installing it was left out (set CI or run make test-install); checked the unpacked package instead"
  use_programs "$work/unpacked"
fi

finish package
