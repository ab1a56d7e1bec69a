# tests/lib.sh: helpers for the shell tests (sourced). The runner sets BUILD,
# TERN_CC, TERN_RUN and TMP. Each test ends with check_done NAME, which
# prints the same summary line as the C tests.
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
