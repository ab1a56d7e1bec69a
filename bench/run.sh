#!/bin/sh
# bench/run.sh BUILD: counts what each benchmark client costs against tern and
# against the host's static C libraries, and writes bench/RESULTS.md.
#
# Every client (bench/*.c) takes an iteration count as argv[1] and repeats
# one operation that many times. It is built with tern-cc and, as peers,
# with gcc -m32 -static against glibc and against musl (static musl for i386
# from Debian's packages, unpacked under BUILD/peers/musl: PEERS=musl fetches
# them, a later run without it uses what is there). Each is run twice under
# qemu-i386 -singlestep -d exec,nochain -strace, with N = 0 and N = K: one
# "Trace" line is logged per guest instruction executed and one line per
# kernel call, so (count(K) - count(0)) / K is the exact cost of one
# operation, the same on every run and every machine. No clocks anywhere.
#
# A client that does not build against a library (a function it lacks) is
# "n/a" in that library's column; rerunning fills the row in. The script also
# draws bench/results.svg from the same figures.
set -u
BUILD=$(cd "${1:-build}" && pwd)
TOP=$(cd "$(dirname "$0")/.." && pwd)
SRC=$TOP/bench
OUT=$BUILD/bench
RESULTS=$SRC/RESULTS.md
SVG=$SRC/results.svg
PEERS=${PEERS:-}
QEMU=qemu-i386

# The peers' client code is generated as tern-cc generates it (no PIE, no
# stack protector, i686), so the loop around each measured call is the same
# code for every library; only the library differs.
SAME='-march=i686 -fno-pie -no-pie -fno-stack-protector -fno-asynchronous-unwind-tables -fno-unwind-tables -fcf-protection=none'
# A missing prototype means a missing function, not a guess by the compiler.
STRICT='-Werror=implicit-function-declaration'

# The environment of the getenv client: exactly 20 entries, the last one
# looked up. Every other client runs with an empty environment.
ENV20='HOME=/home/user PATH=/usr/local/bin:/usr/bin:/bin SHELL=/bin/sh USER=user
LOGNAME=user LANG=C.UTF-8 PWD=/home/user HOSTNAME=bench MAIL=/var/mail/user
EDITOR=vi PAGER=less TZ=UTC TMPDIR=/tmp SHLVL=1 COLUMNS=80 LINES=24 LESS=-R
HISTSIZE=1000 OLDPWD=/ TERM=xterm'

