/* grp.h: supplementary groups. */
#ifndef _GRP_H
#define _GRP_H
#include <bits/abi.h>
#include <bits/cdecl.h>
__TERN_BEGIN
int setgroups(size_t, const gid_t *);
__TERN_END
#endif
