/* sys/un.h: the addresses of local (Unix-domain) sockets. */
#ifndef _SYS_UN_H
#define _SYS_UN_H
#include <bits/abi.h>

/* A path of up to 108 bytes; the kernel takes one that fills them all
   without a terminating null. A first byte of 0 names an abstract
   address, outside the file system. */
struct sockaddr_un {
    sa_family_t sun_family;
    char sun_path[108];
};

/* The length of an address whose path is a string: what bind and connect
   are handed. */
#define SUN_LEN(addr) ((size_t)__builtin_offsetof(struct sockaddr_un, sun_path) + __builtin_strlen((addr)->sun_path))
#endif
