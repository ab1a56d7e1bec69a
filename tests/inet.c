/* Network addresses: IPv4 and IPv6 text both ways with every rejection and
   its untouched destination, the buffer-size and family errors, reserved
   ports on real sockets and on a descriptor that is none, send and recv;
   the interfaces by name and index, and a request about one. */
#include <arpa/inet.h>
#include <errno.h>
#include <fcntl.h>
#include <net/if.h>
#include <netinet/in.h>
#include <string.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>
#include "check.h"

/* Destination buffers are filled with this byte first. A rejected conversion must leave every byte
   of it in place. */
#define GUARD 0x5a

/* Returns 1 only if all n bytes still hold GUARD; n 0 gives 1. */
static int all_guard(const unsigned char *b, unsigned int n)
{
    unsigned int i;
    for (i = 0; i < n; i++)
        if (b[i] != GUARD)
            return 0;
    return 1;
}

static void ipv4(void)
{
    static const struct {
        const char *text;
        int ok;
        unsigned char want[4];
    } t[] = {
        { "1.2.3.4", 1, { 1, 2, 3, 4 } },
        { "192.168.0.1", 1, { 192, 168, 0, 1 } },
        { "1.2.3.4 and more", 1, { 1, 2, 3, 4 } },  /* what follows is not examined */
        { "1.2.3.4.5", 1, { 1, 2, 3, 4 } },
        { "300.1.1.1", 1, { 44, 1, 1, 1 } },        /* the low eight bits */
        { "010.0.0.1", 1, { 10, 0, 0, 1 } },        /* decimal, always */
        /* digits and dots only: no sign, no white space before a number */
        { "-1.2.3.4", 0, { 0 } },
        { "+1.2.3.4", 0, { 0 } },
        { "1.2.-3.4", 0, { 0 } },
        { "1.2.3.+4", 0, { 0 } },
        { "-.-.-.-", 0, { 0 } },
        { " 1.2.3.4", 0, { 0 } },
        { "1.2.\n3.4", 0, { 0 } },
        { "1.2.3", 0, { 0 } },
        { "1.2.3.", 0, { 0 } },
        { "1..2.3", 0, { 0 } },
        { "1 .2.3.4", 0, { 0 } },
        { "0x10.0.0.1", 0, { 0 } },
        { "a.b.c.d", 0, { 0 } },
        { "", 0, { 0 } },
    };
    unsigned int i;
    unsigned char a[4];
    struct in_addr in;
    char *first;
    for (i = 0; i < COUNT(t); i++) {
        memset(a, GUARD, sizeof a);
        /* each text ends just before an inaccessible page */
        CHECK_INT(t[i].text, inet_aton(check_at_page(t[i].text), (struct in_addr *)a), t[i].ok);
        /* A refused text must leave the destination untouched. */
        CHECK(t[i].text, t[i].ok ? memcmp(a, t[i].want, 4) == 0 : all_guard(a, 4));
        memset(a, GUARD, sizeof a);
        CHECK_INT(t[i].text, inet_pton(AF_INET, check_at_page(t[i].text), a), t[i].ok);
        CHECK(t[i].text, t[i].ok ? memcmp(a, t[i].want, 4) == 0 : all_guard(a, 4));
    }
    errno = 0;
    /* inet_addr returns the address in network order, hence the htonl. */
    CHECK_INT("inet_addr", inet_addr("1.2.3.4"), htonl(0x01020304));
    CHECK_INT("inet_addr of the broadcast address", inet_addr("255.255.255.255"), 0xffffffffu);
    CHECK_INT("inet_addr of no address", inet_addr("1.2"), INADDR_NONE);
    CHECK_INT("inet_aton and inet_addr leave errno", errno, 0);

    /* The bytes are copied in network order, so no conversion is needed. */
    memcpy(&in, "\xc0\xa8\x00\x01", 4);
    first = inet_ntoa(in);
    CHECK_STR("inet_ntoa", first, "192.168.0.1");
    in.s_addr = 0xffffffffu;
    CHECK_STR("inet_ntoa fills its buffer", inet_ntoa(in), "255.255.255.255");
    in.s_addr = 0;
    CHECK("inet_ntoa reuses its buffer", inet_ntoa(in) == first && strcmp(first, "0.0.0.0") == 0);
    /* The expected values are those of a little-endian host, where each call swaps the bytes. */
    CHECK_INT("byte order", htons(0x1234), 0x3412);
    CHECK_INT("byte order", ntohs(0x3412), 0x1234);
    CHECK_INT("byte order", htonl(0x12345678), 0x78563412);
    CHECK_INT("byte order", ntohl(0x78563412), 0x12345678);
}

