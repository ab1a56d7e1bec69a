#!/bin/sh
# install-deps.sh [--check | --dry-run | --kernel]: makes sure this machine
# can build tern and run its tests, and installs what it lacks with apt-get.
#
#   (no option)  probe; install what is missing; probe again
#   --check      probe the build only (no emulator); on a gap print one line
#                naming it and the command that installs it, and fail
#   --dry-run    probe; print what would be installed, install nothing
#   --kernel     the same as no option, and what the real-kernel test lane
#                adds: qemu-system-x86_64 and a static busybox
#
# A step counts as present only when it does what the build does: a 32-bit C
# program that includes the kernel headers the checks read and links, a
# 32-bit C++ object linked with -lgcc as the image is, and an i386 program
# run under qemu-i386. Finding gcc, or the path of a libgcc.a, proves nothing:
# a 64-bit-only gcc prints the path of its 64-bit libgcc for -m32 too.
set -u

mode=install
case ${1:-} in
--check) mode=check ;;
--dry-run) mode=dry-run ;;
--kernel) mode=kernel ;;
'') ;;
*) echo "usage: install-deps.sh [--check | --dry-run | --kernel]" >&2; exit 2 ;;
esac

scratch=$(mktemp -d "${TMPDIR:-/tmp}/tern-deps.XXXXXX") || exit 1
trap 'rm -rf "$scratch"' EXIT

# The C probe: the headers the build's checks read, glibc's static library
# (the benchmark's peer), a 64-bit division (libgcc).
cat > "$scratch/probe.c" <<'EOF'
#include <asm/unistd_32.h>
#include <linux/net.h>
#include <stdio.h>
int main(int argc, char **argv)
{
    (void)argv;
    unsigned long long big = 1000000000000ULL * (unsigned)argc;
    printf("i386 %d %d %llu\n", __NR_exit, SYS_SOCKET, big / 1000000007ULL);
    return 0;
}
EOF
# The C++ probe: built and linked as the image is.
cat > "$scratch/probe.cpp" <<'EOF'
extern "C" unsigned long long probe_divide(unsigned long long a, unsigned long long b) { return a / b; }
extern "C" [[noreturn]] void _start() { probe_divide(7, 3); for (;;) {} }
EOF

# step NAME PACKAGES COMMAND...: runs one probe; a failure adds PACKAGES to
# the missing list and NAME to the failed steps.
missing=
failed=
step() {
    name=$1 packages=$2
    shift 2
    if ! "$@" > "$scratch/step.log" 2>&1; then
        failed="${failed:+$failed; }$name"
        for p in $packages; do
            case " $missing " in *" $p "*) ;; *) missing="$missing $p" ;; esac
        done
        return 1
    fi
}

have() { for c in "$@"; do command -v "$c" > /dev/null 2>&1 || return 1; done; }

c32() {
    gcc -m32 -march=i686 -static -O2 -o "$scratch/probe" "$scratch/probe.c"
}
cxx32() {
    g++ -m32 -march=i686 -std=c++20 -Os -ffreestanding -fno-exceptions -fno-rtti -nostdinc \
        -fno-pic -fno-pie -c -o "$scratch/probe-cxx.o" "$scratch/probe.cpp" &&
    g++ -m32 -nostdlib -static -no-pie -Wl,-e,_start -o "$scratch/probe-cxx" "$scratch/probe-cxx.o" -lgcc
}
emulate() {
    # Without a 32-bit program of its own, the emulator must at least be there.
    if [ -x "$scratch/probe" ]; then
        [ "$(qemu-i386 "$scratch/probe")" = "i386 1 1 999" ]
    else
        qemu-i386 -version
    fi
}

probe_build() {
    step "make, binutils" "make binutils" have make objcopy nm readelf objdump
    if step "a C compiler (gcc)" "gcc gcc-multilib" have gcc; then
        step "a 32-bit C program (gcc -m32 -static, kernel headers)" gcc-multilib c32
    fi
    if step "a C++ compiler (g++)" "g++ g++-multilib" have g++; then
        step "a 32-bit C++ object linked with -lgcc" g++-multilib cxx32
    fi
}
probe_tests() {
    step "an i386 program under qemu-i386" qemu-user emulate
}
probe_kernel() {
    step "qemu-system-x86_64" qemu-system-x86 have qemu-system-x86_64
    step "a static busybox" busybox-static test -x /bin/busybox
    step "gzip and apt-get download" "gzip apt" have gzip apt-get apt-cache dpkg-deb
}
probe() {
    missing= failed=
    probe_build
    [ $mode = check ] || probe_tests
    [ $mode = kernel ] && probe_kernel
    [ -z "$missing" ]
}

probe && { [ $mode = dry-run ] && echo "the toolchain is complete"; exit 0; }

case $mode in
dry-run)
    echo "would install:$missing"
    exit 0 ;;
check)
    echo "tern: cannot build: missing$missing ($failed: failed); 'make deps' installs it (apt-get install$missing, as root)" >&2
    exit 1 ;;
esac

echo "installing:$missing"
sudo=
if [ "$(id -u)" -ne 0 ]; then
    have sudo || { echo "install-deps: need root (or sudo) to install:$missing" >&2; exit 1; }
    sudo=sudo
fi
export DEBIAN_FRONTEND=noninteractive
# A fresh machine may have no package lists yet: update once and retry.
$sudo apt-get install -y --no-install-recommends $missing ||
    { $sudo apt-get update && $sudo apt-get install -y --no-install-recommends $missing; } ||
    { echo "install-deps: apt-get could not install:$missing" >&2; exit 1; }

probe || { echo "install-deps: still failing after installing: $failed" >&2; exit 1; }
