// openlog, closelog and the kernel log's state.
#include <fcntl.h>
#include <string.h>
#include <syslog.h>
#include <unistd.h>
#include "stdio/internal.h"

namespace rt {
constinit int log_fd = -1;
constinit int log_options = 0;
constinit char log_ident[32] = {};
}

extern "C" void openlog(const char *ident, int option, int facility)
{
    // Lines carry their severity alone: the facility has no use here.
    (void)facility;
    if (rt::log_fd == -1) {
        int fd = open("/dev/kmsg", O_WRONLY);
        rt::log_fd = fd;
        // Nothing is recorded without a device: lines go to descriptor 2
        // with whatever options and identity were there before.
        if (fd == -1)
            return;
        fcntl(fd, F_SETFD, FD_CLOEXEC);
    }
    rt::log_options = option;
    // At most 31 characters; the last byte is never written and stays 0.
    strncpy(rt::log_ident, ident != nullptr ? ident : "", sizeof rt::log_ident - 1);
}

extern "C" void closelog(void)
{
    if (rt::log_fd != -1) {
        close(rt::log_fd);
        rt::log_fd = -1;
    }
}
