/* The _unlocked forms of the stream operations: with one thread a stream is
   never locked, so each is its plain function under a second name. */
getc_unlocked = fgetc;
fgetc_unlocked = fgetc;
putc_unlocked = fputc;
fputc_unlocked = fputc;
putchar_unlocked = putchar;
getchar_unlocked = getchar;
fileno_unlocked = fileno;
fgets_unlocked = fgets;
fputs_unlocked = fputs;
fread_unlocked = fread;
fwrite_unlocked = fwrite;
fflush_unlocked = fflush;
clearerr_unlocked = clearerr;
feof_unlocked = feof;
ferror_unlocked = ferror;
