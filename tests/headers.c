/* Every kernel call of the call list is declared by a public header: take
   the address of each through the headers alone. A missing prototype fails
   the build of this test. */
#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/fsuid.h>
#include <sys/io.h>
#include <sys/inotify.h>
#include <sys/ioctl.h>
#include <sys/klog.h>
#include <sys/mman.h>
#include <sys/mount.h>
#include <sys/personality.h>
#include <sys/msg.h>
#include <sys/resource.h>
#include <sys/select.h>
#include <sys/sem.h>
#include <sys/shm.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/swap.h>
#include <sys/sysinfo.h>
#include <sys/time.h>
#include <sys/timex.h>
#include <sys/times.h>
#include <sys/uio.h>
#include <sys/utsname.h>
#include <sys/vm86.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <tern.h>
#include <time.h>
#include <unistd.h>
#include <utime.h>
#include "check.h"

static const struct { const char *name; const void *address; } calls[] = {
#define CALL(name, nr) { #name, (const void *)&name },
#define SOCKET(name, nr) CALL(name, nr)
#define WRAPPED(name, nr) CALL(name, nr)
#include "../syscalls/calls.def"
#undef CALL
#undef SOCKET
};

int main(void)
{
    unsigned int i;
    for (i = 0; i < sizeof calls / sizeof calls[0]; i++)
        CHECK(calls[i].name, calls[i].address != 0);
    return check_done("headers");
}
