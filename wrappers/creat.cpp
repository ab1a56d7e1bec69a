// creat: open for writing, created or cut to nothing (a large-file open,
// as every open here is).
#include <fcntl.h>

extern "C" int creat(const char *path, mode_t mode) { return open(path, O_WRONLY | O_CREAT | O_TRUNC, mode); }
