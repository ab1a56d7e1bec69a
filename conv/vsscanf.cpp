// vsscanf: the one scanner. A state machine over the format that reads its
// integers with the conversion core; no allocation, no state between calls.
#include <stdarg.h>
#include <stdio.h>
#include "conv/internal.h"
#include "ctype/internal.h"

namespace rt {
namespace {
enum class State { normal, flags, width, modifiers, set_start, set, set_range };
enum class Stop { none, input_ended, mismatch };

inline const u8 *skip_space(const u8 *p)
{
    while ((char_class(*p) & class_space) != 0)    // the terminator has no class bit
        p++;
    return p;
}

inline void bitmap_set(u32 *set, u32 c) { set[c >> 5] |= 1u << (c & 31); }
inline bool bitmap_has(const u32 *set, u32 c) { return (set[c >> 5] >> (c & 31)) & 1; }

// Stores an integer through p by size rank: char, short, int, long, 64 bits.
void store(void *p, int rank, u64 v)
{
    switch (rank) {
    case -2: *static_cast<u8 *>(p) = static_cast<u8>(v); break;
    case -1: *static_cast<u16 *>(p) = static_cast<u16>(v); break;
    case 2: *static_cast<u64 *>(p) = v; break;
    default: *static_cast<u32 *>(p) = static_cast<u32>(v); break;
    }
}
}
}

extern "C" int vsscanf(const char *input, const char *format, va_list ap)
{
    using namespace rt;
    const u8 *in = reinterpret_cast<const u8 *>(input);
    const u8 *f = reinterpret_cast<const u8 *>(format);
    State state = State::normal;
    Stop stop = Stop::none;
    bool suppress = false, width_given = false;
    u32 width = unbounded;
    int rank = 0;
    int count = 0;
    u8 *dst = nullptr;
    u32 set[8];
    bool negated = false;
    u32 range_start = 0;

    for (u32 c; (c = *f) != 0; f++) {
        switch (state) {
        case State::normal:
            if (c == '%') {
                suppress = width_given = false;
                width = unbounded;
                rank = 0;
                state = State::flags;
            } else if ((char_class(static_cast<u8>(c)) & class_space) != 0) {
                in = skip_space(in);
            } else if (*in == c) {       // the end of the input never matches
                in++;
            } else {
                stop = Stop::mismatch;
                goto done;
            }
            continue;

        case State::flags:
            if (c == '*') {
                suppress = true;
                continue;
            }
            if (c - '0' < 10) {
                width = c - '0';
                width_given = true;
                state = State::width;
                continue;
            }
            state = State::modifiers;
            break;

        case State::width:
            if (c - '0' < 10) {
                width = width * 10 + (c - '0');
                continue;
            }
            state = State::modifiers;
            break;

        case State::modifiers:
            break;

        case State::set_start:
            if (c == '^' && !negated) {
                negated = true;
                continue;
            }
            bitmap_set(set, c);
            state = State::set;
            continue;

        case State::set:
            if (c == ']')
                goto match_set;
            if (c == '-') {
                range_start = f[-1];
                state = State::set_range;
            } else {
                bitmap_set(set, c);
            }
            continue;

        case State::set_range:
            if (c == ']') {
                bitmap_set(set, '-');    // a '-' just before the ']' is a member
                goto match_set;
            }
            for (u32 b = range_start; b <= c; b++)
                bitmap_set(set, b);
            state = State::set;
            continue;
        }

        // The modifiers state: size modifiers, then the conversion.
        {
            switch (c) {
            case 'h': rank--; continue;
            case 'l': rank++; continue;
            case 'j': case 'L': case 'q': rank = 2; continue;
            case 'z': case 't': rank = 1; continue;
            }
            rank = rank < -2 ? -2 : rank > 2 ? 2 : rank;
            u32 base;
            switch (c) {
            case 'd': case 'u': base = 10; break;
            case 'i': base = 0; break;
            case 'o': base = 8; break;
            case 'x': case 'X': base = 16; break;
            case 'p': case 'P':
                base = 0;
                rank = 0;               // a pointer is 32 bits whatever the modifiers
                break;
            case 'n':
                if (!suppress)
                    store(va_arg(ap, void *), rank, static_cast<i64>(in - reinterpret_cast<const u8 *>(input)));
                state = State::normal;
                continue;
            case 'c': {
                u32 n = width_given ? width : 1;
                if (!suppress)
                    dst = va_arg(ap, u8 *);
                for (; n != 0; n--, in++) {
                    if (*in == 0) {
                        stop = Stop::input_ended;
                        goto done;
                    }
                    if (!suppress)
                        *dst++ = *in;
                }
                count++;
                state = State::normal;
                continue;
            }
            case 's': {
                if (!suppress)
                    dst = va_arg(ap, u8 *);
                in = skip_space(in);
                const u8 *from = in;
                for (u32 n = width_given ? width : unbounded; n != 0 && (char_class(*in) & class_space) == 0 && *in != 0;
                     n--, in++) {
                    if (!suppress)
                        *dst++ = *in;
                }
                if (in == from) {
                    stop = Stop::input_ended;
                    goto done;
                }
                if (!suppress)
                    *dst = 0;
                count++;
                state = State::normal;
                continue;
            }
            case '[':
                if (!suppress)
                    dst = va_arg(ap, u8 *);
                for (u32 &w : set)
                    w = 0;
                negated = false;
                state = State::set_start;
                continue;
            case '%':
                if (*in != '%') {
                    stop = Stop::mismatch;
                    goto done;
                }
                in++;
                state = State::normal;
                continue;
            default:
                stop = Stop::mismatch;
                goto done;
            }

            // An integer: the width bounds sign, prefix and digits together.
            in = skip_space(in);
            if (*in == 0) {
                stop = Stop::input_ended;
                goto done;
            }
            char *end;
            u64 v = strtoumax_n(reinterpret_cast<const char *>(in), &end, static_cast<int>(base), width);
            if (reinterpret_cast<const u8 *>(end) == in) {
                stop = Stop::mismatch;
                goto done;
            }
            in = reinterpret_cast<const u8 *>(end);
            count++;
            if (!suppress)
                store(va_arg(ap, void *), rank, v);
            state = State::normal;
            continue;
        }

    match_set: {
        const u8 *from = in;
        for (u32 n = width_given ? width : unbounded; n != 0 && *in != 0 && bitmap_has(set, *in) != negated;
             n--, in++) {
            if (!suppress)
                *dst++ = *in;
        }
        if (in == from) {
            stop = *in == 0 ? Stop::input_ended : Stop::mismatch;
            goto done;
        }
        if (!suppress)
            *dst = 0;
        count++;
        state = State::normal;
    }
    }
done:
    return stop == Stop::input_ended && count == 0 ? -1 : count;
}