# The operations: client | K (- for a whole run) | instruction target |
# kernel-call target | label | peers. K keeps each traced run to about a
# million instructions at most, so the whole bench runs in a few minutes. The
# instruction target "musl" means at or below musl's count. The last field,
# when present, names the peers the row is judged against (the ratio column
# and the target); memset and strcmp are judged against musl alone, see the
# report's text.
ROWS='empty|-|300|1|empty `main`, whole run
hello_write|-|500|2|hello world via `write`, whole run
hello_puts|-|450|3|hello world via `puts`, whole run
hello_printf|-|450|3|hello world via `printf`, whole run
snprintf|200|450||`snprintf(buf, 64, "%d %s %x\n", ...)`
printf|200|||`printf` of the same, stdout to /dev/null
strlen|200|800||`strlen`, 1000 bytes
memcpy|200|1040||`memcpy`, 4096 aligned bytes
memset|200|musl||`memset`, 4096 aligned bytes|musl
strcmp|500|258||`strcmp`, two equal 100-byte strings|musl
strncmp|500|musl||`strncmp`, two equal 100-byte strings, n = 1000
memcmp|500|musl||`memcmp`, two equal 100-byte areas
strchr|200|musl||`strchr`, 1000 bytes
memchr|100|musl||`memchr`, 4096 bytes
strcasecmp|500|musl||`strcasecmp`, 100 bytes differing in case
memmem|100|||`memmem`, 8-byte needle in 4096 bytes of text
memmem_worst|1|||`memmem`, needle `a…ab` (64 bytes) in 4096 `a`
fgets|200|musl||`fgets`, a 100-byte line from a pipe
getline|1|musl|22|`getline`: the lines of 64 KiB of 76-byte lines in a file, `fopen` to `fclose`
fgetc_lines|1|musl|22|`fgetc`: the same lines counted a byte at a time
copy_bytes|1|musl|41|`fgetc` + `fputc`: 64 KiB copied a byte at a time, file to file
printf_lines|1|musl|5|`printf("%d\n")` 2000 times to a file, the flush at exit included
fread_blocks|1|musl|23|`fread` of 64 KiB in 4 KiB blocks from a file
fwrite_blocks|1|musl|21|`fwrite` of 64 KiB in 4 KiB blocks to a file
malloc_free|1000|100||`malloc(100)` + `free`
malloc_mix|1000|350||malloc/free/realloc mix, 1000 live blocks
qsort|1|450000||`qsort`, 1000 ints
qsort16|1|||`qsort`, 1000 16-byte records
sscanf|200|350||`sscanf("12345 678", "%d %d")`
strtoul|500|150||`strtoul`, 10 digits
getenv|500|150||`getenv`, last of 20 entries
regexec|10|||`regexec` of a 10-character ERE, `[0-9]+ ms$`, against a 1000-byte line
regex_log|20|||`regexec` per log line of 64 KiB: `^([0-9]{4})-([0-9]{2})-…(.*)$`, 8 `pmatch` entries
regex_address|50|||`regexec` per prose line of 64 KiB, an address now and then: `[A-Za-z0-9._%+-]+@…`, 1 entry
regex_comment|200|||`regexec` per line of a 64 KiB configuration file: `^[[:space:]]*#`, `REG_NOSUB`
regex_words|10|||`regexec` per prose line of 64 KiB: an alternation of 50 words, `REG_NOSUB`
regex_words_groups|10|||`regexec` per prose line of 64 KiB: the same 50 words, 2 `pmatch` entries
regex_star_200|1|||`regexec` of `(a*)*b` against a text of 200 a (no match)
regex_star_400|1|||`regexec` of `(a*)*b` against a text of 400 a (no match)
regex_alt_100|1|||`regexec` of (a or aa), starred, then c, against a text of 100 a (no match)
regex_alt_200|1|||`regexec` of (a or aa), starred, then c, against a text of 200 a (no match)
regex_count_100|1|||`regexec` of `((a{1,3}){1,3}){1,3}b` against a text of 100 a (no match)
regex_count_200|1|||`regexec` of `((a{1,3}){1,3}){1,3}b` against a text of 200 a (no match)'

rm -rf "$OUT"
mkdir -p "$OUT"
# Clients run from a directory whose path has the same length on every
# machine: start-up code that reads its own path (/proc/self/exe) then costs
# the same everywhere.
RUNDIR=$(mktemp -d /tmp/tern-bench.XXXXXX)
trap 'rm -rf "$RUNDIR"' EXIT
trap 'exit 1' INT TERM
RAW=$OUT/raw
: > "$RAW"

note() { echo "bench: $*" >&2; }

# compile LIB OUTPUT SOURCE: builds one client against one library.
compile() {
    case $1 in
    tern) "$BUILD/bin/tern-cc" -O2 -fno-builtin $STRICT -o "$2" "$3" ;;
    glibc) gcc -m32 -static -O2 -fno-builtin $SAME $STRICT -o "$2" "$3" ;;
    musl) $MUSL_CC -static -O2 -fno-builtin $SAME $STRICT -o "$2" "$3" ;;
    esac
}

# is_i386 FILE: an ELF file of class 32 for machine 3 (i386).
is_i386() {
    [ "$(od -An -tx1 -j4 -N1 "$1" 2>/dev/null | tr -d ' ')" = 01 ] &&
        [ "$(od -An -tx1 -j18 -N1 "$1" 2>/dev/null | tr -d ' ')" = 03 ]
}

# musl for i386, static, from Debian's packages. Installing musl-dev:i386
# would pull in a cross compiler that displaces gcc-multilib (and with it the
# kernel headers of every -m32 build), so nothing is installed: the two
# packages are downloaded and unpacked under BUILD/peers/musl, and a small
# driver runs gcc -m32 with musl's headers, start files and libc.a alone.
MUSL_ROOT=$BUILD/peers/musl
MUSL_LIB=$MUSL_ROOT/usr/lib/i386-linux-musl
MUSL_DRIVER=$MUSL_ROOT/cc

