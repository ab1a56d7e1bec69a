# The library image and its clients: ELF shape, exports, the start-up cost
# in kernel calls, and the exit status passed on by tern-run.
. "$TOP/tests/lib.sh"
image=$BUILD/lib/tern.elf
full=$BUILD/lib/tern.full.elf

# The image: an executable at a fixed address, needing no interpreter and no relocation.
readelf -hlW "$image" > image.txt
check_log "image is ET_EXEC" image.txt 'Type:[[:space:]]+EXEC'
check_log "image is for 32-bit x86" image.txt 'Machine:[[:space:]]+Intel 80386'
check_log "image loads at 0x04000000" image.txt 'LOAD[[:space:]]+0x000000 0x04000000'
check_nolog "image has no interpreter" image.txt 'INTERP'
check_nolog "image has no dynamic section" image.txt 'DYNAMIC'
readelf -lW "$full" | grep -E 'LOAD|Entry' > full.txt
readelf -lW "$image" | grep -E 'LOAD|Entry' > stripped.txt
check_eq "the stripped image loads exactly what the linked one does" "$(cat stripped.txt)" "$(cat full.txt)"
check_eq "the stripped image has no symbol table" "$(nm "$image" 2>&1 | grep -c ' T ')" 0

# Every exported name resolves in the image and in the exports client links read.
names=$(sh "$TOP/tools/exports.sh" "$TOP/exports.list" "$TOP/syscalls/calls.def")
nm --defined-only "$full" | awk '{print $3}' | sort > defined.txt
sed -n 's/^PROVIDE(\([^ ]*\) = 0x.*/\1/p' "$BUILD/lib/tern.ld" | sort > syms.txt
missing=0
for n in $names; do
    grep -qx -- "$n" defined.txt || { echo "not in the image: $n"; missing=$((missing + 1)); }
done
check_eq "every export resolves in the image" "$missing" 0
check_eq "the client links' exports are exactly the list" "$(cat syms.txt)" "$(printf '%s\n' $names | sort)"
check_eq "no export twice" "$(printf '%s\n' $names | sort | uniq -d)" ""

# A client: entry point main, the image as interpreter, no dynamic section.
printf 'int main(void) { return 0; }\n' > empty.c
build empty empty.c
readelf -hlSW "$TMP/empty" > client.txt
main_addr=$(nm "$TMP/empty" | awk '$3 == "main" {print $1}' | sed 's/^0*//')
check_log "client entry point is main" client.txt "Entry point address:[[:space:]]+0x$main_addr\$"
check_log "client names the image as interpreter" client.txt "Requesting program interpreter: $image\]"
check_log "client is ET_EXEC" client.txt 'Type:[[:space:]]+EXEC'
check_nolog "client has no dynamic section" client.txt 'DYNAMIC|\.dynamic'

# An empty main costs one kernel call, the exit; nothing runs before main.
strace_run empty.log "$TMP/empty"
check_eq "empty main: one kernel call" "$(grep -c '^[0-9]* ' empty.log)" 1
check_log "empty main: the call is exit(0)" empty.log '^[0-9]+ exit\(0\)$'

printf '#include <unistd.h>\nint main(void) { write(1, "hi\\n", 3); return 0; }\n' > hello.c
build hello hello.c
strace_run hello.log "$TMP/hello"
check_eq "hello: write then exit" "$(sed -n 's/^[0-9]* \([a-z_]*\)(.*/\1/p' hello.log | tr '\n' ' ')" "write exit "

# tern-run passes the status on; the image run on its own ends with 127.
printf 'int main(int argc, char **argv) { (void)argv; return 40 + argc; }\n' > status.c
build status status.c
"$TERN_RUN" "$TMP/status" a b > /dev/null
check_eq "tern-run passes the exit status" $? 43
if "$image" > direct.out 2> direct.err; then s=0; else s=$?; fi
if [ "$s" = 126 ]; then
    qemu-i386 "$image" > direct.out 2> direct.err
    s=$?
fi
check_eq "the image on its own ends with 127" "$s" 127
check_log "and says why" direct.err 'program interpreter'
check_done image.sh
