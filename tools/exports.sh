#!/bin/sh
# exports.sh LIST...: prints the names the image exports, one per line: the
# names of each export list, and every call of each kernel-call list (*.def:
# CALL, WRAPPED, SOCKET, CLOSES, FLUSHES and FORKS lines). The one reader of both formats; the symbol
# file, the build's checks and the tests take their names from here.
set -eu
for list in "$@"; do
    case $list in
    *.def) sed -n -E 's/^(CALL|WRAPPED|SOCKET|CLOSES|FLUSHES|FORKS)\(([a-z_0-9]+),.*/\2/p' "$list" ;;
    *) sed -e 's/#.*//' -e 's/[[:space:]]//g' -e '/^$/d' "$list" ;;
    esac
done
