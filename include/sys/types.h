/* sys/types.h: the system data types. */
#ifndef _SYS_TYPES_H
#define _SYS_TYPES_H
#include <bits/abi.h>
/* the byte order, which many programs look for here too */
#include <endian.h>
typedef unsigned char u_char;
typedef unsigned short u_short;
typedef unsigned int u_int;
typedef unsigned long u_long;
#endif
