#!/bin/sh
# bench/run.sh BUILD: counts what each benchmark client costs against tern and
# against the host's static C libraries, and writes bench/RESULTS.md.
#
# Every client (bench/*.c) takes an iteration count as argv[1] and repeats
# one operation that many times. It is built with tern-cc and, as a peer,
# with gcc -m32 -static against glibc (and against musl where an i386 musl
# compiler is installed). Each is run twice under qemu-i386 -singlestep
# -d exec,nochain -strace, with N = 0 and N = K: one "Trace" line is logged per
# guest instruction executed and one line per kernel call, so
# (count(K) - count(0)) / K is the exact cost of one operation, the same on
# every run and every machine. No clocks anywhere.
#
# A client that does not build against a library (a function it lacks) is
# "n/a" in that library's column; rerunning fills the row in.
set -u
BUILD=$(cd "${1:-build}" && pwd)
TOP=$(cd "$(dirname "$0")/.." && pwd)
SRC=$TOP/bench
OUT=$BUILD/bench
RESULTS=$SRC/RESULTS.md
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
# kernel-call target | label. K keeps each traced run to about a million
# instructions at most, so the whole bench runs in a few minutes.
ROWS='empty|-|300|1|empty `main`, whole run
hello_write|-|500|2|hello world via `write`, whole run
hello_puts|-|500|2|hello world via `puts`, whole run
hello_printf|-|500|2|hello world via `printf`, whole run
snprintf|200|800||`snprintf(buf, 64, "%d %s %x\n", ...)`
printf|200|||`printf` of the same, stdout to /dev/null
strlen|200|800||`strlen`, 1000 bytes
memcpy|200|1040||`memcpy`, 4096 aligned bytes
memset|200|||`memset`, 4096 aligned bytes
strcmp|500|300||`strcmp`, two equal 100-byte strings
malloc_free|1000|100||`malloc(100)` + `free`
malloc_mix|1000|350||malloc/free/realloc mix, 1000 live blocks
qsort|1|550000||`qsort`, 1000 ints
sscanf|200|700||`sscanf("12345 678", "%d %d")`
strtoul|500|200||`strtoul`, 10 digits
getenv|500|150||`getenv`, last of 20 entries
regexec|10|||`regexec` of a 10-character ERE, `[0-9]+ ms$`, against a 1000-byte line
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

# An i386 musl compiler is optional: used where one is installed, silently
# left out where none is.
MUSL_CC=
mkdir -p "$OUT/probe"
for cc in ${MUSL_CC_I386:-} i686-linux-musl-gcc i386-linux-musl-gcc i686-alpine-linux-musl-gcc; do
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

# --- the report ---
{
cat <<EOF
# Cost

Regenerated by \`make bench\` (bench/run.sh). Every figure is a count of
guest instructions or kernel calls under \`qemu-i386\`, never a time, so it
is the same on every run and every machine with the same toolchain.

## How it is measured

Each operation is a small client in \`bench/\` that repeats the operation
N times, N given as its first argument, with the result stored to a
volatile sink. It is built once per library from the same source:

- tern: \`build/bin/tern-cc -O2 -fno-builtin\`
- glibc $GLIBC_VERSION, static: \`gcc -m32 -static -O2 -fno-builtin\` plus the code-generation
  flags tern-cc passes (\`$SAME\`), so that the loop around the call is the same code
EOF
if [ -n "$MUSL_CC" ]; then
    echo "- musl, static: \`$MUSL_CC -static -O2 -fno-builtin\` with the same flags"
else
    echo "- musl: no i386 musl compiler is installed here, so there is no musl column"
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
\`printf\`. The targets apply to all three; tern's \`puts\` writes the text
and its newline with two writes, so only the other two can make 2 calls. \`qsort\` sorts one array of 1000 ints filled before
the loop, so K = 1 for it.

## Instructions per operation

EOF
awk -v libs="$LIBS" '
function fmt(x) { return x == int(x) ? sprintf("%d", x) : sprintf("%.1f", x) }
BEGIN { nlib = split(libs, lib, " ") }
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
        name = f[1]; kk = f[2]; tinstr = f[3]; tcalls = f[4]; label = f[5]
        best = -1; cells = ""; calls = ""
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
            if (j > 1 && v[j] != "" && (best < 0 || v[j] < best)) best = v[j]
            cells = cells " | " cell
            calls = calls (j > 1 ? " / " : "") cc
        }
        ratio = (v[1] != "" && best > 0) ? sprintf("%.2f", v[1] / best) : "—"
        target = "—"; met = "—"
        if (tinstr != "") {
            target = "≤ " tinstr (tcalls != "" ? ", " tcalls (tcalls == 1 ? " call" : " calls") : "")
            if (v[1] != "") {
                ok = v[1] <= tinstr + 0 && (tcalls == "" || cv[1] <= tcalls + 0)
                met = ok ? "yes" : "**no**"
            }
        }
        printf "| %s | %s%s | %s | %s | %s | %s |\n", label, (kk == "-" ? "—" : kk), cells, ratio, target, met, calls
    }
    printf "\n"
    printf "Comparisons made by `qsort` for the 1000 ints:"
    for (j = 1; j <= nlib; j++) {
        e = extra["qsort", lib[j]]
        printf " %s %s%s", lib[j], (status["qsort", lib[j]] == "ok" && e != "-" && e != "") ? e : "n/a", (j < nlib ? "," : ".")
    }
    printf "\n"
}' "$OUT/rows" "$RAW"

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
met() { case $1 in n/a) echo —;; *) [ "$1" -le "$2" ] && echo yes || echo '**no**';; esac; }
echo "| library image, file size (glibc: libc.so.6) | $isize B | $gsize B | ≤ 24576 B | $(met "$isize" 24576) |"
echo "| library image, loaded size (sum of PT_LOAD memory sizes) | $lsize B | $glsize B | — | — |"
for h in hello_write hello_puts hello_printf; do
    ts=$(stripped tern $h)
    gs=$(stripped glibc $h)
    echo "| \`$h\` client, stripped | $ts B | $gs B (static) | ≤ 1024 B | $(met "$ts" 1024) |"
done | sed 's/n\/a B/n\/a/g'

cat <<EOF

The largest functions of the image (from its symbol table):

| function | bytes |
|---|---:|
EOF
readelf -sW "$BUILD/lib/tern.full.elf" | awk '$4 == "FUNC" && $3 > 0 && !seen[$2]++ { print $3, $8 }' |
    sort -k1,1nr -k2,2 | head -n 10 | awk '{ printf "| `%s` | %d |\n", $2, $1 }' | c++filt
} > "$OUT/RESULTS.md"

cp "$OUT/RESULTS.md" "$RESULTS"
cat "$RESULTS"
echo "bench: wrote $RESULTS" >&2