/* Numeric to text: always eight groups, lower case, no leading zeros. */
static void to_text(void)
{
    /* Each address is printed twice: once with room for its text plus the null, then with one byte
       less. */
    static const struct {
        int af;
        unsigned char a[16];
        const char *want;
    } t[] = {
        { AF_INET, { 192, 168, 0, 1 }, "192.168.0.1" },
        { AF_INET, { 255, 255, 255, 255 }, "255.255.255.255" },
        { AF_INET6, { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1 }, "0:0:0:0:0:0:0:1" },
        { AF_INET6, { 0, 0, 0, 0, 0x0a, 0xbc }, "0:0:abc:0:0:0:0:0" },
        { AF_INET6, { 0x20, 0x01, 0x0d, 0xb8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0x10 }, "2001:db8:0:0:0:0:0:ff10" },
        { AF_INET6, { 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff },
          "ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff" },
        { AF_INET6, { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff, 1, 2, 3, 4 }, "0:0:0:0:0:ffff:102:304" },
    };
    unsigned int i;
    char buf[64];
    for (i = 0; i < COUNT(t); i++) {
        unsigned int len = strlen(t[i].want);
        errno = 0;
        memset(buf, GUARD, sizeof buf);
        CHECK(t[i].want, inet_ntop(t[i].af, t[i].a, buf, len + 1) == buf);
        CHECK_STR(t[i].want, buf, t[i].want);
        CHECK_INT("inet_ntop leaves errno", errno, 0);
        /* one byte short: the text is cut and the call fails */
        memset(buf, GUARD, sizeof buf);
        CHECK(t[i].want, inet_ntop(t[i].af, t[i].a, buf, len) == 0);
        CHECK_INT(t[i].want, errno, ENOSPC);
        /* With size 11, "192.168.0." and a null fill indexes 0 to 10, and the 8 bytes from index
           11 on must still be GUARD. */
        CHECK(t[i].want, memcmp(buf, t[i].want, len - 1) == 0 && buf[len - 1] == 0 && all_guard((unsigned char *)buf + len, 8));
    }
    memset(buf, GUARD, sizeof buf);
    CHECK("inet_ntop, size 0", inet_ntop(AF_INET, t[0].a, buf, 0) == 0 && errno == ENOSPC);
    CHECK("inet_ntop, size 0, leaves the buffer", all_guard((unsigned char *)buf, sizeof buf));
    errno = 0;
    /* AF_UNIX and family 0 are both refused with EAFNOSUPPORT, and nothing is written. */
    CHECK("inet_ntop of another family", inet_ntop(AF_UNIX, t[0].a, buf, sizeof buf) == 0);
    CHECK_INT("inet_ntop of another family", errno, EAFNOSUPPORT);
    errno = 0;
    CHECK("inet_ntop of family 0", inet_ntop(0, t[0].a, buf, sizeof buf) == 0 && errno == EAFNOSUPPORT);
    CHECK("inet_ntop of another family leaves the buffer", all_guard((unsigned char *)buf, sizeof buf));
}

