/* env [-i] [-u NAME]... [NAME=VALUE]...: changes its own environment as
   told, then prints it, one variable a line. */
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

int main(int argc, char **argv)
{
    static char *empty[] = { 0 };
    char **e;
    int c;
    while ((c = getopt(argc, argv, "iu:")) != -1) {
        switch (c) {
        case 'i':
            environ = empty;
            break;
        case 'u':
            if (unsetenv(optarg) != 0) {
                perror(optarg);
                return 1;
            }
            break;
        default:
            fprintf(stderr, "usage: %s [-i] [-u NAME]... [NAME=VALUE]...\n", argv[0]);
            return 2;
        }
    }
    for (; optind < argc; optind++) {
        if (putenv(argv[optind]) != 0) {
            perror(argv[optind]);
            return 1;
        }
    }
    for (e = environ; *e; e++)
        printf("%s\n", *e);
    return 0;
}
