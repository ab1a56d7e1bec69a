// lseek: the kernel takes the 64-bit offset as two words, high word first,
// and writes the new position into a record rather than returning it.
#include <unistd.h>
#include <tern.h>
#include "wrappers/internal.h"

extern "C" off_t lseek(int fd, off_t offset, int whence)
{
    rt::u64 off = static_cast<rt::u64>(offset);
    loff_t result;
    if (raw_llseek(fd, static_cast<unsigned long>(off >> 32), static_cast<unsigned long>(off), &result, whence) != 0)
        return -1;
    return result;
}
