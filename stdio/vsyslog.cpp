// vsyslog, syslog: one line "<p>ident[pid]: text\n" in one write to the log.
#include <stdarg.h>
#include <stdio.h>
#include <syslog.h>
#include <unistd.h>
#include "stdio/internal.h"

namespace rt {
namespace {
constexpr u32 line_size = 1024;
constexpr u32 prefix_size = 3;
}
}

extern "C" void vsyslog(int priority, const char *format, va_list ap)
{
    using rt::u32;
    // A closed log is opened afresh, which forgets the options and identity.
    if (rt::log_fd == -1)
        openlog(nullptr, 0, 0);
    char line[rt::line_size];
    line[0] = '<';
    line[1] = static_cast<char>('0' + (priority & LOG_PRIMASK));
    line[2] = '>';
    u32 pos = rt::prefix_size;
    // The identity is at most 31 characters, so this always fits.
    if (rt::log_options & LOG_PID)
        pos += static_cast<u32>(sprintf(line + pos, "%s[%u]: ", rt::log_ident, static_cast<unsigned>(getpid())));
    else if (rt::log_ident[0] != 0)
        pos += static_cast<u32>(sprintf(line + pos, "%s: ", rt::log_ident));
    // The engine stores what fits and counts the whole text; the line keeps
    // 1023 bytes at most, leaving room for the newline.
    u32 n = static_cast<u32>(vsnprintf(line + pos, rt::line_size - pos, format, ap));
    pos = n < rt::line_size - 1 - pos ? pos + n : rt::line_size - 1;
    if (line[pos - 1] != '\n')
        line[pos++] = '\n';
    // One write, not repeated: a line is a record for the kernel.
    write(rt::log_fd != -1 ? rt::log_fd : 2, line, pos);
    if (rt::log_options & LOG_PERROR)
        rt::write_fully(line + rt::prefix_size, pos - rt::prefix_size, stderr);
}

extern "C" void syslog(int priority, const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    vsyslog(priority, format, ap);
    va_end(ap);
}