/* IPv6 text to numeric: the groups, and the texts refused whole. */
static void ipv6(void)
{
    /* The wanted groups are host-order values. Bytes in the array are in network order, high byte
       first. */
    static const struct {
        const char *text;
        unsigned short want[8];
    } ok[] = {
        { "1:2::3:4", { 1, 2, 0, 0, 0, 0, 3, 4 } },
        { "::1", { 0, 0, 0, 0, 0, 0, 0, 1 } },
        { "1::", { 1, 0, 0, 0, 0, 0, 0, 0 } },
        { "::", { 0 } },
        { "12345::", { 0x2345 } },                    /* the last four digits */
        { "1:2:3:4:5:6:7:8", { 1, 2, 3, 4, 5, 6, 7, 8 } },
        { "1:2:3:4:5:6::7", { 1, 2, 3, 4, 5, 6, 0, 7 } },
        { ":1:2:3:4:5:6:7", { 0, 1, 2, 3, 4, 5, 6, 7 } },   /* one colon stands for a zero group */
        { "1:2:3:4:5:6:7:", { 1, 2, 3, 4, 5, 6, 7, 0 } },
        { "ABCD:ef01::Ff", { 0xabcd, 0xef01, 0, 0, 0, 0, 0, 0xff } },
        { "0001:00002::", { 1, 2 } },
        { "fe80::1:2", { 0xfe80, 0, 0, 0, 0, 0, 1, 2 } },
    };
    /* Every one of these texts must be refused whole, with a 0 return and an untouched
       destination. */
    static const char *const bad[] = {
        "", ":", "1:2:3", "1:2:3:4:5:6:7", "1:::2", "1::2::3", "1:2:3:4:5:6:7::",
        "::1:2:3:4:5:6:7", "1:2:3:4:5:6:7:8:9", "::ffff:1.2.3.4", "1:2:3:4:5:6:7:8 ", " ::1", "::g",
        "::1\xe0", "::-1",
    };
    unsigned int i, j;
    unsigned char a[16];
    char text[48];
    for (i = 0; i < COUNT(ok); i++) {
        int same = 1;
        memset(a, GUARD, sizeof a);
        CHECK_INT(ok[i].text, inet_pton(AF_INET6, check_at_page(ok[i].text), a), 1);
        for (j = 0; j < 8; j++)
            same &= a[2 * j] == ok[i].want[j] >> 8 && a[2 * j + 1] == (ok[i].want[j] & 0xff);
        CHECK(ok[i].text, same);
    }
    /* errno is cleared once before all the refusals, so any refusal that set it shows after the
       loop. */
    errno = 0;
    for (i = 0; i < COUNT(bad); i++) {
        memset(a, GUARD, sizeof a);
        CHECK_INT(bad[i], inet_pton(AF_INET6, check_at_page(bad[i]), a), 0);
        CHECK(bad[i], all_guard(a, sizeof a));
    }
    CHECK_INT("inet_pton leaves errno", errno, 0);
    memset(a, GUARD, sizeof a);
    /* An unknown family returns -1, not 0, and sets errno. */
    CHECK_INT("inet_pton of another family", inet_pton(AF_UNIX, "1.2.3.4", a), -1);
    CHECK_INT("inet_pton of another family", errno, EAFNOSUPPORT);
    CHECK("inet_pton of another family leaves dst", all_guard(a, sizeof a));
    inet_pton(AF_INET6, "1:2::3:4", a);
    /* The text produced compresses no run of zero groups. */
    CHECK_STR("there and back", inet_ntop(AF_INET6, a, text, sizeof text), "1:2:0:0:0:0:3:4");
    {
        struct in6_addr lo = IN6ADDR_LOOPBACK_INIT;
        CHECK_STR("the loopback initialiser", inet_ntop(AF_INET6, &lo, text, sizeof text), "0:0:0:0:0:0:0:1");
    }
}

/* Reads back the address a socket is bound to. It returns the port in host order, stores the
   address in host order in addr, and returns -1 if getsockname fails. */
static int port_of(int sd, unsigned int *addr)
{
    struct sockaddr_in sin;
    socklen_t len = sizeof sin;
    if (getsockname(sd, (struct sockaddr *)&sin, &len) != 0)
        return -1;
    *addr = ntohl(sin.sin_addr.s_addr);
    return ntohs(sin.sin_port);
}

/* A UDP socket bound to the loopback address and port, or -1. */
static int udp_on(int port)
{
    /* Returns the bound descriptor, or -1 once bind fails, for example because the port is in use
       or below 1024 without privilege. */
    struct sockaddr_in sin;
    int sd = socket(AF_INET, SOCK_DGRAM, 0);
    memset(&sin, 0, sizeof sin);
    sin.sin_family = AF_INET;
    sin.sin_port = htons((unsigned short)port);
    sin.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (bind(sd, (struct sockaddr *)&sin, sizeof sin) != 0) {
        close(sd);
        return -1;
    }
    return sd;
}

/* Cycles through the 256 reserved ports 768 to 1023: 1023 is followed by 768. */
static int next_port(int port) { return port == 1023 ? 768 : port + 1; }

