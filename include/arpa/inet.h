/* arpa/inet.h: Internet addresses to text and back. */
#ifndef _ARPA_INET_H
#define _ARPA_INET_H
#include <bits/abi.h>
#include <bits/cdecl.h>
#include <netinet/in.h>

/* Declarations of the IPv4 and IPv6 address conversions between text and binary form, with C
   linkage when included from C++. */
__TERN_BEGIN
char *inet_ntoa(struct in_addr);
int inet_aton(const char *, struct in_addr *);
in_addr_t inet_addr(const char *);
const char *inet_ntop(int, const void *__restrict, char *__restrict, socklen_t);
int inet_pton(int, const char *__restrict, void *__restrict);
__TERN_END
#endif
