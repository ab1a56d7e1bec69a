// Stream buffers: made at a stream's first buffered use, written out,
// given back and released; the walk over them that fflush(NULL), fork,
// exec and exit make, and the hooks the raw calls' stubs call.
#include <errno.h>
#include <stdlib.h>
#include <string.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <tern.h>
#include <unistd.h>
#include "startup/internal.h"
#include "stdio/internal.h"
#include "syscalls/internal.h"

extern "C" {
constinit rt::u32 buffered_bound = 0;
constinit rt::u8 in_vfork_child = 0;
}

namespace rt {
constinit StreamState stream_states[stream_bound] = {};
constinit pid_t stream_children[stream_bound] = {};
constinit Window read_windows[stream_bound + 1] = {};
constinit Window write_windows[stream_bound + 1] = {};
constinit bool partial_line = false;

namespace {
// Standard input and output keep their buffers in static storage: pages of
// zeros cost nothing until they are touched.
constinit char standard_data[2][BUFSIZ] = {};
constinit StreamBuffer standard_records[2] = {{standard_data[0], BUFSIZ, 0, 0, kind_unknown},
                                              {standard_data[1], BUFSIZ, 1, 0, kind_unknown}};

// What fstat tells of a descriptor: whether it can seek (a file or a block
// device), and the size its buffer should have: BUFSIZ, or the descriptor's
// own block size where that is larger; 0 when the descriptor is not open.
// Asked with the raw call: errno stays as it was.
u32 ask_kernel(int fd, u8 &kind)
{
    struct stat st;
    u32 size = BUFSIZ;
    kind = kind_stream;
    long r = raw_syscall3(nr_fstat, static_cast<u32>(fd), reinterpret_cast<u32>(&st), 0);
    if (r == 0) {
        if (S_ISREG(st.st_mode) || S_ISBLK(st.st_mode))
            kind = kind_seekable;
        if (static_cast<u32>(st.st_blksize) > size)
            size = static_cast<u32>(st.st_blksize);
    } else if (r == -EBADF) {
        size = 0;
    }
    return size;
}
}

// Standard input and output keep their static buffers; what fstat says of
// them is asked when input first needs the kernel (the read ahead can then
// be given back, or topped up, on a file).
void learn_kind(StreamBuffer *b)
{
    if (b->kind == kind_unknown)
        ask_kernel(b->fd, b->kind);
}

StreamBuffer *link_buffer(StreamBuffer *b, StreamState *s)
{
    make_idle(b);
    s->buffer = b;
    if (static_cast<u32>(b->fd) >= buffered_bound)
        buffered_bound = static_cast<u32>(b->fd) + 1;
    // From now on exit has output to write.
    if (exit_hook == _exit)
        exit_hook = exit_with_streams;
    return b;
}

namespace {
// The record and data of another descriptor's buffer, in one block; null
// when there is no memory, or the descriptor is not open: the call then
// fails at once, and nothing waits to be written to whatever opens that
// number next.
[[gnu::noinline]] StreamBuffer *allocate_buffer(int fd)
{
    u8 kind;
    u32 size = ask_kernel(fd, kind);
    auto *b = size != 0 ? static_cast<StreamBuffer *>(malloc(sizeof(StreamBuffer) + size)) : nullptr;
    if (b != nullptr)
        *b = {reinterpret_cast<char *>(b + 1), size, fd, 1, kind};
    return b;
}
}

// The buffer of a stream that has none: null when its mode is unbuffered,
// or when there is none to be had (the stream is then unbuffered for this
// call). A stream that did not ask for a mode gets it at its first use:
// standard error unbuffered, standard output line buffered on a terminal
// (one question: its settings, which only a terminal has), everything else
// fully buffered.
StreamBuffer *make_buffer(int fd, StreamState *s)
{
    u8 mode = s->mode;
    if (mode == mode_unset) {
        if (fd == 1) {
            struct termios settings;
            long r = raw_syscall3(nr_ioctl, 1, TCGETS, reinterpret_cast<u32>(&settings));
            // Closed, it gets no buffer (as any descriptor that is not
            // open), and is asked again at its next use.
            if (r == -EBADF)
                return nullptr;
            s->mode = r == 0 ? mode_line : mode_full;
            return link_buffer(&standard_records[1], s);
        }
        s->mode = mode = fd == 2 ? mode_none : mode_full;
    }
    if (mode == mode_none)
        return nullptr;
    StreamBuffer *b;
    if (fd < 2) {
        b = &standard_records[fd];
    } else if ((b = allocate_buffer(fd)) == nullptr) {
        return nullptr;
    }
    return link_buffer(b, s);
}

bool flush_output(StreamState *s)
{
    StreamBuffer *b = s->buffer;
    if (b == nullptr)
        return true;
    u32 n = b->pending();
    if (n == 0)
        return true;
    // Emptied first: what cannot be written is dropped, not tried again by
    // every later call, and the error indicator tells.
    b->out().ptr = b->base;
    if (s->flags & stream_memory)
        return memory_flush(s, n);
    return write_fully(b->base, n, handle(b->fd)) == n;
}

bool line_added(StreamState *s, const char *added, u32 n)
{
    if (memchr(added, '\n', n) != nullptr)
        return flush_output(s);
    partial_line = true;
    return true;
}

u32 unread_bytes(const StreamState *s)
{
    const StreamBuffer *b = s->buffer;
    return (b != nullptr ? static_cast<u32>(b->in().end - b->in().ptr) : 0) + ((s->flags & stream_pushed) != 0);
}

void drop_input(StreamState *s)
{
    s->flags &= ~stream_pushed;
    if (StreamBuffer *b = s->buffer)
        b->in().ptr = b->in().end = b->base;
}

bool give_back_input(StreamState *s)
{
    if (u32 unread = unread_bytes(s)) {
        StreamBuffer *b = s->buffer;
        if (b != nullptr && b->kind == kind_stream)
            return false;
        int saved = errno;
        loff_t at;
        i64 back = -static_cast<i64>(unread);
        bool moved = raw_llseek(static_cast<int>(s - stream_states), static_cast<u32>(static_cast<u64>(back) >> 32),
                                static_cast<u32>(back), &at, SEEK_CUR) == 0;
        errno = saved;
        if (!moved)
            return false;
        drop_input(s);
    }
    return true;
}

bool sync_stream(StreamState *s)
{
    bool written = flush_output(s);
    give_back_input(s);
    return written;
}

void free_buffer(StreamState *s)
{
    if (StreamBuffer *b = s->buffer) {
        b->in() = {};
        b->out() = {};
        // A standard record stays, to be asked again what its descriptor is.
        b->kind = kind_unknown;
        if (b->owns_record)
            free(b);
        s->buffer = nullptr;
    }
}

void discard_stream(int fd)
{
    if (StreamState *s = fd_state(fd)) {
        if (s->flags & stream_memory)
            memory_forget(fd);
        free_buffer(s);
        *s = {};
        stream_children[fd] = 0;
    }
}

bool release_stream(int fd)
{
    StreamState *s = fd_state(fd);
    bool written = s == nullptr || sync_stream(s);
    discard_stream(fd);
    return written;
}

// One walk for the three: a line-buffered stream's partial line written
// (a prompt without its newline, before the answer is read); every stream
// synced; a fork child's read-ahead dropped. errno is kept.
void walk_streams(Walk what)
{
    int saved = errno;
    each_buffered([what](StreamState *s, u32 fd) {
        if (what == walk_sync) {
            flush_output(s);
            if (Window &in = read_windows[fd + 1]; in.ptr != in.end || (s->flags & stream_pushed) != 0)
                give_back_input(s);
        } else if (what == walk_drop) {
            drop_input(s);
        } else if (s->mode == mode_line) {
            flush_output(s);
        }
    });
    errno = saved;
}

// Exit with no handler to run first; kept apart from the handlers, whose
// frames are realigned for the client's code.
[[noreturn]] void exit_with_streams(int status)
{
    sync_all_streams();
    _exit(status);
}
}

// The hooks of the stubs. A vfork child shares its parent's memory: the
// parent's streams stay as they are whatever the child closes.
extern "C" void stream_forget(int fd)
{
    if (rt::in_vfork_child)
        return;
    int saved = errno;
    rt::release_stream(fd);
    errno = saved;
}

extern "C" void stream_flush_fd(int fd)
{
    if (rt::StreamState *s = rt::fd_state(fd)) {
        int saved = errno;
        rt::flush_output(s);
        errno = saved;
    }
}

extern "C" void streams_before_fork() { rt::sync_all_streams(); }
