#!/bin/sh
# tests/run.sh BUILD: builds and runs every test and prints "N passed, M failed".
#   tests/NAME.c       a self-checking client, linked against the image
#   tests/fake_NAME.c  the same, linked against the image built with the
#                      scripted stand-in kernel of tests/fake/
#   tests/NAME.sh      a shell test (kernel arguments under qemu-i386 -strace,
#                      exit statuses, the build's own artefacts)
# A program that dies before its summary line counts as one failure.
set -u
BUILD=$(cd "${1:-build}" && pwd)
TOP=$(cd "$(dirname "$0")/.." && pwd)
TERN_CC=$BUILD/bin/tern-cc
TERN_RUN=$BUILD/bin/tern-run
FAKE_CC=$BUILD/test/bin/tern-cc
TMP=$BUILD/test/run
rm -rf "$TMP"
mkdir -p "$TMP"
export BUILD TOP TERN_CC TERN_RUN FAKE_CC TMP

. "$TOP/tests/lib.sh"

for src in "$TOP"/tests/*.c; do
    name=$(basename "$src" .c)
    build_client "$src" "$TMP/$name" || continue
    (cd "$TMP" && "$TERN_RUN" "./$name" < /dev/null > "$TMP/$name.log" 2>&1)
    tally "$name" "$TMP/$name.log" $?
done

for script in "$TOP"/tests/*.sh; do
    name=$(basename "$script" .sh)
    case $name in run|lib) continue ;; esac
    (cd "$TMP" && sh "$script" < /dev/null > "$TMP/$name.sh.log" 2>&1)
    tally "$name.sh" "$TMP/$name.sh.log" $?
done

echo "$total_pass passed, $total_fail failed"
[ "$total_fail" -eq 0 ]
