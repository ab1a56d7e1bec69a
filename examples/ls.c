/* ls [-a] [-i] [-r] [DIRECTORY]: the names in a directory, sorted. -a shows
   names starting with '.', -i the inode numbers, -r reverses the order. */
#include <dirent.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

/* Lists a directory ("." when no operand follows the options). It reads each name into a growing
   array of strdup'd names with their inode numbers, skipping names that begin with '.' unless -a
   is given. It then sorts them with qsort and prints one per line, with the inode first under -i.
   The comparator reads -r, so getopt must finish before qsort runs. */
struct entry {
    char *name;
    unsigned long long inode;
};

/* File-level because qsort gives by_name no context argument; by_name negates strcmp's result to
   reverse the order. */
static int reverse;

static int by_name(const void *a, const void *b)
{
    int order = strcmp(((const struct entry *)a)->name, ((const struct entry *)b)->name);
    return reverse ? -order : order;
}

int main(int argc, char **argv)
{
    int all = 0, inodes = 0, c;
    const char *path;
    struct entry *list = 0;
    size_t count = 0, capacity = 0, i;
    struct dirent *d;
    DIR *dir;

    while ((c = getopt(argc, argv, "air")) != -1) {
        switch (c) {
        case 'a': all = 1; break;
        case 'i': inodes = 1; break;
        case 'r': reverse = 1; break;
        default:
            fprintf(stderr, "usage: %s [-a] [-i] [-r] [DIRECTORY]\n", argv[0]);
            return 2;
        }
    }
    path = optind < argc ? argv[optind] : ".";
    dir = opendir(path);
    if (!dir) {
        perror(path);
        return 1;
    }
    while ((d = readdir(dir)) != 0) {
        if (d->d_name[0] == '.' && !all)
            continue;
        if (count == capacity) {
            struct entry *grown;
            /* Capacity goes 0, 64, 128, 256, so realloc runs only when the array is full. */
            capacity = capacity ? 2 * capacity : 64;
            grown = realloc(list, capacity * sizeof *list);
            if (!grown) {
                perror("ls");
                return 1;
            }
            list = grown;
        }
        /* Copied because readdir may reuse d_name's storage on its next call. */
        list[count].name = strdup(d->d_name);
        list[count].inode = d->d_ino;
        if (!list[count].name) {
            perror("ls");
            return 1;
        }
        count++;
    }
    closedir(dir);
    qsort(list, count, sizeof *list, by_name);
    for (i = 0; i < count; i++) {
        if (inodes)
            printf("%8llu ", list[i].inode);
        printf("%s\n", list[i].name);
    }
    return 0;
}
