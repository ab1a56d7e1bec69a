/* sys/io.h: access to I/O ports. */
#ifndef _SYS_IO_H
#define _SYS_IO_H
#include <bits/cdecl.h>
__TERN_BEGIN
int ioperm(unsigned long, unsigned long, int);
int iopl(int);
__TERN_END
#endif
