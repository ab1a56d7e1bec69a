/* sys/uio.h: scatter and gather transfers. */
#ifndef _SYS_UIO_H
#define _SYS_UIO_H
#include <bits/abi.h>
#include <bits/cdecl.h>
/* readv and writev walk the array in order, filling or draining each buffer before the next. */
struct iovec {
    void *iov_base;
    size_t iov_len;
};
__TERN_BEGIN
ssize_t readv(int, const struct iovec *, int);
ssize_t writev(int, const struct iovec *, int);
__TERN_END
#endif
