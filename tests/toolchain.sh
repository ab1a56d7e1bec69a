# tern-cc behaves like cc: several inputs, -c, -o, -I, -D, -O, -g, -W, .S and
# .o inputs; tern-c++ builds a C++ client without a C++ runtime; make install
# gives a driver that names the installed image.
. "$TOP/tests/lib.sh"
mkdir -p inc
printf '#define GREETING "hi"\nint twice(int);\n' > inc/greet.h
cat > main.c <<'C'
#include <unistd.h>
#include "greet.h"
int main(void)
{
    write(1, GREETING, 2);
    return twice(VALUE) + from_asm();
}
C
printf '#include "greet.h"\nint twice(int x) { return 2 * x; }\n' > twice.c
cat > asm.S <<'C'
    .text
    .globl from_asm
from_asm:
    movl $ASM_VALUE, %eax
    ret
    .section .note.GNU-stack, "", @progbits
C
check "-c with -I, -D, -O2, -g, -W" $TERN_CC -c -O2 -g -Wall -Wextra -Iinc -DVALUE=5 -Dfrom_asm=from_asm -include inc/greet.h main.c -o main.o
check "-c of a .S with -D" $TERN_CC -c -DASM_VALUE=7 asm.S -o asm.o
check "several inputs: .c, .o and .o" $TERN_CC -Os -Iinc -o prog twice.c main.o asm.o
"$TERN_RUN" ./prog > prog.out
check_eq "the program runs" "$?:$(cat prog.out)" "17:hi"
check "one call compiles and links several sources" $TERN_CC -O1 -Iinc -DVALUE=1 -DASM_VALUE=1 -o prog2 main.c twice.c asm.S
"$TERN_RUN" ./prog2 > /dev/null
check_eq "and that program runs" $? 3

# A C++ client that uses no C++ runtime.
cat > cxx.cc <<'C'
#include <string.h>
#include <unistd.h>
namespace {
template <typename T> T biggest(T a, T b) { return a < b ? b : a; }
struct Line {
    const char *text;
    int put() const { return static_cast<int>(write(1, text, strlen(text))); }
};
}
int main()
{
    Line l{"c++\n"};
    return biggest(l.put(), 1);
}
C
check "tern-c++ builds a C++ client" "$BUILD/bin/tern-c++" -O2 -Wall -o cxx cxx.cc
"$TERN_RUN" ./cxx > cxx.out
check_eq "and it runs" "$?:$(cat cxx.out)" "4:c++"

# A stripped hello client stays small.
printf '#include <unistd.h>\nint main(void) { write(1, "hello\\n", 6); return 0; }\n' > hello.c
$TERN_CC -O2 -s -o hello hello.c
size=$(wc -c < hello)
check "a stripped hello client is at most 1 KiB ($size bytes)" [ "$size" -le 1024 ]

# make install: the installed driver names the installed image.
prefix=$TMP/prefix
make -s -C "$TOP" BUILD="$BUILD" install PREFIX="$prefix" > install.log 2>&1
check "make install" [ -x "$prefix/bin/tern-cc" ] && [ -f "$prefix/lib/tern/tern.elf" ] && [ -f "$prefix/include/tern/stdio.h" ]
"$prefix/bin/tern-cc" -O2 -o installed hello.c
readelf -lW installed > installed.txt 2>&1
check_log "installed clients name the installed image" installed.txt "interpreter: $prefix/lib/tern/tern.elf\]"
"$prefix/bin/tern-run" ./installed > installed.out
check_eq "an installed client runs" "$?:$(cat installed.out)" "0:hello"
printf '#include <linux/fs.h>\n#include <sys/ioctl.h>\nint main(void) { return BLKGETSIZE64 == 0x80041272u ? 0 : 1; }\n' > kernel.c
"$prefix/bin/tern-cc" -O2 -o installed-kernel kernel.c && "$prefix/bin/tern-run" ./installed-kernel
check_eq "the installed driver finds the kernel's headers" $? 0
# DESTDIR stages the files while the driver still names PREFIX.
make -s -C "$TOP" BUILD="$BUILD" install PREFIX=/opt/tern DESTDIR="$TMP/stage" > stage.log 2>&1
check "DESTDIR stages the image" [ -f "$TMP/stage/opt/tern/lib/tern/tern.elf" ]
check_log "a staged driver names the final place" "$TMP/stage/opt/tern/bin/tern-cc" "/opt/tern/lib/tern/tern.ld"
# The kernel's headers come after tern's and agree with them: the usual
# ones together with every header of tern's that a system tool would include
# with them, in either order, without a warning.
ours="stdio.h stdlib.h unistd.h fcntl.h sys/ioctl.h sys/mount.h sys/stat.h sys/types.h sched.h signal.h termios.h sys/socket.h time.h sys/syscall.h sys/sysmacros.h
 pty.h sys/ttydefaults.h sys/xattr.h sys/select.h net/if.h netinet/tcp.h"
