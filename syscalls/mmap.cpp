// mmap: the kernel's call takes the offset in 4096-byte units, whatever the
// page size. An offset it cannot express exactly never reaches it.
#include <errno.h>
#include <sys/mman.h>
#include <tern.h>
#include "syscalls/internal.h"

extern "C" void *mmap(void *addr, size_t len, int prot, int flags, int fd, off_t offset)
{
    rt::u64 off = static_cast<rt::u64>(offset);
    // Low bits set: not a whole unit. Any of the top 20 bits set: negative,
    // or a unit number beyond 32 bits.
    if ((off & 0xfff) != 0 || (off >> 44) != 0) {
        errno = EINVAL;
        return MAP_FAILED;
    }
    return raw_mmap2(addr, len, prot, flags, fd, static_cast<unsigned long>(off >> 12));
}
