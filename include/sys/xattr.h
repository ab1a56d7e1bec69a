/* sys/xattr.h: extended attributes, the named values a file system keeps
   beside a file's contents ("user.NAME", "trusted.NAME", ...). */
#ifndef _SYS_XATTR_H
#define _SYS_XATTR_H
#include <bits/abi.h>
#include <bits/cdecl.h>

/* setxattr's flags: fail with EEXIST or ENODATA when the name is, or is
   not yet, there; 0 does either */
#define XATTR_CREATE 0x1
#define XATTR_REPLACE 0x2

__TERN_BEGIN
/* Each exists in three forms: by path, by path without following a last
   symbolic link (l), and by descriptor (f). A size of 0 asks for the
   size the value or the list of names needs. */
int setxattr(const char *, const char *, const void *, size_t, int);
int lsetxattr(const char *, const char *, const void *, size_t, int);
int fsetxattr(int, const char *, const void *, size_t, int);
ssize_t getxattr(const char *, const char *, void *, size_t);
ssize_t lgetxattr(const char *, const char *, void *, size_t);
ssize_t fgetxattr(int, const char *, void *, size_t);
/* the names, each with its terminating null, one after another */
ssize_t listxattr(const char *, char *, size_t);
ssize_t llistxattr(const char *, char *, size_t);
ssize_t flistxattr(int, char *, size_t);
int removexattr(const char *, const char *);
int lremovexattr(const char *, const char *);
int fremovexattr(int, const char *);
__TERN_END
#endif
