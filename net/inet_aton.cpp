// inet_aton, inet_addr: dotted IPv4 text, read by the scanner.
#include <arpa/inet.h>
#include <stdio.h>

// Each number keeps its low eight bits, white space before each is
// skipped, and whatever follows the fourth is not examined.
extern "C" int inet_aton(const char *cp, struct in_addr *inp)
{
    unsigned char b[4];
    if (sscanf(cp, "%hhu.%hhu.%hhu.%hhu", &b[0], &b[1], &b[2], &b[3]) != 4)
        return 0;
    __builtin_memcpy(&inp->s_addr, b, 4);
    return 1;
}

// 255.255.255.255 gives the same word as a failure.
extern "C" in_addr_t inet_addr(const char *cp)
{
    struct in_addr a;
    return inet_aton(cp, &a) ? a.s_addr : INADDR_NONE;
}
