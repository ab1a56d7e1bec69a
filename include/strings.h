/* strings.h: caseless comparison. */
#ifndef _STRINGS_H
#define _STRINGS_H
#include <bits/abi.h>
#include <bits/cdecl.h>

__TERN_BEGIN
int strcasecmp(const char *, const char *);
int strncasecmp(const char *, const char *, size_t);
__TERN_END
#endif
