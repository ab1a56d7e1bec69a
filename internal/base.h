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
}

#endif
