# What the streams hand the kernel, read from the qemu-i386 -strace log:
# fopen's flags and creation mode for each mode text, the writes of the
# formatted output, a client built without -fno-builtin, the logging
# example's usage path, and the reads and writes of buffered streams.
. "$TOP/tests/lib.sh"
cat > modes.c <<'C'
#include <stdio.h>
#include <unistd.h>
int main(void)
{
    static const char *const modes[] = { "r", "rb", "x", "", "w", "a", "r+", "+", "w+", "a+", "wr", "ra" };
    char path[16];
    unsigned int i;
    for (i = 0; i < sizeof modes / sizeof modes[0]; i++) {
        snprintf(path, sizeof path, "mode-%u", i);
        fopen(path, modes[i]);
    }
    return 0;
}
C
rm -f mode-*
build modes modes.c
strace_run modes.log "$TMP/modes"
# mode text, then the flags open is handed (the kernel's order of names)
while read -r n mode flags; do
    check_log "fopen '$mode'" modes.log "^[0-9]+ open\(\"mode-$n\",$flags\) = "
done <<'T'
0 r O_RDONLY|O_LARGEFILE
1 rb O_RDONLY|O_LARGEFILE
2 x O_RDONLY|O_LARGEFILE
3 (empty) O_RDONLY|O_LARGEFILE
4 w O_WRONLY|O_CREAT|O_LARGEFILE|O_TRUNC,0666
5 a O_WRONLY|O_APPEND|O_CREAT|O_LARGEFILE,0666
6 r+ O_RDWR|O_LARGEFILE
7 + O_RDWR|O_LARGEFILE
8 w+ O_RDWR|O_CREAT|O_LARGEFILE|O_TRUNC,0666
9 a+ O_RDWR|O_APPEND|O_CREAT|O_LARGEFILE,0666
10 wr O_RDONLY|O_LARGEFILE
11 ra O_WRONLY|O_APPEND|O_CREAT|O_LARGEFILE,0666
T
check_eq "one open per fopen" "$(grep -c ' open(' modes.log)" 12
rm -f mode-*

cat > writes.c <<'C'
#include <stdio.h>
#include <unistd.h>
int main(void)
{
    printf("");
    printf("%s", "");
    fprintf(stderr, "%.0s", "x");
    write(1, "|", 1);
    printf("%d %s\n", 5, "abc");
    write(1, "|", 1);
    puts("");
    return 0;
}
C
build writes writes.c
strace_run writes.log "$TMP/writes"
# the first write is the marker: the three empty outputs made none
check_eq "an empty output makes no kernel call" "$(grep ' write(' writes.log | head -n 1 | grep -Ec '^[0-9]+ write\(1,0x[0-9a-f]+,1\) = 1$')" 1
check_log "a formatted line is one write" writes.log '^[0-9]+ write\(1,0x[0-9a-f]+,6\) = 6$'
check_eq "four writes in all" "$(grep -c ' write(' writes.log)" 4
check_eq "what was written" "$(cat writes.log.out | od -An -c | tr -s ' ')" "$(printf '|5 abc\n|\n' | od -An -c | tr -s ' ')"

# A client built the ordinary way, without -fno-builtin: where the compiler's
# idea of these functions differs from the library's (a folded result, a null
# string turned into puts or fputs), the library must still answer.
cat > ordinary.c <<'C'
#include <stdio.h>
int main(void)
{
    char b[32];
    const char *none = 0;
    int r;
    r = sprintf(b, "%#x", 0);
    printf("%d %s\n", r, b);
    r = snprintf(b, sizeof b, "%.0d|%+u", 0, 5);
    printf("%d %s\n", r, b);
    r = printf("hello\n");
    printf("%d\n", r);
    printf("%s\n", none);
    fprintf(stdout, "%s", none);
    printf("\n");
    return 0;
}
C
cp ordinary.c ordinary.cc
want=$(printf '3 0x0\n4 0|+5\nhello\n6\n(null)\n(null)')
build ordinary ordinary.c
check_eq "a C client gets the library's results" "$("$TERN_RUN" "$TMP/ordinary"; echo ":$?")" "$want
:0"
"$BUILD/bin/tern-c++" -O2 -Wall -o ordinary-cxx ordinary.cc
check_eq "so does a C++ client" "$("$TERN_RUN" "$TMP/ordinary-cxx"; echo ":$?")" "$want
:0"

# The logging example builds; without its argument it logs nothing.
build logline "$TOP/examples/logline.c"
"$TERN_RUN" "$TMP/logline" > usage.out 2> usage.err
check_eq "the example's usage" "$?:$(cat usage.out):$(cat usage.err)" "2::usage: logline TEXT"
strace_run logline.log "$TMP/logline"
check_nolog "and no log opened" logline.log '/dev/kmsg'
# Buffered streams as the kernel sees them. A line counter reading a file of
# three lines: the file is asked for its block size once, then one read
# takes the data and one more finds the end.
printf 'one\ntwo\nthree\n' > three.txt
cat > lines.c <<'C'
#include <stdio.h>
int main(int argc, char **argv)
{
    FILE *f = fopen(argv[1], "r");
    char *line = 0;
    size_t size = 0;
    long n = 0;
    while (getline(&line, &size, f) > 0)
        n++;
    fclose(f);
    printf("%ld\n", n);
    return 0;
}
C
build lines lines.c
strace_run lines.log "$TMP/lines" three.txt
check_eq "the count" "$(cat lines.log.out)" 3
check_eq "reads of the file: the data, then the end" \
    "$(grep -E '^[0-9]+ read\(3,' lines.log | sed -E 's/^[0-9]+ read\(3,0x[0-9a-f]+,([0-9]+)\) = ([0-9]+)$/\1 \2/' | tr '\n' ' ')" "4096 14 4096 0 "
check_eq "one fstat of it" "$(grep -Ec '^[0-9]+ fstat64\(3,' lines.log)" 1

# Standard output on a file: one question for a terminal (refused), no fstat,
# no memory; the text goes out in one write at the exit.
cat > quiet.c <<'C'
#include <stdio.h>
int main(void)
{
    printf("a");
    puts("b");
    putchar('c');
    fputs("d\n", stdout);
    return 0;
}
C
build quiet quiet.c
strace_run quiet.log "$TMP/quiet"
check_eq "what was written" "$(cat quiet.log.out)" "ab
cd"
check_eq "its calls: the terminal question, one write, the exit" \
    "$(sed -E 's/^[0-9]+ ([a-z_0-9]+)\(.*/\1/' quiet.log | tr '\n' ' ')" "ioctl write exit "

# A program that uses no stream asks for no memory.
cat > raw.c <<'C'
#include <unistd.h>
int main(void) { return write(1, "x", 1) != 1; }
C
build raw raw.c
strace_run raw.log "$TMP/raw"
check_eq "no stream: a write and the exit" "$(sed -E 's/^[0-9]+ ([a-z_0-9]+)\(.*/\1/' raw.log | tr '\n' ' ')" "write exit "

# 2000 lines of output to a file (8890 bytes) are written a buffer at a time.
cat > many.c <<'C'
#include <stdio.h>
int main(void)
{
    int i;
    for (i = 0; i < 2000; i++)
        printf("%d\n", i);
    return 0;
}
C
build many many.c
strace_run many.log "$TMP/many"
check_eq "the output" "$(wc -l < many.log.out | tr -d ' '):$(tail -n 1 many.log.out)" "2000:1999"
check_eq "a write for each buffer filled, then the rest at the exit" \
    "$(grep -Ec '^[0-9]+ write\(1,' many.log)" 3

check_done stdio.sh
