/* sys/klog.h: reading and controlling the kernel's message buffer. */
#ifndef _SYS_KLOG_H
#define _SYS_KLOG_H
#include <bits/cdecl.h>
__TERN_BEGIN
int klogctl(int, char *, int);
__TERN_END
#endif
