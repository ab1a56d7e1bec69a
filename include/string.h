/* string.h: memory blocks and strings. */
#ifndef _STRING_H
#define _STRING_H
#include <bits/abi.h>
#include <bits/cdecl.h>

__TERN_BEGIN
void *memcpy(void *__restrict, const void *__restrict, size_t);
void *memmove(void *, const void *, size_t);
void *memset(void *, int, size_t);
int memcmp(const void *, const void *, size_t);
size_t strlen(const char *);

/* strings */

/* error messages */
char *strerror(int);

__TERN_END
#endif
