#!/bin/sh
# mksyms.sh IMAGE OUT LIST...: the symbol-only file client links read with
# --just-symbols: the image's symbols, stripped to the exported names.
set -eu
image=$1 out=$2
shift 2
names=$(mktemp)
trap 'rm -f "$names"' EXIT
sh "$(dirname "$0")/exports.sh" "$@" > "$names"
objcopy --extract-symbol --strip-all --keep-symbols="$names" "$image" "$out"
