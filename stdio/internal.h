// Streams as the other areas use them: the state kept for each descriptor,
// its buffer, the loops that move bytes, and what the raw calls ask of them.
#ifndef TERN_STDIO_INTERNAL_H
#define TERN_STDIO_INTERNAL_H
#include <stdio.h>
#include "internal/base.h"
#include "string/internal.h"
#include "syscalls/internal.h"

// Called by the stubs of the kernel calls (syscalls/calls.def): before a
// call that closes a descriptor, one that writes or otherwise needs its
// pending output out first, and one that forks or executes.
extern "C" void stream_forget(int fd);
extern "C" void stream_flush_fd(int fd);
extern "C" void streams_before_fork();

namespace rt {
// A handle is its descriptor plus one; null is the descriptor -1.
inline int descriptor(FILE *stream) { return static_cast<int>(reinterpret_cast<u32>(stream)) - 1; }
inline FILE *handle(int fd) { return reinterpret_cast<FILE *>(static_cast<u32>(fd) + 1); }

// Where a stream's next byte is read or written: [ptr, end), in arrays
// indexed by handle (the descriptor plus one; entry 0, null's, stays
// empty), so that a byte goes in or out with one comparison. A stream
// without a buffer has empty windows (zero-filled at start).
struct Window {
    char *ptr, *end;
};
constexpr u32 stream_bound = 4096;
extern Window read_windows[stream_bound + 1];
extern Window write_windows[stream_bound + 1];

// The buffer of a stream, made at its first buffered use: size bytes at
// base. It holds input read ahead (its read window) or output not yet
// written, [base, write window's ptr), never both: a change of direction
// first empties it. While it is written and fully buffered the write
// window ends at base + size; otherwise it ends at base, and every write
// takes the general path.
struct StreamBuffer {
    char *base;
    u32 size;
    int fd;
    u8 owns_record;             // the record (and its data) was allocated
    u8 kind;                    // what fstat said: not yet asked, a file that
                                // can seek, or anything else
    Window &in() const { return read_windows[fd + 1]; }
    Window &out() const { return write_windows[fd + 1]; }
    u32 pending() const { return static_cast<u32>(out().ptr - base); }
};
enum : u8 { kind_unknown = 0, kind_seekable = 1, kind_stream = 2 };

// What a stream remembers between calls: end of file seen, an error seen,
// one byte pushed back where there is no buffer to hold it, the buffering
// mode (0 until decided) and its buffer; and beside it the process at the
// other end of a pipe that popen made (0 for any other stream). Kept in
// static storage for the descriptors below stream_bound, all clean at start
// (zero-filled: nothing runs before main). Beyond the bound a stream is
// unbuffered and remembers nothing: each call's own result reports what
// happened.
enum : u8 { stream_eof = 1, stream_error = 2, stream_pushed = 4, stream_memory = 8 };
enum : u8 { mode_unset = 0, mode_full = 1, mode_line = 2, mode_none = 3 };
struct StreamState {
    u8 flags;
    u8 pushed;
    u8 mode;
    StreamBuffer *buffer;
};
static_assert(sizeof(StreamState) == 8);
extern pid_t stream_children[stream_bound];
extern StreamState stream_states[stream_bound];
// One past the highest descriptor whose stream has had a buffer: 0 while
// none has (the stubs test it), and the end of the walks of fflush(NULL),
// fork and exit.
extern "C" u32 buffered_bound;
template <class F>
void each_buffered(F f)
{
    for (u32 fd = 0; fd < buffered_bound; fd++)
        if (stream_states[fd].buffer != nullptr)
            f(&stream_states[fd], fd);
}
// Set while a vfork child runs on its parent's memory: it must leave the
// parent's streams alone.
extern "C" u8 in_vfork_child;
// Set while a line-buffered stream holds part of a line.
extern bool partial_line;

// The state of a stream, or null beyond the bound (and for null).
inline StreamState *stream_state(FILE *stream)
{
    u32 fd = static_cast<u32>(descriptor(stream));
    return fd < stream_bound ? &stream_states[fd] : nullptr;
}
inline StreamState *fd_state(int fd) { return stream_state(handle(fd)); }


// The kernel loop: up to count bytes, repeating a call cut short by a
// signal and continuing after a partial transfer, or for read_some
// stopping after the first call that moved bytes (what a pipe or terminal
// gives at once). It stops at end of file, on a write of nothing and on any
// other failure, and returns the number of bytes not moved (the wrappers
// below turn it into the number moved); a failure leaves errno as the
// kernel set it, and a read of nothing or a failure sets the stream's
// end-of-file or error indicator. It sees no buffer.
enum Transfer : u32 { read_all = nr_read, write_all = nr_write, read_some = nr_read | 0x100 };
[[gnu::regparm(3)]] u32 transfer(int fd, const char *p, u32 count, Transfer how);
inline u32 read_fully(void *buffer, u32 count, FILE *stream)
{
    return count - transfer(descriptor(stream), static_cast<const char *>(buffer), count, read_all);
}
inline u32 write_fully(const void *buffer, u32 count, FILE *stream)
{
    return count - transfer(descriptor(stream), static_cast<const char *>(buffer), count, write_all);
}
inline u32 read_once(int fd, void *buffer, u32 count)
{
    return count - transfer(fd, static_cast<const char *>(buffer), count, read_some);
}

// Input: the bytes that can be taken now, refilling (one kernel call) when
// there are none: their number, 0 at end of file or on an error. A pushed
// byte comes first; an unbuffered stream gives one byte at a time.
[[gnu::regparm(3)]] u32 input_window(FILE *stream, const char *&bytes);
// Before a read from the kernel: the partial lines of line-buffered
// streams and the stream's own pending output go out (a prompt shows
// before its answer is read).
[[gnu::regparm(3)]] void before_read(StreamState *s);
// The first n bytes of the window were used.
[[gnu::regparm(3)]] void input_taken(FILE *stream, u32 n);
// The bytes up to and including the first delim (a byte value; -1: none
// ends the bytes), at most room of them, taken a window at a time (each
// byte looked at once) into `to`: their number. Fewer than room without
// delim at the end: end of file or an error.
[[gnu::regparm(3)]] u32 take_line(FILE *stream, char *to, u32 room, int delim);
// Up to n of the bytes read ahead (a pushed byte first) copied to `to`,
// with no kernel call: their number.
[[gnu::regparm(3)]] u32 take_input(FILE *stream, char *to, u32 n);

// The buffer of a stream that has none, made when its mode (decided at its
// first use when it did not ask for one) buffers it: null for an unbuffered
// stream or without memory.
[[gnu::regparm(3)]] StreamBuffer *make_buffer(int fd, StreamState *s);
// A buffer record becomes the stream's, idle: the record.
[[gnu::regparm(3)]] StreamBuffer *link_buffer(StreamBuffer *b, StreamState *s);
// Whether the descriptor can seek, asked once: standard input and output
// ask when input first needs the kernel.
[[gnu::regparm(3)]] void learn_kind(StreamBuffer *b);
// Where a buffer is empty and neither read nor written, its windows are.
[[gnu::always_inline]] inline void make_idle(StreamBuffer *b)
{
    b->in() = {b->base, b->base};
    b->out() = {b->base, b->base};
}
// The bytes read but not yet taken (a pushed byte counts), and dropping them.
[[gnu::regparm(3)]] u32 unread_bytes(const StreamState *s);
[[gnu::regparm(3)]] void drop_input(StreamState *s);

// Output: n bytes into the stream, by its buffering mode. The number of
// them that went out or into the buffer: n, or fewer when a write failed
// (errno and the error indicator set).
[[gnu::regparm(3)]] u32 put_bytes(FILE *stream, const char *bytes, u32 n);
// Copies text with its NUL into [p, stop), stopping at the first '%' too
// when Percent: the place of the byte that ended the copy (a NUL, or '%').
// Null when the text does not fit, reaches the last three bytes of the
// room, or with Percent starts with a '%': the caller then takes its
// general path. Words are read from a word boundary, so no read crosses
// into a page the text does not reach, and stored whole: the bytes past
// the end land in room the text does not claim.
template <bool Percent>
[[gnu::always_inline]] inline char *copy_text(char *p, char *stop, const char *t)
{
    if (Percent && *t == '%')
        return nullptr;
    for (; (reinterpret_cast<u32>(t) & 3) != 0; p++, t++)
        if (p == stop || (*p = *t) == 0 || (Percent && *t == '%'))
            return p != stop ? p : nullptr;
    // The words are read from where they are stored plus the distance, and
    // the loop ends at the last place a whole word fits.
    u32 distance = reinterpret_cast<u32>(t) - reinterpret_cast<u32>(p);
    for (u32 last = reinterpret_cast<u32>(stop) - 4; reinterpret_cast<u32>(p) <= last; p += 4) {
        Word w = *reinterpret_cast<const Word *>(p + distance);
        __builtin_memcpy(p, &w, 4);
        // The lowest flagged byte is the first that ends the text: a zero of
        // w, or with Percent of w ^ 0x25252525 (a '%' in every byte). One
        // test serves both: below the first flagged byte nothing borrows,
        // and ~w keeps the bytes of 0x80 and above out.
        Word x = w ^ 0x25252525u;
        if (Word z = ((w - 0x01010101u) | (Percent ? x - 0x01010101u : 0)) & ~w & 0x80808080u)
            return p + (__builtin_ctz(z) >> 3);
    }
    return nullptr;
}

// The buffer of a stream about to be written to, emptied of input and made
// when there is none; null for an unbuffered stream.
[[gnu::regparm(3)]] StreamBuffer *output_buffer(FILE *stream);
// The pending output written: false when that failed.
[[gnu::regparm(3)]] bool flush_output(StreamState *s);
// After output was added: written out when the mode asks for it now.
[[gnu::regparm(3)]] bool line_added(StreamState *s, const char *added, u32 n);
inline bool output_added(StreamState *s, const char *added, u32 n) { return s->mode != mode_line || line_added(s, added, n); }

// Input read ahead goes back to the kernel where the descriptor can seek
// (its offset moves back to the stream's position); false when it cannot.
[[gnu::regparm(3)]] bool give_back_input(StreamState *s);
// Pending output written and input given back; nothing else changes.
[[gnu::regparm(3)]] bool sync_stream(StreamState *s);
// The buffer released, nothing written; with the state cleared too (a
// descriptor just opened); or synced first (one closed or taken over).
[[gnu::regparm(3)]] void free_buffer(StreamState *s);
[[gnu::regparm(3)]] void discard_stream(int fd);
[[gnu::regparm(3)]] bool release_stream(int fd);
// The stream of a descriptor just opened (-1: null), starting clean.
inline FILE *open_stream(int fd)
{
    discard_stream(fd);
    return handle(fd);
}
// A walk over the streams that have a buffer: the partial lines of the
// line-buffered ones written (before input needs the kernel: none is left
// after it); every stream synced (fork, exec, exit); in a fork child, what
// was read ahead dropped (from a descriptor that cannot seek it stays the
// parent's). errno is kept.
enum Walk : u8 { walk_lines, walk_sync, walk_drop };
[[gnu::regparm(3)]] void walk_streams(Walk what);
inline void flush_partial_lines()
{
    partial_line = false;
    walk_streams(walk_lines);
}
inline void sync_all_streams() { walk_streams(walk_sync); }
inline void drop_stream_input() { walk_streams(walk_drop); }

// Memory streams (fmemopen, open_memstream): the n bytes pending written
// as far as they fit (the rest fails with ENOSPC, a read-only stream's all
// with EBADF), false when not all fitted; the caller's buffer or block
// brought up to date (after each such write, and at fflush); the record
// dropped with the stream.
[[gnu::regparm(3)]] bool memory_flush(StreamState *s, u32 n);
[[gnu::regparm(3)]] void memory_publish(int fd);
[[gnu::regparm(3)]] void memory_forget(int fd);

// The kernel log: its descriptor (-1 while closed), the options of the last
// successful openlog and the identity put before each line.
extern int log_fd;
extern int log_options;
extern char log_ident[32];
}

#endif
