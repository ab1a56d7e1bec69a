// futimens: utimensat with no path changes the file open on the descriptor.
#include <sys/stat.h>

extern "C" int futimens(int fd, const struct timespec times[2]) { return utimensat(fd, nullptr, times, 0); }
