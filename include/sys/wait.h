/* sys/wait.h: waiting for child processes, and the status word. */
#ifndef _SYS_WAIT_H
#define _SYS_WAIT_H
#include <bits/abi.h>
#include <bits/cdecl.h>

#define WNOHANG 1
#define WUNTRACED 2
#define WSTOPPED WUNTRACED
#define WEXITED 4
#define WCONTINUED 8
#define WNOWAIT 0x01000000
#define __WALL 0x40000000
#define __WCLONE 0x80000000

/* Exit code in bits 8 to 15, terminating signal in bits 0 to 6, core flag in bit 7: status 0x0300
   gives WEXITSTATUS 3 and WTERMSIG 0, so WIFEXITED. */
#define WEXITSTATUS(s) (((s) & 0xff00) >> 8)
#define WTERMSIG(s) ((s) & 0x7f)
#define WSTOPSIG(s) WEXITSTATUS(s)
#define WIFEXITED(s) (WTERMSIG(s) == 0)
#define WIFSIGNALED(s) (((s) & 0x7f) != 0 && ((s) & 0x7f) != 0x7f)
/* A stop puts 0x7f in the low byte and the stop signal above it: 0x137f gives WSTOPSIG 19. */
#define WIFSTOPPED(s) (((s) & 0xff) == 0x7f)
#define WIFCONTINUED(s) ((s) == 0xffff)
#define WCOREDUMP(s) ((s) & 0x80)

struct rusage;

__TERN_BEGIN
pid_t wait4(pid_t, int *, int, struct rusage *);
/* the wait family */
pid_t wait(int *);
pid_t wait3(int *, int, struct rusage *);
pid_t waitpid(pid_t, int *, int);
__TERN_END
#endif
