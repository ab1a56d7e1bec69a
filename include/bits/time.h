/* bits/time.h: the kernel's time records, shared by several headers. */
#ifndef _BITS_TIME_H
#define _BITS_TIME_H
#include <bits/abi.h>
struct timespec {
    time_t tv_sec;
    long tv_nsec;
};
struct timeval {
    time_t tv_sec;
    suseconds_t tv_usec;
};
#endif
