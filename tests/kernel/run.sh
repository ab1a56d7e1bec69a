#!/bin/sh
# tests/kernel/run.sh BUILD: runs every self-checking test client inside a
# real Linux kernel booted under qemu-system-x86_64 and prints
# "N passed, M failed", as tests/run.sh does under qemu-i386.
#
# The kernel is Debian's current amd64 kernel (built with IA32 emulation, so
# it runs i386 programs): its package is downloaded once into the cache
# ($TERN_CACHE, default ~/.cache/tern) and only /boot/vmlinuz-* is kept. The
# initramfs holds a static busybox, dash as /bin/sh (with its loader and C
# library), the images at the paths the clients name, and the clients.
set -u
BUILD=$(cd "${1:-build}" && pwd)
TOP=$(cd "$(dirname "$0")/../.." && pwd)
TERN_CC=$BUILD/bin/tern-cc
FAKE_CC=$BUILD/test/bin/tern-cc
TMP=$BUILD/kernel
CACHE=${TERN_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tern}
. "$TOP/tests/lib.sh"

die() { echo "check-kernel: $*" >&2; exit 1; }

# --- the kernel: Debian's current linux-image-*-amd64 ---
kernel_package() {
    apt-cache depends linux-image-amd64 2>/dev/null |
        sed -n 's/^ *Depends: \(linux-image-[0-9].*-amd64\)$/\1/p' | head -n 1
}
package=$(kernel_package)
if [ -z "$package" ]; then
    apt-get update > /dev/null 2>&1
    package=$(kernel_package)
fi
[ -n "$package" ] || die "cannot find Debian's linux-image-amd64 in the package lists"
vmlinuz=$CACHE/vmlinuz-${package#linux-image-}
if [ ! -s "$vmlinuz" ]; then
    mkdir -p "$CACHE"
    dl=$(mktemp -d "$CACHE/download.XXXXXX")
    echo "check-kernel: downloading $package"
    (cd "$dl" && apt-get download "$package" > download.log 2>&1) ||
        { rm -rf "$dl"; die "apt-get download $package failed"; }
    ls -l "$dl"/*.deb | awk '{ printf "check-kernel: %s bytes downloaded\n", $5 }'
    dpkg-deb --fsys-tarfile "$dl"/*.deb | tar -x -C "$dl" --wildcards './boot/vmlinuz-*' ||
        { rm -rf "$dl"; die "no kernel in $package"; }
    mv "$dl"/boot/vmlinuz-* "$vmlinuz"
    rm -rf "$dl"
fi

# --- the initramfs ---
rm -rf "$TMP"
root=$TMP/root
mkdir -p "$root"/bin "$root"/usr/bin "$root"/etc "$root"/proc "$root"/sys "$root"/dev \
    "$root"/tmp "$root"/clients
cp /bin/busybox "$root"/bin/busybox
for applet in mount mkdir ln ip uname mktemp cat cp rm sync poweroff timeout setsid true false \
    sleep kill ls; do
    ln -s busybox "$root"/bin/$applet
done
# The programs the clients run, as on the host: dash as /bin/sh (busybox's
# shell ignores SIGQUIT by itself, which changes what a system() child sees),
# and coreutils' echo and env (busybox's cannot run with an empty argv).
copy_in() { mkdir -p "$root$(dirname "$2")" && cp -L "$1" "$root$2"; }
bring() {
    case $1 in /*) path=$1 ;; *) path=$(command -v "$1") ;; esac
    [ -x "$path" ] || die "no $1 on this machine"
    copy_in "$path" "$2"
    for lib in $(ldd "$path" | sed -n 's/.*=> \(\/[^ ]*\).*/\1/p; s/^[[:space:]]*\(\/[^ ]*\) (.*/\1/p'); do
        [ -e "$root$lib" ] || copy_in "$lib" "$lib"
    done
}
bring dash /bin/sh
bring /bin/echo /bin/echo
bring /usr/bin/env /usr/bin/env
cp "$TOP"/tests/kernel/init "$root"/init
chmod +x "$root"/init
printf 'root:x:0:0:root:/root:/bin/sh\n' > "$root"/etc/passwd
printf 'root:x:0:\n' > "$root"/etc/group
# The images at the paths the clients name as their interpreter.
for image in "$BUILD"/lib/tern.elf "$BUILD"/test/fake.elf; do
    copy_in "$image" "$image"
done
for src in "$TOP"/tests/*.c; do
    build_client "$src" "$TMP/$(basename "$src" .c)" &&
        cp "$TMP/$(basename "$src" .c)" "$root"/clients/
done
(cd "$root" && find . | busybox cpio -o -H newc -R 0:0 2> /dev/null) | gzip -1 > "$TMP"/initramfs.gz ||
    die "cannot make the initramfs"

# --- the run: kernel messages to the first serial port, results to the second ---
start=$(date +%s)
timeout 1500 qemu-system-x86_64 -cpu max -m 512 -display none -monitor none -no-reboot \
    -kernel "$vmlinuz" -initrd "$TMP"/initramfs.gz \
    -append "console=ttyS0 quiet panic=-1" \
    -serial file:"$TMP"/console.log -serial file:"$TMP"/results.log < /dev/null
status=$?
echo "check-kernel: $(sed -n 's/^=== machine //p' "$TMP"/results.log) booted and ran in $(( $(date +%s) - start )) s"
[ $status -eq 0 ] || { tail -n 20 "$TMP"/console.log; die "qemu-system-x86_64 ended with status $status"; }
grep -q '^=== end.\{0,1\}$' "$TMP"/results.log || { tail -n 20 "$TMP"/console.log; echo "FAIL: the test machine stopped before its last client"; total_fail=$((total_fail + 1)); }

# Split the results into one log per client and count them as run.sh does.
awk -v dir="$TMP" '
/^=== client / { if (out) close(out); out = dir "/" $3 ".log"; print $4 > (dir "/" $3 ".status"); next }
/^=== / { if (out) close(out); out = ""; next }
out { sub(/\r$/, ""); print > out }' "$TMP"/results.log
for src in "$TOP"/tests/*.c; do
    name=$(basename "$src" .c)
    [ -f "$TMP/$name" ] || continue
    if [ -f "$TMP/$name.status" ]; then
        tally "$name" "$TMP/$name.log" "$(cat "$TMP/$name.status")"
    else
        echo "FAIL $name: did not run"
        total_fail=$((total_fail + 1))
    fi
done

echo "$total_pass passed, $total_fail failed"
[ "$total_fail" -eq 0 ]
