#!/bin/sh
# check-image.sh IMAGE EXPORTS CALLS: the checks every build of the image
# passes. Prints each fault and fails when there is one.
set -u
image=$1 exports=$2 calls=$3
status=0
fail() { echo "check-image: $*" >&2; status=1; }

names=$(sh "$(dirname "$0")/exports.sh" "$exports" "$calls")

# Nothing left unresolved: the image is complete on its own.
undef=$(nm -u "$image")
[ -z "$undef" ] || fail "undefined symbols: $undef"

# Nothing runs before main: no constructor or destructor tables.
if readelf -SW "$image" | grep -Eq '\.(init_array|fini_array|ctors|dtors|init|fini)\b'; then
    fail "constructor or destructor sections present"
fi

# Every global symbol is an export, an internal name (rt:: or one of the few
# C names assembly uses), a libgcc helper or a linker-made boundary.
internal='_start runtime_init exit_hook syscall_entry raw_syscall3 syscall_stub_entry syscall_result
socketcall_entry socketcall_stub_entry signal_return_trampoline signal_return_with_info
stream_forget stream_flush_fd streams_before_fork buffered_bound in_vfork_child'
for sym in $(nm -g --defined-only "$image" | awk '{print $3}'); do
    case $sym in
    _ZN2rt*|_ZNK2rt*|_ZZN2rt*) continue ;;
    __udivdi3|__umoddi3|__divdi3|__moddi3|__udivmoddi4|__divmoddi4|__ashldi3|__ashrdi3|__lshrdi3|__muldi3|__negdi2|__cmpdi2|__ucmpdi2|__popcountsi2|__clzsi2|__ctzsi2) continue ;;
    _end|_edata|_etext|__bss_start|__end|_GLOBAL_OFFSET_TABLE_) continue ;;
    esac
    if ! printf '%s\n' $names $internal | grep -qx -- "$sym"; then
        fail "global symbol neither exported nor internal: $sym"
    fi
done

# Every export is defined in the image.
defined=$(nm --defined-only "$image" | awk '{print $3}')
for name in $names; do
    printf '%s\n' "$defined" | grep -qx -- "$name" || fail "exported but not defined: $name"
done

# The memory routines call nothing (no self-recursion through a compiler-made call).
for fn in memcpy memmove memset memcmp; do
    if objdump -d --no-show-raw-insn "$image" |
        awk -v f="<$fn>:" '$2 == f {on = 1; next} /^$/ {on = 0} on' | grep -q 'call'; then
        fail "$fn contains a call"
    fi
done

# Every kernel call number matches the kernel's own list.
unistd=$(echo '#include <asm/unistd_32.h>' | gcc -m32 -E -dM - 2>/dev/null)
net=$(echo '#include <linux/net.h>' | gcc -m32 -E -dM - 2>/dev/null)
[ -n "$unistd" ] || fail "cannot read the kernel's call numbers (asm/unistd_32.h)"
grep -E '^(CALL|WRAPPED|SOCKET|CLOSES|FLUSHES|FORKS)\(' "$calls" | while IFS= read -r line; do
    kind=${line%%(*}
    name=$(echo "$line" | sed -E 's/^[A-Z]+\(([a-z_0-9]+),.*/\1/')
    nr=$(echo "$line" | sed -E 's/^[A-Z]+\([a-z_0-9]+, *([0-9]+)[,)].*/\1/')
    kname=$(echo "$line" | sed -n -E 's/.*\/\* *([a-z_0-9]+) *\*\/.*/\1/p')
    [ -n "$kname" ] || kname=$name
    if [ "$kind" = SOCKET ]; then
        macro=SYS_$(echo "$kname" | tr a-z A-Z)
        printf '%s\n' "$net" | grep -Eq "^#define $macro $nr\$" || echo "$name: socket call $nr is not $macro"
    else
        printf '%s\n' "$unistd" | grep -Eq "^#define __NR_$kname $nr\$" || echo "$name: call $nr is not __NR_$kname"
    fi
done > /tmp/tern-calls-$$
if [ -s /tmp/tern-calls-$$ ]; then
    while IFS= read -r l; do fail "$l"; done < /tmp/tern-calls-$$
fi
rm -f /tmp/tern-calls-$$
exit $status
