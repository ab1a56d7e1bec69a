#!/bin/sh
# mksyms.sh IMAGE LIST OUT: the symbol-only file client links read with
# --just-symbols: the image's symbols, stripped to the names of the export list.
set -eu
image=$1 list=$2 out=$3
names=$(mktemp)
trap 'rm -f "$names"' EXIT
sed -e 's/#.*//' -e 's/[[:space:]]//g' -e '/^$/d' "$list" > "$names"
objcopy --extract-symbol --strip-all --keep-symbols="$names" "$image" "$out"
