/* sys/utsname.h: the system's names, six fields of 65 bytes. */
#ifndef _SYS_UTSNAME_H
#define _SYS_UTSNAME_H
#include <bits/cdecl.h>
struct utsname {
    char sysname[65];
    char nodename[65];
    char release[65];
    char version[65];
    char machine[65];
    char domainname[65];
};
__TERN_BEGIN
int uname(struct utsname *);
__TERN_END
#endif
