// ftok: a key from a file's identity: the project's low byte, then the low
// byte of the device and the low 16 bits of the inode, so that every
// program that names the same file and project meets at the same key.
#include <sys/ipc.h>
#include <sys/stat.h>
#include "ipc/internal.h"

extern "C" key_t ftok(const char *path, int id)
{
    struct stat st;
    if (stat(path, &st) < 0)
        return -1;
    rt::u32 key = (static_cast<rt::u32>(id) & 0xff) << 24 | (static_cast<rt::u32>(st.st_dev) & 0xff) << 16 |
                  (static_cast<rt::u32>(st.st_ino) & 0xffff);
    return static_cast<key_t>(key);
}
