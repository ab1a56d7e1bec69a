#!/bin/sh
# shrink-image.sh FULL OUT: the image as the kernel needs it: no symbols and
# no section headers (only the program headers are read to load it), the
# file ending where its last segment's bytes end. The linked image with all
# of these stays beside it for debuggers and the build's checks.
set -eu
full=$1 out=$2
objcopy --strip-all "$full" "$out.tmp"
# The end of the last loaded bytes: offset + file size over the program
# headers (32-bit little-endian ELF: e_phoff at 28, e_phentsize at 42,
# e_phnum at 44; p_offset at 4 and p_filesz at 16 of each entry).
word() { od -An -tu4 -j "$2" -N4 "$1" | tr -d ' '; }
half() { od -An -tu2 -j "$2" -N2 "$1" | tr -d ' '; }
phoff=$(word "$out.tmp" 28) phentsize=$(half "$out.tmp" 42) phnum=$(half "$out.tmp" 44)
end=$((phoff + phentsize * phnum))
i=0
while [ $i -lt "$phnum" ]; do
    at=$((phoff + i * phentsize))
    e=$(( $(word "$out.tmp" $((at + 4))) + $(word "$out.tmp" $((at + 16))) ))
    [ $e -gt $end ] && end=$e
    i=$((i + 1))
done
truncate -s "$end" "$out.tmp"
# No section headers: e_shoff (at 32) 0, e_shnum and e_shstrndx (at 48, 50) 0.
printf '\000\000\000\000' | dd of="$out.tmp" bs=1 seek=32 conv=notrunc status=none
printf '\000\000\000\000' | dd of="$out.tmp" bs=1 seek=48 conv=notrunc status=none
mv "$out.tmp" "$out"
