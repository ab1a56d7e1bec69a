/* The large-file names: off_t, ino_t, blkcnt_t, rlim_t and the file-system
   counts are 64 bits already, every open is a large-file open, and the
   records are the kernel's 64-bit ones, so each *64 call is its plain one. */
open64 = open;
openat64 = openat;
creat64 = creat;
lseek64 = lseek;
pread64 = pread;
pwrite64 = pwrite;
ftruncate64 = ftruncate;
truncate64 = truncate;
stat64 = stat;
fstat64 = fstat;
lstat64 = lstat;
fstatat64 = fstatat;
mmap64 = mmap;
statfs64 = statfs;
fstatfs64 = fstatfs;
statvfs64 = statvfs;
fstatvfs64 = fstatvfs;
getrlimit64 = getrlimit;
setrlimit64 = setrlimit;
prlimit64 = prlimit;
posix_fallocate64 = posix_fallocate;
fallocate64 = fallocate;
readdir64 = readdir;
fopen64 = fopen;
fseeko64 = fseeko;
ftello64 = ftello;
mkstemp64 = mkstemp;
mkostemp64 = mkostemp;
