#!/usr/bin/env bash
# The README names only files and folders that exist: every `path/with/a/slash`
# it quotes below the project's own folders, and every bare `file.ext` it
# quotes is a file of the project's or one the build writes (listed here).
# Usage: readme_paths_test.sh PROJECT_DIR
set -u
root=$1
. "$(dirname "$0")/prologue.sh"
cd "$root" || exit 1
# Files the build writes, which the README names as a user finds them.
built=" index.html page.js core-worker.js later.js page-disk.js picture-worker.js journal-reader.js sw.js tovrel.webmanifest SHA256SUMS README.txt "
checked=0
while IFS= read -r name; do
  checked=$((checked + 1))
  case $name in
    build/*) ;;
    src/* | tests/* | scripts/* | packaging/* | cmake/* | bench/* | fuzz/*)
      [ -e "$name" ] || fail "the README names $name, which does not exist" ;;
    */*) ;;
    *)
      if [[ $built != *" $name "* ]] && ! git ls-files | grep -q -x -e "$name" -e ".*/$name"; then
        fail "the README names $name, which is no file of the project's or the build's"
      fi ;;
  esac
done < <(grep -o '`[A-Za-z0-9_./-]*\.[a-z]*`\|`[a-z]*/[A-Za-z0-9_./-]*`' README.md | tr -d '`' | sort -u |
  grep -E '/|\.(cpp|hpp|inc|js|mjs|json|tsv|sh|py|cmake|txt|css|in|svg|png|md)$')
finish "README paths" "$((checked - failures))"
