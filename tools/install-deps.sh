#!/bin/sh
# install-deps.sh: installs what building and running tern needs, only when
# it is missing: a 32-bit x86 compiler and libgcc (gcc-multilib, g++-multilib)
# and user-mode emulation (qemu-user) for kernels that do not run i386 code.
set -eu

have_m32() {
    printf 'int main(void){return 0;}\n' > /tmp/tern-m32-$$.c
    ok=1
    if gcc -m32 -c -o /tmp/tern-m32-$$.o /tmp/tern-m32-$$.c >/dev/null 2>&1 &&
       g++ -m32 -x c++ -c -o /tmp/tern-m32-$$.o /tmp/tern-m32-$$.c >/dev/null 2>&1 &&
       [ -f "$(gcc -m32 -print-libgcc-file-name)" ]; then
        ok=0
    fi
    rm -f /tmp/tern-m32-$$.c /tmp/tern-m32-$$.o
    return $ok
}

missing=
command -v gcc >/dev/null 2>&1 && command -v g++ >/dev/null 2>&1 && have_m32 ||
    missing="$missing gcc g++ gcc-multilib g++-multilib"
command -v qemu-i386 >/dev/null 2>&1 || missing="$missing qemu-user"
command -v objcopy >/dev/null 2>&1 || missing="$missing binutils"
command -v make >/dev/null 2>&1 || missing="$missing make"
[ -z "$missing" ] && exit 0

echo "installing:$missing"
sudo=
if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null 2>&1 || { echo "need root (or sudo) to install:$missing" >&2; exit 1; }
    sudo=sudo
fi
export DEBIAN_FRONTEND=noninteractive
# A fresh machine may have no package lists yet: update once and retry.
$sudo apt-get install -y --no-install-recommends $missing ||
    { $sudo apt-get update && $sudo apt-get install -y --no-install-recommends $missing; }
