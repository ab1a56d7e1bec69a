// fmemopen, open_memstream: streams whose bytes live in memory. Under each
// is a memory file of the kernel's, so that positions, seeks, reads and
// appends are the kernel's own and the handle stays a descriptor plus one;
// the caller's buffer, or the block open_memstream hands out, is brought
// up to date at fflush and fclose.
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include <tern.h>
#include <unistd.h>
#include "stdio/internal.h"

namespace rt {
namespace {
// What a memory stream shows its caller, and how much it may hold.
struct MemoryTarget {
    MemoryTarget *next;
    int fd;
    u32 limit;          // fmemopen's size; ~0 for open_memstream
    char *buffer;       // fmemopen's buffer (null: nothing to show)
    char **block;       // open_memstream's block and length
    size_t *length;
    u8 writable;
    u8 append;          // writes go to the end
    u8 text;            // a NUL follows the bytes where there is room
    u8 update;          // opened for reading too: no byte gives way to it
};
constinit MemoryTarget *memory_targets = nullptr;

MemoryTarget *target_of(int fd)
{
    MemoryTarget *m = memory_targets;
    while (m->fd != fd)
        m = m->next;
    return m;
}

// The kernel's offset of fd after a move of 0 from `whence`: the current
// place, or the end (the size, where the offset then is).
u32 offset(int fd, int whence)
{
    loff_t at = 0;
    raw_llseek(fd, 0, 0, &at, whence);
    return static_cast<u32>(at);
}

// A memory file holding n bytes, at offset `at`, as a stream that shows
// itself through target: null (errno set) when it cannot be made or the
// descriptor lies past the streams' table.
FILE *memory_stream(const MemoryTarget &target, const void *bytes, u32 n, u32 at)
{
    auto *m = static_cast<MemoryTarget *>(malloc(sizeof(MemoryTarget)));
    int fd = m != nullptr ? memfd_create("stream", MFD_CLOEXEC) : -1;
    if (fd >= 0 && static_cast<u32>(fd) >= stream_bound)
        errno = EMFILE;
    else if (fd >= 0 && write_fully(bytes, n, handle(fd)) == n && lseek(fd, at, SEEK_SET) == at) {
        *m = target;
        m->fd = fd;
        m->next = memory_targets;
        memory_targets = m;
        FILE *stream = open_stream(fd);
        stream_states[fd].flags = stream_memory;
        memory_publish(fd);
        return stream;
    }
    int error = errno;
    if (fd >= 0)
        close(fd);
    free(m);
    errno = error;
    return nullptr;
}
}

bool memory_flush(StreamState *s, u32 n)
{
    int fd = s->buffer->fd;
    MemoryTarget *m = target_of(fd);
    u32 at = offset(fd, m->append ? SEEK_END : SEEK_CUR);
    u32 room = !m->writable ? 0 : at < m->limit ? m->limit - at : 0;
    u32 fits = n < room ? n : room;
    write_fully(s->buffer->base, fits, handle(fd));
    memory_publish(fd);
    if (fits == n)
        return true;
    s->flags |= stream_error;
    errno = m->writable ? ENOSPC : EBADF;
    return false;
}

// The bytes of the file, up to its size, into the caller's buffer with a
// NUL after them where there is room, or where there is none and the
// stream only writes, in place of the last (a buffer written full still
// ends as a string); or into the block, grown to hold them and a NUL, with
// the length up to the stream's place.
void memory_publish(int fd)
{
    MemoryTarget *m = target_of(fd);
    u32 at = offset(fd, SEEK_CUR), size = offset(fd, SEEK_END);
    lseek(fd, at, SEEK_SET);
    char *to = m->buffer;
    if (m->block != nullptr) {
        to = static_cast<char *>(realloc(*m->block, size + 1));
        if (to == nullptr)
            return;
        *m->block = to;
        *m->length = at < size ? at : size;
        to[size] = 0;
    }
    if (to != nullptr && m->writable) {
        int saved = errno;
        pread(fd, to, size, 0);
        errno = saved;
        if (m->text && (size < m->limit || !m->update))
            to[size < m->limit ? size : size - 1] = 0;
    }
}

void memory_forget(int fd)
{
    MemoryTarget **p = &memory_targets;
    while ((*p)->fd != fd)
        p = &(*p)->next;
    MemoryTarget *m = *p;
    *p = m->next;
    free(m);
}
}

// r and r+ read the size bytes of the buffer, w and w+ start empty, a and
// a+ at the buffer's first NUL; b leaves out the NUL a write adds. Other
// characters after the first are ignored, as fopen does.
extern "C" FILE *fmemopen(void *buffer, size_t size, const char *mode)
{
    char kind = *mode;
    bool plus = strchr(mode, '+') != nullptr;
    if (size == 0 || (kind != 'r' && kind != 'w' && kind != 'a') || (buffer == nullptr && !plus)) {
        errno = EINVAL;
        return nullptr;
    }
    auto *text = static_cast<char *>(buffer);
    rt::u32 n = text == nullptr || kind == 'w' ? 0 : kind == 'r' ? size : strnlen(text, size);
    rt::MemoryTarget target = {};
    target.limit = size;
    target.buffer = text;
    target.writable = kind != 'r' || plus;
    target.append = kind == 'a';
    target.text = strchr(mode, 'b') == nullptr;
    target.update = plus;
    FILE *stream = rt::memory_stream(target, text, n, kind == 'a' ? n : 0);
    // A buffer of the library's own starts as zeros.
    if (stream != nullptr && text == nullptr && kind == 'r')
        ftruncate(rt::descriptor(stream), size);
    return stream;
}

extern "C" FILE *open_memstream(char **block, size_t *length)
{
    if (block == nullptr || length == nullptr) {
        errno = EINVAL;
        return nullptr;
    }
    rt::MemoryTarget target = {};
    target.limit = ~0u;
    target.block = block;
    target.length = length;
    target.writable = 1;
    *block = nullptr;
    return rt::memory_stream(target, nullptr, 0, 0);
}
