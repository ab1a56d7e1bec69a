/* hello_write: a whole run of a program that writes "hello world\n" with the
   kernel call itself. */
#include <unistd.h>

int main(void)
{
    return write(1, "hello world\n", 12) == 12 ? 0 : 1;
}