# fetch_musl: downloads and unpacks the packages unless they are there.
fetch_musl() {
    [ -f "$MUSL_LIB/libc.a" ] && return 0
    sudo=
    [ "$(id -u)" -eq 0 ] || sudo=sudo
    if ! dpkg --print-foreign-architectures | grep -qx i386; then
        note "adding the i386 architecture to dpkg for musl's packages"
        $sudo dpkg --add-architecture i386 && $sudo apt-get update -qq || return 1
    fi
    debs=$BUILD/peers/debs
    rm -rf "$debs" "$MUSL_ROOT"
    mkdir -p "$debs" "$MUSL_ROOT"
    get() { (cd "$debs" && apt-get download -q musl:i386 musl-dev:i386) > "$debs/log" 2>&1; }
    get || { $sudo apt-get update -qq && get; } || { cat "$debs/log" >&2; return 1; }
    for deb in "$debs"/*.deb; do
        dpkg-deb -x "$deb" "$MUSL_ROOT" || return 1
    done
    dpkg-deb -f "$debs"/musl-dev_*.deb Version > "$MUSL_ROOT/version"
}

# make_musl_driver: writes the driver; it takes gcc's options and sources.
make_musl_driver() {
    cat > "$MUSL_DRIVER" <<EOF
#!/bin/sh
exec gcc -m32 -static -nostdinc -nostdlib -isystem "$MUSL_ROOT/usr/include/i386-linux-musl" \\
    "$MUSL_LIB/crt1.o" "$MUSL_LIB/crti.o" "\$@" "$MUSL_LIB/libc.a" -lgcc "$MUSL_LIB/crtn.o"
EOF
    chmod +x "$MUSL_DRIVER"
}

case " $PEERS " in
*" musl "*) fetch_musl || { note "could not fetch musl's packages"; exit 1; } ;;
esac
[ -f "$MUSL_LIB/libc.a" ] && make_musl_driver

# The first musl compiler that builds and runs a client is the peer: the
# unpacked packages, or an i386 musl compiler installed on the machine.
MUSL_CC=
mkdir -p "$OUT/probe"
for cc in ${MUSL_CC_I386:-} "$MUSL_DRIVER" i686-linux-musl-gcc i386-linux-musl-gcc i686-alpine-linux-musl-gcc; do
    command -v "$cc" >/dev/null 2>&1 || continue
    if $cc -static -O2 -o "$OUT/probe/musl" "$SRC/empty.c" >/dev/null 2>&1 &&
       is_i386 "$OUT/probe/musl" && env -i "$QEMU" "$OUT/probe/musl" </dev/null >/dev/null 2>&1; then
        MUSL_CC=$cc
        break
    fi
done
LIBS='tern glibc'
[ -n "$MUSL_CC" ] && LIBS="$LIBS musl"

# qemu-i386 (7.2 at least) hands the guest its environment in reverse order:
# find out, so that the entry looked up is the last one the client sees.
printf 'int main(int c, char **v, char **e) { return e[0][0] == %s; }\n' "'B'" > "$OUT/probe/order.c"
"$BUILD/bin/tern-cc" -O2 -o "$OUT/probe/order" "$OUT/probe/order.c"
if (cd "$OUT/probe" && env -i A=1 B=2 "$QEMU" ./order </dev/null >/dev/null 2>&1); then
    ENV_ORDER=$ENV20
else
    ENV_ORDER=
    for e in $ENV20; do
        ENV_ORDER="$e $ENV_ORDER"
    done
fi

# client_env NAME: the environment entries a client runs with.
client_env() {
    case $1 in
    getenv) echo $ENV_ORDER ;;
    esac
}

# run_traced NAME COUNT: one traced run of the client in RUNDIR; sets INSTR
# and CALLS.
run_traced() {
    log=$OUT/trace.log
    (cd "$RUNDIR" && env -i $(client_env "$1") "$QEMU" -singlestep -d exec,nochain -strace \
        -D "$log" "./$1" "$2" </dev/null >/dev/null 2>/dev/null)
    INSTR=$(grep -c '^Trace' "$log")
    CALLS=$(grep -Ec '^[0-9]+ ' "$log")
    rm -f "$log"
}

# measure NAME K: builds, checks and counts one client against every
# library; appends "NAME LIB STATUS K INSTR0 INSTRK CALLS0 CALLSK EXTRA" to RAW.
measure() {
    name=$1
    k=$2
    count=00000000
    [ "$k" != - ] && count=$(printf '%08d' "$k")
    for lib in $LIBS; do
        mkdir -p "$OUT/$lib"
        prog=$OUT/$lib/$name
        if ! compile "$lib" "$prog" "$SRC/$name.c" > "$prog.build" 2>&1; then
            note "$name: does not build against $lib (see $prog.build)"
            echo "$name $lib na $k 0 0 0 0 -" >> "$RAW"
            continue
        fi
        # The check run: the client verifies its results and prints what it
        # counted; a client that fails here is not measured.
        cp "$prog" "$RUNDIR/$name"
        (cd "$RUNDIR" && env -i $(client_env "$name") "$QEMU" "./$name" "$count" check \
            </dev/null > "$prog.out" 2> "$prog.err")
        status=$?
        if [ "$status" -eq 0 ] && [ "${name#hello}" != "$name" ] &&
           [ "$(cat "$prog.out")" != "hello world" ]; then
            status=99
        fi
        if [ "$status" -ne 0 ]; then
            note "$name: the $lib client fails its check (status $status)"
            echo "$name $lib fail $k 0 0 0 0 -" >> "$RAW"
            continue
        fi
        extra=$(sed -n 's/^comparisons \([0-9]*\)$/\1/p' "$prog.out")
        run_traced "$name" 00000000
        i0=$INSTR
        c0=$CALLS
        if [ "$k" = - ]; then
            ik=$i0
            ck=$c0
        else
            run_traced "$name" "$count"
            ik=$INSTR
            ck=$CALLS
        fi
        echo "$name $lib ok $k $i0 $ik $c0 $ck ${extra:--}" >> "$RAW"
        note "$name: $lib $i0 / $ik instructions, $c0 / $ck calls"
    done
}

printf '%s\n' "$ROWS" > "$OUT/rows"
while IFS='|' read -r name k rest; do
    measure "$name" "$k" < /dev/null
done < "$OUT/rows"

# --- sizes ---
IMAGE=$BUILD/lib/tern.elf
IMAGE_FULL=$BUILD/lib/tern.full.elf
file_size() { wc -c < "$1" | tr -d ' '; }
# loaded_size ELF: the sum of the memory sizes of its PT_LOAD segments.
loaded_size() {
    total=0
    for m in $(readelf -lW "$1" | awk '$1 == "LOAD" { print $6 }'); do
        total=$((total + m))
    done
    echo $total
}
QEMU_VERSION=$("$QEMU" --version | sed -n '1s/ (.*//p')
GLIBC_SO=$(gcc -m32 -print-file-name=libc.so.6)
GLIBC_VERSION=$(grep -a -o 'release version [0-9.]*[0-9]' "$(gcc -m32 -print-file-name=libc.a)" | head -n 1 | sed 's/release version //')
# stripped LIB NAME: the file size of the stripped client, or n/a.
stripped() {
    if [ -f "$OUT/$1/$2" ] && strip -o "$OUT/$1/$2.stripped" "$OUT/$1/$2" 2>/dev/null; then
        file_size "$OUT/$1/$2.stripped"
    else
        echo n/a
    fi
}

# What each source file puts in the image file: the sizes of the functions
# and initialised data in the image's symbol table, each credited to the object that
# defines it (globals by name, locals by name under their file's symbol);
# what no object defines comes from libgcc. Aliases at one address count
# once. Writes "SOURCE BYTES" lines, SOURCE relative to the tree.
symbol_sizes() {
    for obj in $(find "$BUILD/obj" -name '*.o' | sort); do
        rel=${obj#"$BUILD/obj/"}
        rel=${rel%.o}
        src=$rel.cpp
        [ -f "$TOP/$src" ] || src=$rel.S
        # An object left behind by a source that moved is not in the image.
        [ -f "$TOP/$src" ] || continue
        nm --defined-only -P "$obj" | awk -v src="$src" -v base="${src##*/}" '
            $2 ~ /^[A-Z]$/ { print "G", $1, src; next }
            { print "L", base "/" $1, src }'
    done > "$OUT/symbol-owners"
    # Zero-filled data (.bss) takes memory but no byte of the file.
    nobits=$(readelf -SW "$IMAGE_FULL" | sed -n 's/^ *\[ *\([0-9]*\)\] [^ ]* *NOBITS .*/\1/p' | tr '\n' ' ')
    readelf -sW "$IMAGE_FULL" | awk -v nobits="$nobits" '
        BEGIN { n = split(nobits, list, " "); for (i = 1; i <= n; i++) zero[list[i]] = 1 }
        FNR == NR { owner[$1 " " $2] = $3; next }
        $4 == "FILE" { file = $8; next }
        ($4 == "FUNC" || $4 == "OBJECT") && $3 > 0 && $7 != "UND" && $7 != "ABS" && !($7 in zero) {
            if (seen[$2 " " $3]++) next
            key = $5 == "LOCAL" ? "L " file "/" $8 : "G " $8
            src = (key in owner) ? owner[key] : "libgcc"
            bytes[src] += $3
        }
        END { for (s in bytes) print s, bytes[s] }' "$OUT/symbol-owners" - | sort
}

# Notes on targets that are missed, by row: what the remaining
# instructions do.
missed_note() {
    case $1 in
    memcpy) echo "The copy is \`rep movsl\`, which the meter counts once per word: 1024 of the instructions are the copy itself, so the call, its set-up and the client's loop have 16 left." ;;
    getenv) echo "The scan costs about six instructions per entry (load, null test, first-byte test, step, two slots a round) plus the final comparison and the call; 150 would need a cheaper test per entry than comparing the name, which must not read past an entry's end." ;;
    esac
}

