#!/bin/sh
# mkdriver.sh TEMPLATE OUT VALUE...: fills @1@, @2@, ... of a driver template.
set -eu
template=$1 out=$2
shift 2
mkdir -p "$(dirname "$out")"
script=
i=1
for v in "$@"; do
    script="$script -e s|@$i@|$v|g"
    i=$((i + 1))
done
sed $script "$template" > "$out.tmp"
chmod +x "$out.tmp"
mv "$out.tmp" "$out"
