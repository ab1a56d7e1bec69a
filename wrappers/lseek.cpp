// lseek: the kernel takes the 64-bit offset as two words, high word first,
// and writes the new position into a record rather than returning it. A
// descriptor's stream is written out first, and what it read ahead counts:
// SEEK_CUR is from the stream's position, and a seek drops those bytes.
#include <unistd.h>
#include <tern.h>
#include "stdio/internal.h"
#include "wrappers/internal.h"

extern "C" off_t lseek(int fd, off_t offset, int whence)
{
    rt::StreamState *s = rt::fd_state(fd);
    if (s != nullptr && s->buffer == nullptr && (s->flags & rt::stream_pushed) == 0)
        s = nullptr;
    if (s != nullptr) {
        stream_flush_fd(fd);
        if (whence == SEEK_CUR)
            offset -= rt::unread_bytes(s);
    }
    rt::u64 off = static_cast<rt::u64>(offset);
    loff_t result;
    if (raw_llseek(fd, static_cast<unsigned long>(off >> 32), static_cast<unsigned long>(off), &result, whence) != 0)
        return -1;
    if (s != nullptr)
        rt::drop_input(s);
    return result;
}