/* The first port from `from` on that a loopback socket can take now. */
static int first_free(int from)
{
    /* The probe socket is closed, so the port is free again. The result predicts the port
       bindresvport should pick from the same start. */
    int port = from, i, sd;
    /* 256 steps try each port of the range once, from any starting port. */
    for (i = 0; i < 256; i++, port = next_port(port)) {
        sd = udp_on(port);
        if (sd >= 0) {
            close(sd);
            return port;
        }
    }
    return -1;
}

/* In a fresh process: the first port comes from the process id; a later
   call starts from the port the last one took; a descriptor that is no
   socket fails 256 times and leaves the starting port as it was. */
static void reserved_ports(void)
{
    struct sockaddr_in sin;
    struct sockaddr_in6 sin6;
    unsigned int addr;
    int s1, s2, s3, s4, p1, p2, p3, p4, want, fd;

    /* A sockaddr_in6 passed as the record with family AF_INET6 is refused with EPFNOSUPPORT,
       before any port is written into it. */
    memset(&sin6, 0, sizeof sin6);
    sin6.sin6_family = AF_INET6;
    errno = 0;
    CHECK_INT("bindresvport, IPv6 record", bindresvport(socket(AF_INET, SOCK_DGRAM, 0), (struct sockaddr_in *)&sin6), -1);
    CHECK_INT("bindresvport, IPv6 record", errno, EPFNOSUPPORT);
    CHECK_INT("bindresvport, IPv6 record: port untouched", sin6.sin6_port, 0);

    /* Without root, binding a port below 1024 fails, so only the family check above runs. */
    if (geteuid() != 0) {
        check_put("NOTE: not root: bindresvport on sockets skipped (ports below 1024 need root)\n");
        return;
    }
    /* For a process id of 1000: 1000 % 256 = 232, so the search starts at port 1000. */
    want = first_free((int)(getpid() % 256) + 768);
    s1 = socket(AF_INET, SOCK_DGRAM, 0);
    memset(&sin, 0, sizeof sin);
    sin.sin_family = AF_INET;
    sin.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    CHECK_INT("bindresvport, loopback", bindresvport(s1, &sin), 0);
    p1 = port_of(s1, &addr);
    CHECK_INT("the first port comes from the process id", p1, want);
    CHECK_INT("the caller's record holds the port", ntohs(sin.sin_port), p1);
    CHECK_INT("the caller's address is kept", addr, INADDR_LOOPBACK);

    /* s1 still holds p1, so the search from p1 skips it and predicts the next port. */
    want = first_free(p1);
    s2 = socket(AF_INET, SOCK_DGRAM, 0);
    /* The first call wrote p1 into the record, so the port is cleared before the record is used
       again. */
    sin.sin_port = 0;
    errno = 0;
    CHECK_INT("bindresvport, loopback again", bindresvport(s2, &sin), 0);
    CHECK_INT("the failed bind on the taken port leaves no errno", errno, 0);
    p2 = port_of(s2, &addr);
    CHECK_INT("the second call continues from the first's port", p2, want);
    CHECK("a different port", p2 != p1 && p2 >= 768 && p2 <= 1023);

    want = first_free(p2);
    s3 = socket(AF_INET, SOCK_DGRAM, 0);
    /* A null record binds to the wildcard address. */
    CHECK_INT("bindresvport, no record", bindresvport(s3, 0), 0);
    p3 = port_of(s3, &addr);
    CHECK_INT("no record: the next free port", p3, want);
    CHECK_INT("no record: the wildcard address", addr, INADDR_ANY);

    /* /dev/null is no socket, so every bind fails with ENOTSOCK. The port the next call starts
       from must be the same as if this call had not happened. */
    fd = open("/dev/null", O_RDONLY);
    errno = 0;
    CHECK_INT("bindresvport on a non-socket", bindresvport(fd, 0), -1);
    CHECK_INT("bindresvport on a non-socket: errno from bind", errno, ENOTSOCK);
    want = first_free(p3);
    s4 = socket(AF_INET, SOCK_DGRAM, 0);
    CHECK_INT("bindresvport after 256 failures", bindresvport(s4, 0), 0);
    p4 = port_of(s4, &addr);
    CHECK_INT("256 failures leave the starting port", p4, want);
    close(s1);
    close(s2);
    close(s3);
    close(s4);
    close(fd);
}

