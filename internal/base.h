// Included by every area's internal.h: the target this library is built for,
// the internal namespace and the word type of word-at-a-time copies.
#ifndef TERN_INTERNAL_BASE_H
#define TERN_INTERNAL_BASE_H

static_assert(sizeof(void *) == 4 && sizeof(long) == 4 && sizeof(long long) == 8,
              "this library targets 32-bit x86 only");
static_assert(sizeof(int) == 4 && sizeof(short) == 2);

namespace rt {
// May alias any object: word copies read bytes of whatever type the caller has.
using Word [[gnu::may_alias]] = unsigned int;
using u8 = unsigned char;
using u16 = unsigned short;
using u32 = unsigned int;
using u64 = unsigned long long;
using i64 = long long;

// v / divisor into v, returning v % divisor, for a 32-bit divisor: two of
// the processor's 64-by-32-bit divisions (the high word first, its
// remainder then heads the low word's), where the compiler would call
// libgcc's general 64-bit routines.
inline u32 divide(u64 &v, u32 divisor)
{
    u32 high = static_cast<u32>(v >> 32), low = static_cast<u32>(v), rest = high % divisor;
    high /= divisor;
    asm("divl %[d]" : "+a"(low), "+d"(rest) : [d] "rm"(divisor));
    v = static_cast<u64>(high) << 32 | low;
    return rest;
}
}

#endif
