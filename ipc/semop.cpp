// semtimedop, semop: the operations on a semaphore set through the call
// that takes its time limit as two 64-bit words.
#include <sys/sem.h>
#include "syscalls/internal.h"

namespace rt {
namespace {
struct KernelTimespec {
    i64 seconds, nanoseconds;
};
}
}

extern "C" int semtimedop(int id, struct sembuf *ops, size_t n, const struct timespec *timeout)
{
    rt::KernelTimespec limit, *wide = nullptr;
    if (timeout != nullptr) {
        limit = {timeout->tv_sec, timeout->tv_nsec};
        wide = &limit;
    }
    return syscall_entry(rt::nr_semtimedop, id, ops, n, wide);
}

extern "C" int semop(int id, struct sembuf *ops, size_t n) { return semtimedop(id, ops, n, nullptr); }
