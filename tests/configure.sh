# tern-cc as a configure script meets it: every export links from a probe
# that includes no header; the C library's usual -l names are the image and
# no host library is searched; position-independent objects link; -shared,
# constructors and thread-local data stop with one line; a program's own
# definition of an exported name is the one it uses.
. "$TOP/tests/lib.sh"

# status COMMAND...: the command's exit status.
status() {
    "$@"
    echo $?
}

# One probe for every export, as a function check links it: declared with a
# made-up type, never through a header. Each name must be referenced (no
# call folded away) and resolved.
names=$(sh "$TOP/tools/exports.sh" "$TOP/exports.list" "$TOP/syscalls/calls.def")
{
    for n in $names; do printf 'char %s();\n' "$n"; done
    printf 'int main(void)\n{\n    int r = 0;\n'
    for n in $names; do printf '    r += %s();\n' "$n"; done
    printf '    return r;\n}\n'
} > probe.c
$TERN_CC -O2 -w -o probe probe.c > probe.log 2>&1
check_eq "every export links without its header" "$?:$(grep -c 'undefined reference' probe.log)" "0:0"
nm probe | awk '$2 == "A" {print $3}' | sort > probe-syms.txt
check_eq "and each is called" "$(printf '%s\n' $names | sort | comm -23 - probe-syms.txt | tr '\n' ' ')" ""

# Every function a header defines for inlining is an export: the body only
# stands in for the image's function.
grep -rh '__TERN_INLINE' "$BUILD/include" | grep -v '#define' |
    sed -n 's/.*__TERN_INLINE[^(]*[^A-Za-z0-9_(]\([A-Za-z_][A-Za-z0-9_]*\)(.*/\1/p' | sort > inline.txt
check "the headers define functions for inlining" [ -s inline.txt ]
check_eq "each of them is an export" "$(printf '%s\n' $names | sort | comm -13 - inline.txt | tr '\n' ' ')" ""

# Built at -O0 (and with no builtin of the compiler standing in), the
# operations a header defines are calls into the image.
cat > headers0.c <<'C'
#include <arpa/inet.h>
#include <ctype.h>
#include <stdlib.h>
int main(void)
{
    volatile int x = 'x', q = 'q', n = -4;
    return isalpha(x) && !isdigit(x) && toupper(q) == 'Q' && abs(n) == 4 &&
           labs(n) == 4 && div(n, 3).rem == -1 && ntohs(htons((unsigned short)n)) == 0xfffc ? 0 : 1;
}
C
$TERN_CC -O0 -fno-builtin -o headers0 headers0.c
check_eq "at -O0 a header's operations are the image's" "$(status "$TERN_RUN" ./headers0)" 0
check_eq "and the program calls them there" "$(nm headers0 | grep -Ec ' A (isalpha|isdigit|toupper|abs|labs|div|htons|ntohs)$')" 8

# The C library's usual parts are the image: their -l names add nothing.
printf '#include <string.h>\nint main(int argc, char **argv) { (void)argv; return (int)strlen("ab") + argc; }\n' > plain.c
check "-lc -lm -lrt -lutil -ldl -lpthread -lresolv -lcrypt -lxnet" \
    $TERN_CC -O2 -o plain plain.c -lc -lm -lrt -lutil -ldl -lpthread -lresolv -lcrypt -lxnet -l m
check_eq "and the program runs" "$(status "$TERN_RUN" ./plain)" 3
# What the image lacks fails at the link, by the function's name: the
# host's own library is never searched for it.
printf 'double floor(double);\nint main(int argc, char **argv) { (void)argv; return (int)floor(argc / 2.0); }\n' > floor.c
$TERN_CC -O2 -o floor floor.c -lm > floor.log 2>&1
check_eq "floor with -lm does not link" "$?:$(test -e floor && echo made)" 1:
check_log "and the link names floor" floor.log "undefined reference to .floor'"

