/* utime.h: setting file times. */
#ifndef _UTIME_H
#define _UTIME_H
#include <bits/abi.h>
#include <bits/cdecl.h>
/* actime is the new access time, modtime the new modification time. */
struct utimbuf {
    time_t actime;
    time_t modtime;
};
__TERN_BEGIN
int utime(const char *, const struct utimbuf *);
__TERN_END
#endif
