#!/bin/sh
# mkinterp.sh PATH OUT: an object whose only content is a .interp section
# naming PATH, which makes every client linked with it name PATH as its
# program interpreter.
set -eu
path=$1 out=$2
mkdir -p "$(dirname "$out")"
printf '\t.section .interp, "a"\n\t.asciz "%s"\n\t.section .note.GNU-stack, "", @progbits\n' "$path" |
    ${CC:-gcc} -m32 -c -x assembler -o "$out" -
