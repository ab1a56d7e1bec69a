/* logline: writes the text given on its command line to the kernel log as
   one line at notice level, with a copy on standard error, and says what it
   did. Usage: logline TEXT */
#include <stdio.h>
#include <string.h>
#include <syslog.h>

int main(int argc, char **argv)
{
    const char *name = strrchr(argv[0], '/') ? strrchr(argv[0], '/') + 1 : argv[0];

    if (argc != 2) {
        fprintf(stderr, "usage: %s TEXT\n", name);
        return 2;
    }
    openlog(name, LOG_PID | LOG_PERROR, LOG_USER);
    syslog(LOG_NOTICE, "%s", argv[1]);
    closelog();
    printf("%s: logged %u bytes at priority %d (notice)\n", name, (unsigned)strlen(argv[1]), LOG_NOTICE);
    return 0;
}
