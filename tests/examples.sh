# The example programs build and do what they say.
. "$TOP/tests/lib.sh"
for src in "$TOP"/examples/*.c; do
    name=$(basename "$src" .c)
    check "example $name builds" $TERN_CC -O2 -Wall -Wextra -Werror -o "$TMP/ex-$name" "$src"
done
run() { "$TERN_RUN" "$TMP/ex-$1" "$@"; }

"$TERN_RUN" "$TMP/ex-args" one "two three" > args.out
check_eq "args: status is the argument count" $? 2
check_log "args: prints its arguments" args.out '^argv\[2\] = two three$'
check_log "args: the page size" args.out '^page size: [0-9]+ bytes \(shift [0-9]+\)$'

"$TERN_RUN" "$TMP/ex-run" exit 3 > run.out
check_eq "run: passes the command's status on" "$?:$(cat run.out)" "3:exit status 3"
"$TERN_RUN" "$TMP/ex-run" 'kill -TERM $$' > run2.out
check_eq "run: a command killed by a signal" "$(cat run2.out)" "killed by signal 15 (Terminated)"

"$TERN_RUN" "$TMP/ex-env" -i A=1 B=2 > env.out
check_eq "env: -i and additions" "$(cat env.out | tr '\n' ' ')" "A=1 B=2 "
A=x "$TERN_RUN" "$TMP/ex-env" -u A C=3 > env2.out
check_nolog "env: -u removes" env2.out '^A='
check_log "env: the rest stays" env2.out '^C=3$'

mkdir -p lsdir
: > lsdir/beta
: > lsdir/alpha
: > lsdir/.hidden
"$TERN_RUN" "$TMP/ex-ls" lsdir > ls.out
check_eq "ls: sorted, hidden names left out" "$(cat ls.out | tr '\n' ' ')" "alpha beta "
"$TERN_RUN" "$TMP/ex-ls" -a -r lsdir > ls2.out
check_eq "ls -a -r" "$(cat ls2.out | tr '\n' ' ')" "beta alpha .hidden .. . "

printf '1 2 3\n0x10\n010 -4\n' | "$TERN_RUN" "$TMP/ex-sum" > sum.out
check_eq "sum: reads lines with fgets and numbers with sscanf" "$(cat sum.out)" "6 numbers on 3 lines, total 26"
printf 'some text\n' | "$TERN_RUN" "$TMP/ex-copy" > copy.out 2> copy.err
check_eq "copy: copies" "$?:$(cat copy.out):$(cat copy.err)" "0:some text:"
printf 'some text\n' | "$TERN_RUN" "$TMP/ex-copy" > /dev/full 2> copy.err
check_eq "copy: a write error ends it with status 1 and a reason" "$?:$(cat copy.err)" "1:copy: write error: No space left on device"
"$TERN_RUN" "$TMP/ex-copy" < / > copy.out 2> copy.err
check_eq "copy: a read error too" "$?:$(cat copy.err)" "1:copy: read error: Is a directory"
"$TERN_RUN" "$TMP/ex-supervise" --restart=2 -- sh -c 'exit 3' 2> sup.err
check_eq "supervise: the command's status" $? 3
check_eq "supervise: started three times" "$(grep -Ec '^supervise: \[[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}\] started pid [0-9]+ \(run [123]\)$' sup.err)" 3
check_eq "supervise: three exits reported" "$(grep -Ec '\] pid [0-9]+ exited with status 3$' sup.err)" 3
"$TERN_RUN" "$TMP/ex-supervise" sh -c 'kill -TERM $$' 2> sup.err
check_eq "supervise: a command killed by a signal" "$?:$(grep -c 'killed by signal 15$' sup.err)" "143:1"
"$TERN_RUN" "$TMP/ex-supervise" -q sh -c 'kill -HUP $PPID; sleep 5' 2> sup.err
check_eq "supervise: a signal is passed on, quietly" "$?:$(cat sup.err)" "129:"
printf 'hello world\nHello again\nfoo bar\nbaz\nend' > grep.in
"$TERN_RUN" "$TMP/ex-grep" -n -i hello grep.in > grep.out
check_eq "grep -n -i: numbered, either case" "$?:$(tr '\n' ' ' < grep.out)" "0:1:hello world 2:Hello again "
"$TERN_RUN" "$TMP/ex-grep" '\(l\)\1' grep.in > grep2.out
check_eq "grep: a basic expression with a back-reference" "$?:$(tr '\n' ' ' < grep2.out)" "0:hello world Hello again "
"$TERN_RUN" "$TMP/ex-grep" -E -v -c '^(foo|baz)$|o' grep.in > grep3.out
check_eq "grep -E -v -c: counts the other lines, the last one without its newline" "$?:$(cat grep3.out)" "0:1"
"$TERN_RUN" "$TMP/ex-grep" -E 'r$
^e' grep.in grep.in > grep4.out
check_eq "grep: one pattern a line, file names for several files" "$?:$(tr '\n' ' ' < grep4.out)" \
    "0:grep.in:foo bar grep.in:end grep.in:foo bar grep.in:end "
"$TERN_RUN" "$TMP/ex-grep" -q zzz grep.in > grep5.out
check_eq "grep -q: no line is status 1" "$?:$(cat grep5.out)" "1:"
"$TERN_RUN" "$TMP/ex-grep" -q foo missing.in grep.in > grep6.out 2> grep6.err
check_eq "grep -q: a line is status 0, even after an error" "$?:$(cat grep6.out)" "0:"
"$TERN_RUN" "$TMP/ex-grep" foo grep.in missing.in > grep7.out 2> grep7.err
check_eq "grep: an unreadable file is status 2" "$?:$(cat grep7.out)" "2:grep.in:foo bar"
check_log "grep: says which file" grep7.err '^grep: missing\.in: No such file or directory$'
"$TERN_RUN" "$TMP/ex-grep" -E 'a{1' grep.in > grep8.out 2> grep8.err
check_eq "grep: a bad pattern is status 2" "$?:$(cat grep8.out)" "2:"
check_log "grep: with regerror's text" grep8.err '^grep: a\{1: .+'
check_done examples.sh