kernel="linux/fs.h linux/loop.h linux/kd.h linux/vt.h linux/rtc.h linux/fd.h linux/hdreg.h linux/cdrom.h linux/capability.h linux/sched.h linux/reboot.h asm/unistd.h linux/types.h
 linux/mount.h linux/sockios.h linux/tty.h linux/xattr.h"
: > ours-first.c
for h in $ours $kernel; do printf '#include <%s>\n' "$h" >> ours-first.c; done
sort -r ours-first.c > kernel-first.c
for order in ours-first kernel-first; do
    check "$order: tern's and the kernel's headers together" $TERN_CC -std=gnu99 -Wall -Wextra -Werror -fsyntax-only $order.c
done
$TERN_CC -M ours-first.c > kernel-deps.txt
check_log "<linux/fs.h> is the kernel's own" kernel-deps.txt '/linux/fs\.h'
tr ' \\' '\n\n' < kernel-deps.txt | grep '\.h$' | grep -v "^$BUILD/include/" | grep -Ev '/(linux|asm|asm-generic)/' > foreign.txt
check_eq "no host header but the kernel's" "$(cat foreign.txt)" 
# -fsyntax-only links nothing, so it has nothing to say about the link inputs.
$TERN_CC -fsyntax-only -Iinc -DVALUE=1 main.c > syntax.out 2>&1
check_eq "-fsyntax-only: silent" "$?:$(grep -c 'linker input' syntax.out)" "0:0"
# Built the ordinary way (no -fno-builtin), a client still gets the
# library's allocator: a block that is only freed is still allocated, with
# its errno and its mapping.
cat > alloc.c <<'C'
#include <errno.h>
#include <stdlib.h>
int main(void)
{
    void *p, *q;
    errno = 0;
    p = malloc(0xfffffff0u);
    free(p);
    if (errno != ENOMEM)
        return 1;
    q = calloc(3, 5);
    free(q);
    return 0;
}
C
$TERN_CC -O2 -w -o alloc alloc.c
qemu-i386 -strace ./alloc > alloc.out 2> alloc.log
check_eq "an ordinary build: malloc's ENOMEM" "$?" 0
check_log "an ordinary build: calloc maps its memory" alloc.log '^[0-9]+ mmap2\(NULL,65536,'

# tern-run names what stops a program from starting, as a shell does.
cp hello not-exec && chmod -x not-exec
printf '#!/bin/sh\n' > script && chmod +x script
sh "$TOP/tools/mkinterp.sh" "$TMP/no-such-image" orphan-interp.o
sh "$TOP/tools/mkdriver.sh" "$TOP/tools/tern-cc.in" orphan-cc "$BUILD/include" "$BUILD/lib/tern.ld" "$TMP/orphan-interp.o"
./orphan-cc -O2 -o orphan hello.c
for case in "/nonexistent:127:not found" "no-such-command-here:127:not found" \
            "not-exec:126:not executable" "/etc:126:is a directory" \
            "script:126:not a 32-bit x86 program" "$(command -v sh):126:not a 32-bit x86 program" \
            "orphan:127:interpreter image $TMP/no-such-image is missing"; do
    prog=${case%%:*} rest=${case#*:}
    "$TERN_RUN" "$prog" > run.out 2> run.err
    check_eq "tern-run $prog" "$?:$(wc -l < run.err):$(grep -c "^tern-run: .*$prog: .*${rest#*:}" run.err)" "${rest%%:*}:1:1"
done
check_done toolchain.sh
