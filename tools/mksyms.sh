#!/bin/sh
# mksyms.sh IMAGE OUT LIST...: the exports as client links read them, a
# linker script with one PROVIDE line per exported name and its address in
# the image. PROVIDE defines a name only for a program that uses it and does
# not define it itself: a client's own getline or err is the one it calls.
set -eu
image=$1 out=$2
shift 2
names=$(mktemp)
trap 'rm -f "$names" "$out.tmp"' EXIT
sh "$(dirname "$0")/exports.sh" "$@" > "$names"
{
    echo "/* The exports of $(basename "$image"): each name at its address. */"
    nm -g --defined-only "$image" | LC_ALL=C sort -k 3 |
        awk 'NR == FNR { wanted[$1] = 1; next } $3 in wanted { printf "PROVIDE(%s = 0x%s);\n", $3, $1 }' "$names" -
} > "$out.tmp"
# Every export has an address: a name missing from the image fails here.
[ "$(grep -c '^PROVIDE' "$out.tmp")" -eq "$(wc -l < "$names")" ] ||
    { echo "mksyms: exported names without an address in $image" >&2; exit 1; }
mv "$out.tmp" "$out"
