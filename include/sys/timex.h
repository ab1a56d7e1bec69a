/* sys/timex.h: reading and steering the kernel's clock discipline. */
#ifndef _SYS_TIMEX_H
#define _SYS_TIMEX_H
#include <bits/cdecl.h>
#include <bits/time.h>

/* The kernel's record, 128 bytes. Only the fields named in modes are set;
   every field is read back. */
struct timex {
    unsigned int modes;         /* ADJ_*: what to set */
    long offset;                /* the offset to correct, in microseconds (nanoseconds with STA_NANO) */
    long freq;                  /* the frequency offset, in ppm with 16 fraction bits */
    long maxerror;              /* microseconds */
    long esterror;              /* microseconds */
    int status;                 /* STA_* */
    long constant;              /* the time constant of the loop */
    long precision;             /* microseconds, read only */
    long tolerance;             /* the most frequency error, read only */
    struct timeval time;        /* the current time, read only (but for ADJ_SETOFFSET) */
    long tick;                  /* microseconds between clock ticks */
    long ppsfreq;               /* the pulse-per-second signal's, read only */
    long jitter;
    int shift;
    long stabil;
    long jitcnt;
    long calcnt;
    long errcnt;
    long stbcnt;
    int tai;                    /* the offset of atomic time, in seconds */
    int __reserved[11];
};

/* modes */
#define ADJ_OFFSET 0x0001
#define ADJ_FREQUENCY 0x0002
#define ADJ_MAXERROR 0x0004
#define ADJ_ESTERROR 0x0008
#define ADJ_STATUS 0x0010
#define ADJ_TIMECONST 0x0020
#define ADJ_TAI 0x0080
#define ADJ_SETOFFSET 0x0100
#define ADJ_MICRO 0x1000
#define ADJ_NANO 0x2000
#define ADJ_TICK 0x4000
#define ADJ_OFFSET_SINGLESHOT 0x8001    /* a one-time slew, as adjtime makes */
#define ADJ_OFFSET_SS_READ 0xa001       /* what is left of it */
#define MOD_OFFSET ADJ_OFFSET
#define MOD_FREQUENCY ADJ_FREQUENCY
#define MOD_MAXERROR ADJ_MAXERROR
#define MOD_ESTERROR ADJ_ESTERROR
#define MOD_STATUS ADJ_STATUS
#define MOD_TIMECONST ADJ_TIMECONST
#define MOD_TAI ADJ_TAI
#define MOD_MICRO ADJ_MICRO
#define MOD_NANO ADJ_NANO

/* status */
#define STA_PLL 0x0001
#define STA_PPSFREQ 0x0002
#define STA_PPSTIME 0x0004
#define STA_FLL 0x0008
#define STA_INS 0x0010          /* insert a leap second at the end of the day */
#define STA_DEL 0x0020          /* delete one */
#define STA_UNSYNC 0x0040       /* the clock is not synchronised */
#define STA_FREQHOLD 0x0080
#define STA_PPSSIGNAL 0x0100
#define STA_PPSJITTER 0x0200
#define STA_PPSWANDER 0x0400
#define STA_PPSERROR 0x0800
#define STA_CLOCKERR 0x1000
#define STA_NANO 0x2000
#define STA_MODE 0x4000
#define STA_CLK 0x8000
#define STA_RONLY (STA_PPSSIGNAL | STA_PPSJITTER | STA_PPSWANDER | STA_PPSERROR | STA_CLOCKERR | STA_NANO | STA_MODE | STA_CLK)

/* the clock's state: adjtimex's result */
#define TIME_OK 0
#define TIME_INS 1
#define TIME_DEL 2
#define TIME_OOP 3
#define TIME_WAIT 4
#define TIME_ERROR 5
#define TIME_BAD TIME_ERROR

__TERN_BEGIN
int adjtimex(struct timex *);
__TERN_END
#endif