/* MSG_PEEK leaves the data queued, so the next recv gets the same 5 bytes. MSG_NOSIGNAL turns a
   write to the closed peer into EPIPE instead of a SIGPIPE that would end the test. */
static void send_recv(void)
{
    int sv[2];
    char buf[16];
    CHECK_INT("socketpair", socketpair(AF_UNIX, SOCK_STREAM, 0, sv), 0);
    CHECK_INT("send", send(sv[0], "hello", 5, 0), 5);
    memset(buf, 0, sizeof buf);
    CHECK_INT("recv, peeking", recv(sv[1], buf, sizeof buf, MSG_PEEK), 5);
    CHECK_INT("recv", recv(sv[1], buf, sizeof buf, 0), 5);
    CHECK_STR("recv", buf, "hello");
    errno = 0;
    CHECK_INT("recv, nothing there", recv(sv[1], buf, sizeof buf, MSG_DONTWAIT), -1);
    CHECK_INT("recv, nothing there", errno, EAGAIN);
    close(sv[1]);
    errno = 0;
    CHECK_INT("send, peer gone", send(sv[0], "x", 1, MSG_NOSIGNAL), -1);
    CHECK_INT("send, peer gone", errno, EPIPE);
    close(sv[0]);
}

/* The loopback interface is there in every network namespace. */
static void interfaces(void)
{
    /* The buffer is filled with 'x', so the name written into it must carry its own null. */
    char name[IF_NAMESIZE + 4];
    unsigned int lo = if_nametoindex("lo");
    struct ifreq ifr;
    int s = socket(AF_INET, SOCK_DGRAM, 0);
    CHECK("the loopback's index", lo >= 1);
    memset(name, 'x', sizeof name);
    CHECK("if_indextoname", if_indextoname(lo, name) == name && strcmp(name, "lo") == 0);
    errno = 0;
    CHECK("no such name", if_nametoindex("tern-none0") == 0 && errno == ENODEV);
    errno = 0;
    /* "lo-padded-to-16b" is 16 characters, which is IF_NAMESIZE on Linux, so it leaves no room for
       the null and must be refused. */
    CHECK("a name of IF_NAMESIZE bytes", if_nametoindex("lo-padded-to-16b") == 0 && errno == ENODEV);
    errno = 0;
    CHECK("no such index", if_indextoname(0x7ffffff0, name) == 0 && errno == ENXIO);
    /* The failed lookup leaves "lo" from the earlier successful one. */
    CHECK_STR("leaves the buffer", name, "lo");
    errno = 0;
    CHECK("index 0", if_indextoname(0, name) == 0 && errno == ENXIO);

    /* The request record is cleared and named once, then reused for four requests. Each request
       fills its own union member and keeps the name. */
    memset(&ifr, 0, sizeof ifr);
    strcpy(ifr.ifr_name, "lo");
    CHECK("SIOCGIFFLAGS", ioctl(s, SIOCGIFFLAGS, &ifr) == 0 && (ifr.ifr_flags & (IFF_LOOPBACK | IFF_UP)) == (IFF_LOOPBACK | IFF_UP));
    CHECK("SIOCGIFINDEX", ioctl(s, SIOCGIFINDEX, &ifr) == 0 && ifr.ifr_ifindex == (int)lo);
    /* 1280 is the smallest MTU that IPv6 allows. */
    CHECK("SIOCGIFMTU", ioctl(s, SIOCGIFMTU, &ifr) == 0 && ifr.ifr_mtu >= 1280);
    CHECK("SIOCGIFADDR", ioctl(s, SIOCGIFADDR, &ifr) == 0 && ifr.ifr_addr.sa_family == AF_INET &&
                             ((struct sockaddr_in *)&ifr.ifr_addr)->sin_addr.s_addr == htonl(INADDR_LOOPBACK));
    close(s);
}

int main(void)
{
    ipv4();
    to_text();
    ipv6();
    /* Runs in a child, so the port search starts fresh there, from the child's own process id. */
    check_in_child("reserved ports", reserved_ports);
    send_recv();
    interfaces();
    return check_done("inet");
}
