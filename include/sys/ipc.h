/* sys/ipc.h: System V IPC: keys, the owner and mode record, the common commands. */
#ifndef _SYS_IPC_H
#define _SYS_IPC_H
#include <bits/abi.h>
#include <bits/cdecl.h>

#define IPC_PRIVATE ((key_t)0)
#define IPC_CREAT 01000
#define IPC_EXCL 02000
#define IPC_NOWAIT 04000
#define IPC_RMID 0
#define IPC_SET 1
#define IPC_STAT 2
#define IPC_INFO 3

/* The kernel's record: its 16-bit mode is the low half of mode, whose high
   half the kernel keeps zero. */
struct ipc_perm {
    key_t __key;
    uid_t uid;
    gid_t gid;
    uid_t cuid;
    gid_t cgid;
    mode_t mode;
    unsigned short __seq;
    unsigned short __pad;
    unsigned long __unused1;
    unsigned long __unused2;
};

__TERN_BEGIN
key_t ftok(const char *, int);
__TERN_END
#endif
