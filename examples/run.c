/* run COMMAND...: runs the command through the shell with system() and says
   how it ended. Its own exit status is the command's. */
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <tern.h>

int main(int argc, char **argv)
{
    char command[4096] = "";
    int i, status;
    if (argc < 2) {
        fprintf(stderr, "usage: %s COMMAND [ARGUMENT...]\n", argv[0]);
        return 2;
    }
    for (i = 1; i < argc; i++) {
        if (strlcat(command, argv[i], sizeof command) >= sizeof command ||
            (i + 1 < argc && strlcat(command, " ", sizeof command) >= sizeof command)) {
            fprintf(stderr, "%s: command too long\n", argv[0]);
            return 2;
        }
    }
    status = system(command);
    if (status == -1) {
        perror("system");
        return 1;
    }
    if (WIFEXITED(status)) {
        printf("exit status %d\n", WEXITSTATUS(status));
        return WEXITSTATUS(status);
    }
    printf("killed by signal %d (%s)\n", WTERMSIG(status),
           signal_names[WTERMSIG(status)] ? signal_names[WTERMSIG(status)] : "unnamed");
    return 128 + WTERMSIG(status);
}
