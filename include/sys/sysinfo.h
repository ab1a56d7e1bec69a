/* sys/sysinfo.h: overall system statistics. */
#ifndef _SYS_SYSINFO_H
#define _SYS_SYSINFO_H
#include <bits/cdecl.h>
struct sysinfo {
    long uptime;
    /* The three load averages are fixed point, scaled by 65536. */
    unsigned long loads[3];
    /* The memory counts are in units of mem_unit bytes: totalram 1000 with mem_unit 4096 means
       4096000 bytes. */
    unsigned long totalram;
    unsigned long freeram;
    unsigned long sharedram;
    unsigned long bufferram;
    unsigned long totalswap;
    unsigned long freeswap;
    unsigned short procs;
    unsigned short pad;
    unsigned long totalhigh;
    unsigned long freehigh;
    unsigned int mem_unit;
    char _f[8];
};
__TERN_BEGIN
int sysinfo(struct sysinfo *);
__TERN_END
#endif
