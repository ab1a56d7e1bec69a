/* hello_printf: a whole run of a program that writes "hello world\n" with
   printf, which hands it to the kernel in one write. */
#include <stdio.h>

int main(void)
{
    return printf("hello world\n") != 12;
}
