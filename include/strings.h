/* strings.h: caseless comparison, the lowest set bit. */
#ifndef _STRINGS_H
#define _STRINGS_H
#include <bits/abi.h>
#include <bits/cdecl.h>

__TERN_BEGIN
int strcasecmp(const char *, const char *);
int strncasecmp(const char *, const char *, size_t);
int ffs(int);
int ffsl(long);
__extension__ int ffsll(long long);
__TERN_END
#endif
