/* dirent.h: directory streams over the kernel's 64-bit directory records. */
#ifndef _DIRENT_H
#define _DIRENT_H
#include <bits/abi.h>
#include <bits/cdecl.h>

/* The kernel's record, handed out as it delivered it: d_name starts at
   byte 19 and ends with a NUL somewhere before d_reclen bytes. */
#define __TERN_DIRENT_MEMBERS \
    ino_t d_ino; \
    off_t d_off; \
    unsigned short d_reclen; \
    unsigned char d_type; \
    char d_name[256];
struct dirent {
    __TERN_DIRENT_MEMBERS
};

#define DT_UNKNOWN 0
#define DT_FIFO 1
#define DT_CHR 2
#define DT_DIR 4
#define DT_BLK 6
#define DT_REG 8
#define DT_LNK 10
#define DT_SOCK 12
#define DT_WHT 14

typedef struct __tern_dir DIR;

__TERN_BEGIN
DIR *opendir(const char *);
struct dirent *readdir(DIR *);
int closedir(DIR *);
DIR *fdopendir(int);
int dirfd(DIR *);
void rewinddir(DIR *);
long telldir(DIR *);
void seekdir(DIR *, long);
int scandir(const char *, struct dirent ***, int (*)(const struct dirent *),
            int (*)(const struct dirent **, const struct dirent **));
int alphasort(const struct dirent **, const struct dirent **);
#ifdef __TERN_LARGEFILE64
/* the same record under the large-file name */
struct dirent64 {
    __TERN_DIRENT_MEMBERS
};
struct dirent64 *readdir64(DIR *);
#endif
__TERN_END
#endif
