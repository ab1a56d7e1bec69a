/* sys/vm86.h: virtual 8086 mode (kernel call 166, the extended form). */
#ifndef _SYS_VM86_H
#define _SYS_VM86_H
#include <bits/cdecl.h>
#define VM86_PLUS_INSTALL_CHECK 0
#define VM86_ENTER 1
#define VM86_ENTER_NO_BYPASS 2
#define VM86_REQUEST_IRQ 3
#define VM86_FREE_IRQ 4
#define VM86_GET_IRQ_BITS 5
#define VM86_GET_AND_RESET_IRQ 6
__TERN_BEGIN
int vm86(unsigned long, void *);
__TERN_END
#endif
