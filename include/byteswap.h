/* byteswap.h: the bytes of a 16-, 32- or 64-bit value in reverse order. */
#ifndef _BYTESWAP_H
#define _BYTESWAP_H
/* The compiler's operations, a single instruction or two: no functions. */
#define bswap_16(x) __builtin_bswap16(x)
#define bswap_32(x) __builtin_bswap32(x)
#define bswap_64(x) __builtin_bswap64(x)
#endif
