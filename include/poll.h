/* poll.h: waiting for events on descriptors. */
#ifndef _POLL_H
#define _POLL_H
#include <bits/cdecl.h>
/* The kernel sets revents, adding POLLERR, POLLHUP or POLLNVAL even when events did not ask for
   them; a negative fd is skipped. */
struct pollfd {
    int fd;
    short events;
    short revents;
};
typedef unsigned int nfds_t;
#define POLLIN 0x001
#define POLLPRI 0x002
#define POLLOUT 0x004
#define POLLERR 0x008
#define POLLHUP 0x010
#define POLLNVAL 0x020
#define POLLRDNORM 0x040
#define POLLRDBAND 0x080
#define POLLWRNORM 0x100
#define POLLWRBAND 0x200
__TERN_BEGIN
int poll(struct pollfd *, nfds_t, int);
__TERN_END
#endif
