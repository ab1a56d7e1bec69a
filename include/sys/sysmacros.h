/* sys/sysmacros.h: a device number's major and minor parts. The kernel
   keeps the minor's low 8 bits in bits 0-7 and the rest from bit 20, the
   major's low 12 bits in bits 8-19 and the rest from bit 32, so that the
   old 16-bit numbers keep their meaning. */
#ifndef _SYS_SYSMACROS_H
#define _SYS_SYSMACROS_H
#include <bits/abi.h>

#define major(dev) ((unsigned int)((((dev_t)(dev) >> 8) & 0xfff) | (((dev_t)(dev) >> 32) & ~0xfffU)))
#define minor(dev) ((unsigned int)(((dev_t)(dev) & 0xff) | (((dev_t)(dev) >> 12) & ~0xffU)))
#define makedev(maj, min) \
    ((((dev_t)(maj) & 0xfff) << 8) | (((dev_t)(maj) & ~(dev_t)0xfff) << 32) | \
     ((dev_t)(min) & 0xff) | (((dev_t)(min) & ~(dev_t)0xff) << 12))
#endif