# Any other -l is looked for in the -L folders given, and only there.
mkdir -p lib
printf 'int own_value(void) { return 7; }\n' > own.c
$TERN_CC -O2 -c own.c -o own.o && ar rc lib/libown.a own.o
printf 'int own_value(void);\nint main(void) { return own_value(); }\n' > useown.c
for how in "-Llib -lown" "-L lib -l own" "-Llib -l:libown.a"; do
    rm -f useown
    $TERN_CC -O2 -o useown useown.c $how > useown.log 2>&1
    check_eq "$how" "$?:$(status "$TERN_RUN" ./useown)" "0:7"
done
$TERN_CC -O2 -o useown2 useown.c -lown > useown2.log 2>&1
check_eq "-lown without -L fails with one line" "$?:$(wc -l < useown2.log)" "1:1"
check_log "which names it" useown2.log '^tern-cc: cannot find -lown'

# Position-independent objects: the library's functions and data through
# the program's own offset table.
cat > pic.c <<'C'
#include <errno.h>
#include <string.h>
#include <unistd.h>
static int counter;
int bump(void) { return ++counter; }
int main(void)
{
    const char *text = "pic\n";
    errno = 0;
    bump();
    if (close(-1) != -1 || errno != EBADF)
        return 9;
    write(1, text, strlen(text));
    return bump();
}
C
for flag in -fPIC -fpic -fPIE -fpie; do
    rm -f pic.o pic
    $TERN_CC -O2 $flag -c pic.c -o pic.o && $TERN_CC -o pic pic.o
    "$TERN_RUN" ./pic > pic.out
    check_eq "an object built with $flag links and runs" "$?:$(cat pic.out)" "2:pic"
done
printf 'int own_value(void);\nint main(void) { return own_value() + 1; }\n' > partmain.c
$TERN_CC -O2 -c partmain.c -o partmain.o
check "-r joins objects into one" $TERN_CC -r partmain.o own.o -o joined.o
$TERN_CC -o joined joined.o
check_eq "which links into a program" "$(status "$TERN_RUN" ./joined)" 8
check "-static is accepted" $TERN_CC -static -O2 -o static plain.c
check_eq "and changes nothing" "$(status "$TERN_RUN" ./static)" 3

# What tern cannot build stops with one line saying why, and leaves no file.
$TERN_CC -shared -o libx.so own.c > shared.log 2>&1
check_eq "-shared stops" "$?:$(wc -l < shared.log):$(test -e libx.so && echo made)" "1:1:"
check_log "saying tern builds no shared libraries" shared.log '^tern-cc: -shared: tern builds no shared libraries'
for case in \
    "constructor:volatile int x; __attribute__((constructor)) static void f(void) { x = 1; }:constructors and destructors" \
    "destructor:volatile int x; __attribute__((destructor)) static void f(void) { x = 1; }:constructors and destructors" \
    "ctors:volatile int x; static void f(void) { x = 1; } __attribute__((used, section(\".ctors\"))) static void (*p)(void) = f;:constructors and destructors" \
    "tbss:__thread int t; int g(void) { return t; }:thread-local data" \
    "tdata:__thread int t = 5; int g(void) { return t; }:thread-local data"; do
    name=${case%%:*} rest=${case#*:}
    printf '%s\nint main(void) { return 0; }\n' "${rest%:*}" > $name.c
    $TERN_CC -O2 -o $name $name.c > $name.log 2>&1
    check_eq "$name: stops with one line" "$?:$(wc -l < $name.log):$(test -e $name && echo made)" "1:1:"
    check_log "$name: saying why" $name.log "^tern-cc: $name: ${rest##*:}"
done

# A program's own definition of an exported name is the one it calls; the
# library's own calls still go to the library.
cat > mine.c <<'C'
#include <signal.h>
#include <stdio.h>
#include <string.h>
const char *signal_names[2] = { "mine", "too" };
ssize_t getline(char **line, size_t *size, FILE *stream)
{
    (void)line, (void)size, (void)stream;
    return 42;
}
int main(void)
{
    char text[8];
    snprintf(text, sizeof text, "%s", strsignal(SIGINT));
    return (int)getline(0, 0, stdin) + (strcmp(signal_names[1], "too") == 0) + (strcmp(text, "Interru") == 0);
}
C
$TERN_CC -O2 -Wall -Werror -o mine mine.c
check_eq "a program's own getline and signal_names" "$(status "$TERN_RUN" ./mine)" 44
check_done configure.sh
