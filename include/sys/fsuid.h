/* sys/fsuid.h: file-system identities. */
#ifndef _SYS_FSUID_H
#define _SYS_FSUID_H
#include <bits/abi.h>
#include <bits/cdecl.h>
__TERN_BEGIN
int setfsuid(uid_t);
/* Like setfsuid, returns the previous file-system identity rather than an error. */
int setfsgid(gid_t);
__TERN_END
#endif
