/* sys/file.h: advisory file locks. */
#ifndef _SYS_FILE_H
#define _SYS_FILE_H
#include <bits/cdecl.h>
#define LOCK_SH 1
#define LOCK_EX 2
#define LOCK_NB 4
#define LOCK_UN 8
__TERN_BEGIN
int flock(int, int);
__TERN_END
#endif
