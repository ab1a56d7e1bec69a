# The toolchain probe believes only what it has seen work: a stand-in gcc and
# g++ that compile but cannot link 32-bit code, on a PATH without qemu-i386,
# must be reported as missing gcc-multilib, g++-multilib and qemu-user; the
# machine's own toolchain must be reported complete.
. "$TOP/tests/lib.sh"
probe="$TOP/tools/install-deps.sh"

real_gcc=$(command -v gcc) real_gxx=$(command -v g++)
mkdir -p standin farm real
ln -sf "$real_gcc" real/gcc
ln -sf "$real_gxx" real/g++
for tool in sh cat rm mktemp id make objcopy nm readelf objdump as ld; do
    ln -sf "$(command -v $tool)" farm/$tool
done
# gcc and g++ as on a 64-bit-only machine: every 32-bit link fails, as it
# does there, while compiling (and finding libgcc.a's 64-bit path) works.
for pair in "gcc $real_gcc" "g++ $real_gxx"; do
    set -- $pair
    cat > standin/$1 <<EOF
#!/bin/sh
m32=no link=yes
for a in "\$@"; do
    case \$a in -m32) m32=yes ;; -c|-E|-S|-print-*) link=no ;; esac
done
if [ \$m32 = yes ] && [ \$link = yes ]; then
    echo "/usr/bin/ld: cannot find -lgcc: No such file or directory" >&2
    exit 1
fi
exec $2 "\$@"
EOF
    chmod +x standin/$1
done

out=$(PATH="$PWD/standin:$PWD/farm" sh "$probe" --dry-run 2>&1)
for pkg in gcc-multilib g++-multilib qemu-user; do
    case "$out " in
    "would install:"*" $pkg "*) pass ;;
    *) fail "a 64-bit-only toolchain without the emulator misses $pkg: got '$out'" ;;
    esac
done
out=$(PATH="$PWD/standin:$PWD/farm" sh "$probe" --check 2>&1)
check_eq "plain make would stop with one line" "$?:$(printf '%s\n' "$out" | wc -l)" "1:1"
check_log "that line names the package and the command" - "missing gcc-multilib g\+\+-multilib .*'make deps'" <<EOF
$out
EOF

out=$(PATH="$PWD/real:$PWD/farm" sh "$probe" --dry-run 2>&1)
check_eq "only the emulator missing" "$out" "would install: qemu-user"
check_eq "the real toolchain is complete" "$(sh "$probe" --dry-run 2>&1)" "the toolchain is complete"
check_done deps.sh
