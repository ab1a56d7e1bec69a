/* getc and putc are fgetc and fputc: with no macro in the header that
   reads the stream's window, the same code serves under both names. */
getc = fgetc;
putc = fputc;
