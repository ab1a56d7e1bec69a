// inet_aton, inet_addr: dotted IPv4 text.
#include <arpa/inet.h>

// Four numbers of decimal digits joined by dots, nothing else: no sign and
// no white space, so that no other text passes for an address. Each number
// keeps its low eight bits, and whatever follows the fourth is not examined.
extern "C" int inet_aton(const char *cp, struct in_addr *inp)
{
    unsigned char b[4];
    for (int i = 0; i < 4; i++) {
        if (i != 0 && *cp++ != '.')
            return 0;
        unsigned digit = static_cast<unsigned char>(*cp) - '0';
        if (digit > 9)
            return 0;
        for (b[i] = 0; digit <= 9; digit = static_cast<unsigned char>(*++cp) - '0')
            b[i] = static_cast<unsigned char>(b[i] * 10 + digit);
    }
    __builtin_memcpy(&inp->s_addr, b, 4);
    return 1;
}

// 255.255.255.255 gives the same word as a failure.
extern "C" in_addr_t inet_addr(const char *cp)
{
    struct in_addr a;
    return inet_aton(cp, &a) ? a.s_addr : INADDR_NONE;
}
