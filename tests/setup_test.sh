#!/usr/bin/env bash
# What each set-up profile would install: `make run` gets only what building and
# running need, and `make test` gets all of that too.
set -u
setup=$1
. "$(dirname "$0")/prologue.sh"

run=$(bash "$setup" --print run) || fail "--print run: exit $?"
test_set=$(bash "$setup" --print test) || fail "--print test: exit $?"
for tool in libgtest-dev nlohmann-json3-dev xvfb xdotool imagemagick libfaketime strace locales clang clang-tidy cppcheck \
    libbenchmark-dev libicu-dev fonts-noto-cjk chromium emscripten wine64; do
  grep -qx "$tool" <<<"$run" && fail "make run would install the test or bench tool $tool"
done
for needed in qt6-base-dev qt6-qpa-plugins qt6-translations-l10n fonts-wqy-microhei; do
  grep -qx "$needed" <<<"$run" || fail "make run would not install $needed"
done
while read -r package; do
  grep -qx "$package" <<<"$test_set" || fail "make test would not install $package, which make run needs"
done <<<"$run"
release=$(bash "$setup" --print release) || fail "--print release: exit $?"
for part in package windows web; do
  while read -r package; do
    grep -qx "$package" <<<"$release" || fail "make release would not install $package, which make $part needs"
  done < <(bash "$setup" --print "$part")
done
bash "$setup" --print nonsense >/dev/null 2>&1 && fail "an unknown profile is accepted"

finish "setup profiles"
