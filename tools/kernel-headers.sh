#!/bin/sh
# kernel-headers.sh CC DIR SYSCALL_H: makes DIR a directory of links to the
# kernel's own header directories that CC finds for 32-bit x86 (linux, asm,
# asm-generic), which tern-cc searches after tern's headers, and writes
# SYSCALL_H from the kernel's list of call numbers.
set -eu
cc=$1 dir=$2 out=$3
rm -rf "$dir"
mkdir -p "$dir" "$(dirname "$out")"
# Where the compiler finds one header of each directory is where the
# directory is (asm is the architecture's own, chosen by -m32).
deps=$(printf '#include <linux/ioctl.h>\n#include <asm/unistd_32.h>\n#include <asm-generic/ioctl.h>\n' |
    "$cc" -m32 -M -x c -)
for sub in linux asm asm-generic; do
    file=$(printf '%s\n' $deps | grep "/$sub/[^/]*\.h$" | head -n 1)
    [ -n "$file" ] || { echo "kernel-headers.sh: $cc -m32 finds no <$sub/...> header" >&2; exit 1; }
    ln -s "$(dirname "$file")" "$dir/$sub"
done
{
    echo '/* sys/syscall.h: the kernel'"'"'s call numbers for syscall(), as SYS_name and'
    echo '   __NR_name, made by the build from the kernel'"'"'s own list. */'
    echo '#ifndef _SYS_SYSCALL_H'
    echo '#define _SYS_SYSCALL_H'
    sed -n 's/^#define __NR_\([A-Za-z0-9_]*\)[ 	]\{1,\}\([0-9]\{1,\}\)$/#define __NR_\1 \2\
#define SYS_\1 \2/p' "$dir/asm/unistd_32.h"
    echo '#endif'
} > "$out.tmp"
grep -q '^#define SYS_exit 1$' "$out.tmp" || { echo "kernel-headers.sh: no call numbers in $dir/asm/unistd_32.h" >&2; exit 1; }
mv "$out.tmp" "$out"
