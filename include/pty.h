/* pty.h: a new pseudo-terminal pair, and a child process on its slave. */
#ifndef _PTY_H
#define _PTY_H
#include <bits/cdecl.h>
#include <sys/ioctl.h>
#include <termios.h>

__TERN_BEGIN
/* The master and the slave, both open; the slave's name is copied to the
   third argument when it is not null (20 bytes are enough); the settings
   and the window size are applied to the slave when given. */
int openpty(int *, int *, char *, const struct termios *, const struct winsize *);
/* openpty, then fork: the child runs on the slave as its controlling
   terminal and standard input, output and error; the parent gets the
   master. */
pid_t forkpty(int *, char *, const struct termios *, const struct winsize *);
/* makes the descriptor the controlling terminal of a new session and the
   standard descriptors, and closes it */
int login_tty(int);
__TERN_END
#endif
