# Reserved ports as the kernel sees them, from the qemu-i386 -strace log:
# 256 binds per failing call, each port of 768..1023 once, the first from
# the process id, the next call from the same port, and no bind at all for
# an IPv6 record.
. "$TOP/tests/lib.sh"
cat > resv.c <<'C'
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
int main(void)
{
    struct sockaddr_in6 sin6 = { AF_INET6, 0, 0, { { 0 } }, 0 };
    int fd = open("/dev/null", O_RDONLY);
    if (bindresvport(fd, 0) != -1 || bindresvport(fd, 0) != -1)
        return 1;
    return bindresvport(fd, (struct sockaddr_in *)&sin6) == -1 ? 0 : 2;
}
C
build resv resv.c
strace_run resv.log "$TMP/resv"
check_eq "the program ends well" "$?" 0
grep -E '^[0-9]+ BIND\(3,' resv.log | sed -E 's/.*sin_port=htons\(([0-9]+)\).*/\1/' > ports
check_eq "256 attempts per call, none for IPv6" "$(wc -l < ports | tr -d ' ')" 512
check_eq "every attempt: the wildcard address, 16 bytes" \
    "$(grep -Ec '^[0-9]+ BIND\(3,\{sin_family=AF_INET,sin_port=htons\([0-9]+\),sin_addr=inet_addr\("0\.0\.0\.0"\)\}, 16,\) = -1 errno=88 ' resv.log)" 512
check_eq "the process id is asked once" "$(grep -Ec '^[0-9]+ getpid\(' resv.log)" 1
pid=$(sed -n -E 's/^([0-9]+) .*/\1/p' resv.log | head -n 1)
check_eq "the first port comes from the process id" "$(head -n 1 ports)" $((pid % 256 + 768))
check_eq "each port of 768..1023 once per call" "$(head -n 256 ports | sort -n | uniq | tr '\n' ' ')" "$(seq 768 1023 | tr '\n' ' ')"
check_eq "consecutive ports, 1023 followed by 768" \
    "$(head -n 256 ports | awk 'NR > 1 && $1 != (prev == 1023 ? 768 : prev + 1) { bad++ } { prev = $1 } END { print bad + 0 }')" 0
check_eq "the next call starts from the same port" "$(sed -n 257p ports)" "$(head -n 1 ports)"
check_eq "and makes the same attempts" "$(tail -n 256 ports | tr '\n' ' ')" "$(head -n 256 ports | tr '\n' ' ')"
check_done inet.sh
