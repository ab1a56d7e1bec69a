/* setjmp.h: non-local jumps. */
#ifndef _SETJMP_H
#define _SETJMP_H
#include <bits/abi.h>
#include <bits/cdecl.h>

/* Words 0-5: the preserved registers, the stack pointer and the resume
   address. A sigjmp_buf adds word 6: the signal mask siglongjmp installs. */
typedef unsigned long jmp_buf[6];
typedef unsigned long sigjmp_buf[7];

__TERN_BEGIN
int setjmp(jmp_buf) __attribute__((__returns_twice__));
void longjmp(jmp_buf, int) __TERN_NORETURN;
void siglongjmp(sigjmp_buf, int) __TERN_NORETURN;
/* The same two under the names that promise no signal mask. */
int _setjmp(jmp_buf) __attribute__((__returns_twice__));
void _longjmp(jmp_buf, int) __TERN_NORETURN;
int sigprocmask(int, const sigset_t *__restrict, sigset_t *__restrict);
__TERN_END

/* A macro, not a function: setjmp must record the caller's own frame. The
   current mask is always saved, whatever the second argument says, since
   siglongjmp always installs word 6. */
#define sigsetjmp(env, savemask) \
    (sigprocmask(0, (const sigset_t *)0, (sigset_t *)&(env)[6]), setjmp(env))
#endif
