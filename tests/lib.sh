# tests/lib.sh: helpers for the shell tests and the runners (sourced). The
# runner sets BUILD, TERN_CC, FAKE_CC, TERN_RUN and TMP. Each test ends with
# check_done NAME, which prints the same summary line as the C tests.
passed=0
failed=0

pass() { passed=$((passed + 1)); }
fail() { failed=$((failed + 1)); echo "FAIL: $*"; }

# check NAME COMMAND...: the command succeeds.
check() {
    name=$1
    shift
    if "$@"; then pass; else fail "$name"; fi
}

# check_eq NAME GOT WANT
check_eq() {
    if [ "$2" = "$3" ]; then pass; else fail "$1: got '$2', want '$3'"; fi
}

# check_log NAME FILE PATTERN: an extended regular expression matches a line of FILE.
check_log() {
    if grep -Eq -- "$3" "$2"; then pass; else fail "$1: no line matches /$3/ in $2"; echo "--- $2:"; head -40 "$2"; fi
}

# check_nolog NAME FILE PATTERN: no line of FILE matches.
check_nolog() {
    if grep -Eq -- "$3" "$2"; then fail "$1: a line matches /$3/ in $2"; else pass; fi
}

# build NAME SOURCE...: compile a client into $TMP/NAME with tern-cc.
build() {
    out=$1
    shift
    $TERN_CC -O2 -Wall -o "$TMP/$out" "$@"
}

# strace_run LOG PROGRAM ARGS...: run a client under qemu-i386 -strace.
strace_run() {
    log=$1
    shift
    qemu-i386 -strace "$@" > "$log.out" 2> "$log"
}

check_done() {
    echo "# $1: $passed passed, $failed failed"
    [ "$failed" -eq 0 ]
}

# --- for the runners: every self-checking client and its summary line ---
total_pass=0
total_fail=0

# build_client SOURCE OUT: compiles one test client (tests/fake_*.c against the
# image with the stand-in kernel); a client that does not build is a failure.
build_client() {
    case $(basename "$1") in
    fake_*) cc=$FAKE_CC ;;
    *) cc=$TERN_CC ;;
    esac
    # -fno-builtin: the library, not the compiler's folding, must answer every call.
    if ! $cc -O2 -fno-builtin -Wall -Werror -I"$TOP/tests" -o "$2" "$1" > "$2.build" 2>&1; then
        echo "FAIL $(basename "$1" .c): does not build"
        head -n 30 "$2.build"
        total_fail=$((total_fail + 1))
        return 1
    fi
}

# tally NAME LOG STATUS: adds the summary line of LOG to the totals.
tally() {
    summary=$(grep -E '^# .*: [0-9]+ passed, [0-9]+ failed$' "$2" | tail -n 1)
    if [ -z "$summary" ]; then
        echo "FAIL $1: no summary line (exit status $3)"
        tail -n 20 "$2"
        total_fail=$((total_fail + 1))
        return
    fi
    p=$(echo "$summary" | sed -E 's/.*: ([0-9]+) passed, ([0-9]+) failed$/\1/')
    f=$(echo "$summary" | sed -E 's/.*: ([0-9]+) passed, ([0-9]+) failed$/\2/')
    total_pass=$((total_pass + p))
    total_fail=$((total_fail + f))
    if [ "$f" -ne 0 ] || [ "$3" -ne 0 ]; then
        grep -v '^#' "$2" | grep -E 'FAIL' | head -n 40
        if [ "$f" -eq 0 ]; then
            echo "FAIL $1: exit status $3"
            total_fail=$((total_fail + 1))
        fi
    fi
    echo "$summary"
}

