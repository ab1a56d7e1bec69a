/* sys/inotify.h: watching files and directories for changes. */
#ifndef _SYS_INOTIFY_H
#define _SYS_INOTIFY_H
#include <bits/cdecl.h>
#include <stdint.h>

/* One event as read from the watching descriptor: len bytes of name follow
   (the name of the file in a watched directory, null-padded), 0 for the
   watched file itself. */
struct inotify_event {
    int wd;
    uint32_t mask;
    uint32_t cookie;            /* ties a rename's two halves together */
    uint32_t len;
    __extension__ char name[];
};

/* the events */
#define IN_ACCESS 0x00000001
#define IN_MODIFY 0x00000002
#define IN_ATTRIB 0x00000004
#define IN_CLOSE_WRITE 0x00000008
#define IN_CLOSE_NOWRITE 0x00000010
#define IN_CLOSE (IN_CLOSE_WRITE | IN_CLOSE_NOWRITE)
#define IN_OPEN 0x00000020
#define IN_MOVED_FROM 0x00000040
#define IN_MOVED_TO 0x00000080
#define IN_MOVE (IN_MOVED_FROM | IN_MOVED_TO)
#define IN_CREATE 0x00000100
#define IN_DELETE 0x00000200
#define IN_DELETE_SELF 0x00000400
#define IN_MOVE_SELF 0x00000800
#define IN_ALL_EVENTS 0x00000fff
/* what the kernel adds to an event */
#define IN_UNMOUNT 0x00002000
#define IN_Q_OVERFLOW 0x00004000
#define IN_IGNORED 0x00008000   /* the watch is gone */
#define IN_ISDIR 0x40000000
/* how a watch is added */
#define IN_ONLYDIR 0x01000000
#define IN_DONT_FOLLOW 0x02000000
#define IN_EXCL_UNLINK 0x04000000
#define IN_MASK_CREATE 0x10000000
#define IN_MASK_ADD 0x20000000
#define IN_ONESHOT 0x80000000
/* inotify_init1's flags: O_CLOEXEC and O_NONBLOCK */
#define IN_CLOEXEC 02000000
#define IN_NONBLOCK 00004000

__TERN_BEGIN
int inotify_init(void);
int inotify_init1(int);
int inotify_add_watch(int, const char *, uint32_t);
int inotify_rm_watch(int, int);
__TERN_END
#endif
