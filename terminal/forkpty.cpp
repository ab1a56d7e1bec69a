// forkpty: a child process whose terminal is the slave of a new pair.
#include <pty.h>
#include <errno.h>
#include <unistd.h>

// The child that cannot take the terminal ends at once: it would otherwise
// run on with its parent's terminal as if it had its own.
extern "C" pid_t forkpty(int *master_fd, char *name, const struct termios *settings, const struct winsize *size)
{
    int master, slave;
    if (openpty(&master, &slave, name, settings, size) != 0)
        return -1;
    pid_t pid = fork();
    if (pid == 0) {
        close(master);
        if (login_tty(slave) != 0)
            _exit(1);
        return 0;
    }
    close(slave);
    if (pid < 0) {
        int saved = errno;
        close(master);
        errno = saved;
        return -1;
    }
    *master_fd = master;
    return pid;
}