# --- the report ---
TARGET_CORE=24576
TARGET_ALL=73728
MUSL_NAME=
if [ -n "$MUSL_CC" ]; then
    if [ "$MUSL_CC" = "$MUSL_DRIVER" ]; then
        MUSL_NAME="musl $(sed 's/-[^-]*$//' "$MUSL_ROOT/version"), static (Debian's i386 packages \`musl\` and \`musl-dev\`, unpacked under \`build/peers/musl\` by \`make bench PEERS=musl\`): \`gcc -m32 -static -nostdinc -nostdlib\` with musl's headers, \`crt1.o\`, \`crti.o\`, \`crtn.o\`, \`libc.a\` and \`-lgcc\`, \`-O2 -fno-builtin\` and the same flags"
    else
        MUSL_NAME="musl, static: \`$MUSL_CC -static -O2 -fno-builtin\` with the same flags"
    fi
fi
{
cat <<EOF
# Cost

Regenerated by \`make bench\` (bench/run.sh); \`make bench PEERS=musl\`
adds the musl column. Every figure is a count of guest instructions or
kernel calls under \`qemu-i386\`, never a time, so it is the same on every
run and every machine with the same toolchain. [results.svg](results.svg)
shows the same figures as bars.

## How it is measured

Each operation is a small client in \`bench/\` that repeats the operation
N times, N given as its first argument, with the result stored to a
volatile sink. It is built once per library from the same source:

- tern: \`build/bin/tern-cc -O2 -fno-builtin\`
- glibc $GLIBC_VERSION, static: \`gcc -m32 -static -O2 -fno-builtin\` plus the code-generation
  flags tern-cc passes (\`$SAME\`), so that the loop around the call is the same code
EOF
if [ -n "$MUSL_NAME" ]; then
    echo "- $MUSL_NAME"
else
    echo "- musl: not measured here (\`make bench PEERS=musl\` fetches it), so there is no musl column"
fi
cat <<EOF

Each build runs with N = 0 and with N = K under
\`qemu-i386 -singlestep -d exec,nochain -strace -D LOG\` ($QEMU_VERSION; one
log line per executed guest instruction, one per kernel call), from an
empty environment (\`env -i\`; the getenv client gets exactly 20 entries).
A row gives (count(K) − count(0)) / K: the operation with its call and the
loop around it (about ten instructions), but none of the start-up; its
kernel calls are per operation too. "whole run" rows (K —) count the entire
process, from the first instruction to the exit, and all its kernel calls.
A check run before the traced ones makes
each client verify its results; "n/a" means the client does not build
against that library yet (a function it lacks), "fails" that it built but
failed its check.

Hello world has three clients, one row each: \`hello_write\` calls
\`write\`, \`hello_puts\` calls \`puts\` and \`hello_printf\` calls
\`printf\`. The stream clients' third call is standard output's terminal
question (\`TCGETS\`), asked at its first output to choose line or full
buffering; the line goes out in one write at exit.
\`qsort\` sorts one array filled before the loop, so K = 1 for it. The
\`fgets\` client writes all its lines into a pipe with one write before the
loop and reads them from standard input: its kernel calls are those of the
reading alone. The \`memmem\` rows are an ordinary search and the worst case
of a simple scan (every position matches all but the needle's last byte).

A target of "musl" is musl's own count. \`memset\` and \`strcmp\` are judged
against musl alone (the "(musl)" rows): the glibc here picks 16-byte vector
routines for them when the program starts, and the meter counts every
iteration of \`rep stos\` as one instruction, while processors run a
\`rep stos\` of this size at full speed. tern uses the general registers
only, so that it runs on any i686 with nothing run before \`main\` to probe
the processor; musl makes the same choice, so it is the fair measure.

## Instructions per operation

EOF
awk -v libs="$LIBS" -v svgdata="$OUT/svg-data" -v missed="$OUT/missed" '
function fmt(x) { return x == int(x) ? sprintf("%d", x) : sprintf("%.1f", x) }
BEGIN { nlib = split(libs, lib, " "); printf "" > svgdata; printf "" > missed }
FNR == NR { line[++nrow] = $0; next }
{ status[$1, $2] = $3; k[$1] = $4; i0[$1, $2] = $5; ik[$1, $2] = $6
  c0[$1, $2] = $7; ck[$1, $2] = $8; extra[$1, $2] = $9 }
END {
    head = "| operation | K | tern"; rule = "|---|---:|---:"
    for (j = 2; j <= nlib; j++) { head = head " | " lib[j]; rule = rule "|---:" }
    head = head " | tern / best peer | target | met | kernel calls (" lib[1]
    for (j = 2; j <= nlib; j++) head = head " / " lib[j]
    print head ") |"
    print rule "|---:|---:|:---:|---:|"
    for (r = 1; r <= nrow; r++) {
        split(line[r], f, "|")
        name = f[1]; kk = f[2]; tinstr = f[3]; tcalls = f[4]; label = f[5]; peers = " " f[6] " "
        best = -1; cells = ""; calls = ""; musl = ""
        for (j = 1; j <= nlib; j++) {
            s = status[name, lib[j]]
            if (s != "ok") {
                v[j] = "" ; cell = (s == "fail") ? "fails" : "n/a"; cc = cell
            } else if (kk == "-") {
                v[j] = i0[name, lib[j]]; cell = v[j]; cc = c0[name, lib[j]]; cv[j] = cc
            } else {
                v[j] = (ik[name, lib[j]] - i0[name, lib[j]]) / kk; cell = fmt(v[j])
                cv[j] = (ck[name, lib[j]] - c0[name, lib[j]]) / kk; cc = fmt(cv[j])
                if (cv[j] != int(cv[j])) cc = sprintf("%.3f", cv[j])
            }
            judged = f[6] == "" || index(peers, " " lib[j] " ") > 0
            if (j > 1 && judged && v[j] != "" && (best < 0 || v[j] < best)) best = v[j]
            if (lib[j] == "musl") musl = v[j]
            cells = cells " | " cell
            calls = calls (j > 1 ? " / " : "") cc
            value[j] = v[j]
        }
        ratio = (v[1] != "" && best > 0) ? sprintf("%.2f", v[1] / best) : "—"
        if (f[6] != "" && ratio != "—") ratio = ratio " (" f[6] ")"
        target = "—"; met = "—"; tnum = ""
        if (tinstr == "musl") {
            target = "≤ musl"
            if (musl != "") tnum = musl
        } else if (tinstr != "") {
            target = "≤ " tinstr; tnum = tinstr
        }
        if (tcalls != "") target = target ", " tcalls (tcalls == 1 ? " call" : " calls")
        if (tnum != "" && v[1] != "") {
            ok = v[1] <= tnum + 0 && (tcalls == "" || cv[1] <= tcalls + 0)
            met = ok ? "yes" : "**no**"
            if (!ok) printf "%s|%s|%s|%s|%s\n", name, label, fmt(v[1]), target, (tcalls != "" ? cv[1] : "") >> missed
        }
        printf "| %s | %s%s | %s | %s | %s | %s |\n", label, (kk == "-" ? "—" : kk), cells, ratio, target, met, calls
        printf "%s\t%s\t%s\t%s\t%s\t%s\n", name, label, value[1], value[2], (nlib > 2 ? value[3] : ""), tnum >> svgdata
    }
    for (r = 1; r <= nrow; r++) {
        split(line[r], f, "|")
        if (extra[f[1], lib[1]] == "" || extra[f[1], lib[1]] == "-") continue
        printf "\nComparisons made by %s:", f[5]
        for (j = 1; j <= nlib; j++) {
            e = extra[f[1], lib[j]]
            printf " %s %s%s", lib[j], (status[f[1], lib[j]] == "ok" && e != "-" && e != "") ? e : "n/a", (j < nlib ? "," : ".")
        }
        printf "\n"
    }
}' "$OUT/rows" "$RAW"

if [ -s "$OUT/missed" ]; then
    printf '\nTargets missed:\n\n'
    while IFS='|' read -r name label figure target calls; do
        note=$(missed_note "$name")
        echo "- $label: $figure instructions${calls:+ and $calls kernel calls} against $target.${note:+ $note}"
    done < "$OUT/missed"
fi

cat <<EOF

## Sizes

| figure | tern | glibc $GLIBC_VERSION | target | met |
|---|---:|---:|---:|:---:|
EOF
isize=$(file_size "$IMAGE")
lsize=$(loaded_size "$IMAGE")
gsize=n/a
glsize=n/a
if [ -f "$GLIBC_SO" ]; then
    gsize=$(file_size "$GLIBC_SO")
    glsize=$(loaded_size "$GLIBC_SO")
fi
symbol_sizes > "$OUT/sizes"
grep -v '^#' "$SRC/core.files" > "$OUT/core"
added=$(awk 'FNR == NR { core[$1] = 1; next } !($1 in core) && $1 != "libgcc" { s += $2 } END { print s + 0 }' "$OUT/core" "$OUT/sizes")
csize=$((isize - added))
met() { case $1 in n/a) echo —;; *) [ "$1" -le "$2" ] && echo yes || echo '**no**';; esac; }
echo "| library image, file size (glibc: libc.so.6) | $isize B | $gsize B | ≤ $TARGET_ALL B | $(met "$isize" $TARGET_ALL) |"
echo "| the core: the image less what the additions bring | $csize B | — | ≤ $TARGET_CORE B | $(met "$csize" $TARGET_CORE) |"
echo "| library image, loaded size (sum of PT_LOAD memory sizes) | $lsize B | $glsize B | — | — |"
for h in hello_write hello_puts hello_printf; do
    ts=$(stripped tern $h)
    gs=$(stripped glibc $h)
    echo "| \`$h\` client, stripped | $ts B | $gs B (static) | ≤ 1024 B | $(met "$ts" 1024) |"
done | sed 's/n\/a B/n\/a/g'
if [ "$isize" -gt "$TARGET_ALL" ]; then
    echo
    echo "The image is $((isize - TARGET_ALL)) B past its ceiling: the additions below are the interfaces that whole small tool sets call (the README's \"Size\" says why they are worth their bytes)."
fi

cat <<EOF

The core is the source files listed in \`bench/core.files\`; any other file
is an addition. The image's bytes by area, from its symbol table (each
function and datum credited to the file that defines it; the rest of the
file, ELF headers, alignment and string constants, is not credited to an
area and counts toward the core):

EOF
awk 'FNR == NR { core[$1] = 1; next }
    { area = $1; sub("/.*", "", area); if ($1 in core || $1 == "libgcc") c[area] += $2; else a[area] += $2 }
    END { for (s in c) print s, c[s] + 0, a[s] + 0; for (s in a) if (!(s in c)) print s, 0, a[s] }' "$OUT/core" "$OUT/sizes" |
    sort -k2,2nr -k1,1 | awk '
    BEGIN { print "| area | core | additions |"; print "|---|---:|---:|" }
    { printf "| %s | %d B | %s |\n", ($1 == "libgcc" ? "libgcc helpers" : "`" $1 "/`"), $2, ($3 > 0 ? $3 " B" : "—"); tc += $2; ta += $3 }
    END { printf "| **all areas** | **%d B** | **%d B** |\n", tc, ta }'
echo
if [ "$added" -gt 0 ]; then
    echo "What each addition costs:"
    echo
    echo "| file | bytes |"
    echo "|---|---:|"
    awk 'FNR == NR { core[$1] = 1; next } !($1 in core) && $1 != "libgcc" { print $2, $1 }' "$OUT/core" "$OUT/sizes" |
        sort -k1,1nr -k2,2 | awk '{ printf "| `%s` | %d |\n", $2, $1 }'
else
    echo "There is no addition yet: the image is the core alone."
fi

cat <<EOF

The largest functions of the image (from its symbol table):

| function | bytes |
|---|---:|
EOF
readelf -sW "$IMAGE_FULL" | awk '$4 == "FUNC" && $3 > 0 && !seen[$2]++ { print $3, $8 }' |
    sort -k1,1nr -k2,2 | head -n 10 | awk '{ printf "| `%s` | %d |\n", $2, $1 }' | c++filt
} > "$OUT/RESULTS.md"

# --- the picture: one group of bars per row on a log scale ---
awk -F '\t' -v libs="$LIBS" '
function esc(s) { gsub(/`/, "", s); gsub(/&/, "\\&amp;", s); gsub(/</, "\\&lt;", s); gsub(/>/, "\\&gt;", s); return s }
function lg(x) { return log(x) / log(10) }
function xpos(v) { return x0 + (lg(v) - lo) / (hi - lo) * w }
function unit(p) { return p >= 6 ? 10 ^ (p - 6) "M" : p >= 3 ? 10 ^ (p - 3) "k" : 10 ^ p }
{ n++; name[n] = $1; label[n] = esc($2); v[n, 1] = $3; v[n, 2] = $4; v[n, 3] = $5; t[n] = $6
  for (j = 1; j <= 3; j++) if (v[n, j] != "" && v[n, j] > 0) { if (min == "" || v[n, j] < min) min = v[n, j]; if (v[n, j] > max) max = v[n, j] }
  if (t[n] != "" && t[n] > max) max = t[n] }
