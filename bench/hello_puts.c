/* hello_puts: a whole run of a program that writes "hello world\n" through
   the standard output stream. */
#include <stdio.h>

int main(void)
{
    return puts("hello world") < 0;
}
