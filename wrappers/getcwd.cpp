// getcwd: the kernel's call answers with the path's length; the caller's
// buffer is the result. Nothing is allocated, so a null buffer fails.
#include <unistd.h>
#include <tern.h>

extern "C" char *getcwd(char *buf, size_t size)
{
    return raw_getcwd(buf, size) >= 0 ? buf : nullptr;
}