END {
    nlib = split(libs, lib, " ")
    color["tern"] = "#1f6feb"; color["glibc"] = "#d4a72c"; color["musl"] = "#8250df"
    lo = int(lg(min)); hi = int(lg(max)); if (10 ^ hi < max) hi++
    x0 = 330; w = 600; bar = 7; group = nlib * (bar + 1) + 10; top = 60
    height = top + n * group + 40
    printf "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1000\" height=\"%d\" font-family=\"sans-serif\" font-size=\"11\">\n", height
    printf "<rect width=\"1000\" height=\"%d\" fill=\"white\"/>\n", height
    printf "<text x=\"10\" y=\"20\" font-size=\"14\" font-weight=\"bold\">Guest instructions per operation (log scale; fewer is better)</text>\n"
    for (j = 1; j <= nlib; j++) {
        printf "<rect x=\"%d\" y=\"32\" width=\"12\" height=\"10\" fill=\"%s\"/><text x=\"%d\" y=\"41\">%s</text>\n", 10 + (j - 1) * 90, color[lib[j]], 26 + (j - 1) * 90, lib[j]
    }
    printf "<line x1=\"%d\" y1=\"32\" x2=\"%d\" y2=\"44\" stroke=\"#cf222e\" stroke-width=\"2\"/><text x=\"%d\" y=\"41\">target</text>\n", 10 + nlib * 90, 10 + nlib * 90, 16 + nlib * 90
    for (p = lo; p <= hi; p++) {
        x = xpos(10 ^ p)
        printf "<line x1=\"%.1f\" y1=\"%d\" x2=\"%.1f\" y2=\"%d\" stroke=\"#d0d7de\"/>", x, top - 6, x, top + n * group
        printf "<text x=\"%.1f\" y=\"%d\" text-anchor=\"middle\" fill=\"#57606a\">%s</text>\n", x, top + n * group + 14, unit(p)
    }
    for (r = 1; r <= n; r++) {
        y = top + (r - 1) * group
        printf "<text x=\"%d\" y=\"%d\" text-anchor=\"end\">%s</text>\n", x0 - 8, y + group / 2, label[r]
        for (j = 1; j <= nlib; j++) {
            if (v[r, j] == "" || v[r, j] <= 0) continue
            by = y + (j - 1) * (bar + 1)
            printf "<rect x=\"%d\" y=\"%d\" width=\"%.1f\" height=\"%d\" fill=\"%s\"><title>%s %s: %s</title></rect>", x0, by, xpos(v[r, j]) - x0, bar, color[lib[j]], name[r], lib[j], v[r, j]
            printf "<text x=\"%.1f\" y=\"%d\" font-size=\"8\" fill=\"#57606a\">%s</text>\n", xpos(v[r, j]) + 3, by + bar, v[r, j]
        }
        if (t[r] != "")
            printf "<line x1=\"%.1f\" y1=\"%d\" x2=\"%.1f\" y2=\"%d\" stroke=\"#cf222e\" stroke-width=\"2\"><title>target %s</title></line>\n", xpos(t[r]), y - 2, xpos(t[r]), y + nlib * (bar + 1) + 1, t[r]
    }
    printf "</svg>\n"
}' "$OUT/svg-data" > "$OUT/results.svg"

cp "$OUT/RESULTS.md" "$RESULTS"
cp "$OUT/results.svg" "$SVG"
cat "$RESULTS"
echo "bench: wrote $RESULTS and $SVG" >&2
