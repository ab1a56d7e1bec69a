/* args: prints its arguments, the size of its environment and the page size
   using nothing but the library's kernel calls, and exits with the number of
   arguments it was given. */
#include <tern.h>
#include <unistd.h>

static unsigned int length(const char *s)
{
    unsigned int n = 0;
    while (s[n])
        n++;
    return n;
}

static void put(const char *s) { write(1, s, length(s)); }

static void put_number(unsigned long v)
{
    char digits[12];
    int i = sizeof digits - 1;
    digits[i] = 0;
    do {
        digits[--i] = (char)('0' + v % 10);
        v /= 10;
    } while (v);
    put(digits + i);
}

int main(int argc, char **argv, char **envp)
{
    int i;
    unsigned long count = 0;
    for (i = 0; i < argc; i++) {
        put("argv[");
        put_number(i);
        put("] = ");
        put(argv[i]);
        put("\n");
    }
    while (envp[count])
        count++;
    put("environment: ");
    put_number(count);
    put(" variables\npage size: ");
    put_number(page_size);
    put(" bytes (shift ");
    put_number(page_shift);
    put(")\n");
    return argc - 1;
}
