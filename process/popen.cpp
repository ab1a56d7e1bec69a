// popen, pclose: a command run by the shell with one end of a pipe as its
// standard input or output; the other end is the caller's stream, which
// remembers the shell's process until pclose waits for it.
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>
#include "process/internal.h"
#include "stdio/internal.h"

namespace rt {
namespace {
// In the child: every popen stream goes, the earlier calls' ones (so that
// their commands see end of file when the caller closes them, whatever
// this command does) and the caller's end of this pipe, whose number may
// be the target's; then the child's end, mine, becomes standard input or
// output (target).
[[noreturn]] void start_child(const char *command, int mine, int target)
{
    for (u32 fd = 0; fd < stream_bound; fd++)
        if (stream_children[fd] != 0)
            close(fd);
    if (mine != target) {
        dup2(mine, target);
        close(mine);
    }
    run_shell(command);
}
}
}

// "r" reads the command's standard output, "w" writes its standard input;
// an 'e' after the letter makes the caller's end close on exec.
extern "C" FILE *popen(const char *command, const char *mode)
{
    int target = mode[0] == 'w' ? 0 : 1;
    const char *rest = mode + 1;
    bool cloexec = *rest == 'e';
    if ((target == 1 && mode[0] != 'r') || rest[cloexec] != 0) {
        errno = EINVAL;
        return nullptr;
    }
    int ends[2];
    if (pipe(ends) < 0)
        return nullptr;
    int mine = ends[1 - target];
    pid_t pid = -1;
    // A stream beyond the state table could not remember its child.
    if (static_cast<rt::u32>(mine) >= rt::stream_bound) {
        errno = EMFILE;
    } else if (!cloexec || fcntl(mine, F_SETFD, FD_CLOEXEC) == 0) {
        // A popen stream already, with no child yet: the child closes it.
        rt::stream_children[mine] = -1;
        pid = fork();
    }
    if (pid == 0)
        rt::start_child(command, ends[target], target);
    close(ends[target]);
    if (pid < 0) {
        close(mine);
        return nullptr;
    }
    rt::stream_children[mine] = pid;
    return rt::handle(mine);
}

// Only a stream that popen made has a child to wait for; any other is left
// as it is. Closing the stream forgets the child (the stub of close does).
extern "C" int pclose(FILE *stream)
{
    rt::u32 fd = static_cast<rt::u32>(rt::descriptor(stream));
    pid_t pid = fd < rt::stream_bound ? rt::stream_children[fd] : 0;
    if (pid == 0) {
        errno = ECHILD;
        return -1;
    }
    close(rt::descriptor(stream));
    return rt::wait_for(pid);
}
