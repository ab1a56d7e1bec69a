// atoi ... strtoumax: text-to-integer front ends. The signed and unsigned
// forms of a width are the same bits; each keeps the low part of the 64-bit
// result.
#include <inttypes.h>
#include <stdlib.h>
#include "conv/internal.h"

namespace rt {
namespace {
// Selects the conversion core by the width of T and narrows its unsigned result to T, so signed
// results come from the same bits.
template <typename T> inline T to_int(const char *text, char **end, int base)
{
    // Four-byte types use the unbounded 32-bit core, whose wrapping arithmetic gives the same low
    // 32 bits as the 64-bit core.
    if constexpr (sizeof(T) == 4)
        return static_cast<T>(strtou32(text, end, base));
    else
        return static_cast<T>(strtoumax_n(text, end, base, unbounded));
}
}
}

// No stop position and no range check: "4294967297" wraps modulo 2^32 to 1, and "-1" yields -1.
extern "C" int atoi(const char *s) { return rt::to_int<int>(s, nullptr, 10); }
extern "C" long atol(const char *s) { return rt::to_int<long>(s, nullptr, 10); }
extern "C" long long atoll(const char *s) { return rt::to_int<long long>(s, nullptr, 10); }
extern "C" long strtol(const char *s, char **end, int base) { return rt::to_int<long>(s, end, base); }
extern "C" unsigned long strtoul(const char *s, char **end, int base) { return rt::to_int<unsigned long>(s, end, base); }
extern "C" long long strtoll(const char *s, char **end, int base) { return rt::to_int<long long>(s, end, base); }
extern "C" unsigned long long strtoull(const char *s, char **end, int base)
{
    return rt::to_int<unsigned long long>(s, end, base);
}
// The signed 64-bit core directly, with the same bits that strtoumax returns.
extern "C" intmax_t strtoimax(const char *s, char **end, int base) { return rt::strtoimax_n(s, end, base, rt::unbounded); }
extern "C" uintmax_t strtoumax(const char *s, char **end, int base) { return rt::to_int<uintmax_t>(s, end, base); }
