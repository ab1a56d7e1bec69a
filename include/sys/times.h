/* sys/times.h: process times. */
#ifndef _SYS_TIMES_H
#define _SYS_TIMES_H
#include <bits/abi.h>
#include <bits/cdecl.h>
/* The times are in clock ticks. The two c fields include only children that have been waited for. */
struct tms {
    clock_t tms_utime;
    clock_t tms_stime;
    clock_t tms_cutime;
    clock_t tms_cstime;
};
__TERN_BEGIN
clock_t times(struct tms *);
__TERN_END
#endif
