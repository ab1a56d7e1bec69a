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

total_pass=0
total_fail=0

# tally NAME LOG STATUS: adds the summary line of LOG to the totals.
tally() {
    summary=$(grep -E '^# .*: [0-9]+ passed, [0-9]+ failed$' "$2" | tail -n 1)
    if [ -z "$summary" ]; then
        echo "FAIL $1: no summary line (exit status $3)"
        tail -n 20 "$2"
        total_fail=$((total_fail + 1))
        return
    fi
    p=$(echo "$summary" | sed -E 's/.*: ([0-9]+) passed, ([0-9]+) failed$/\1/')
    f=$(echo "$summary" | sed -E 's/.*: ([0-9]+) passed, ([0-9]+) failed$/\2/')
    total_pass=$((total_pass + p))
    total_fail=$((total_fail + f))
    if [ "$f" -ne 0 ] || [ "$3" -ne 0 ]; then
        grep -v '^#' "$2" | grep -E 'FAIL' | head -n 40
        if [ "$f" -eq 0 ]; then
            echo "FAIL $1: exit status $3"
            total_fail=$((total_fail + 1))
        fi
    fi
    echo "$summary"
}

for src in "$TOP"/tests/*.c; do
    name=$(basename "$src" .c)
    case $name in
    fake_*) cc=$FAKE_CC ;;
    *) cc=$TERN_CC ;;
    esac
    # -fno-builtin: the library, not the compiler's folding, must answer every call.
    if ! $cc -O2 -fno-builtin -Wall -Werror -I"$TOP/tests" -o "$TMP/$name" "$src" > "$TMP/$name.build" 2>&1; then
        echo "FAIL $name: does not build"
        head -n 30 "$TMP/$name.build"
        total_fail=$((total_fail + 1))
        continue
    fi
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
