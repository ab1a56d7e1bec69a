/* Character classes: the table against its range description and its
   invariants, and the header's operations on EOF and every byte. */
#include <ctype.h>
#include <stdio.h>
#include <tern.h>
#include "check.h"

/* The table, range by range: every byte from first to last has the entry. */
static const struct { int first, last, entry; } ranges[] = {
    { 0x00, 0x07, 0x80 }, { 0x08, 0x0d, 0x90 }, { 0x0e, 0x1f, 0x80 }, { 0x20, 0x20, 0x30 },
    { 0x21, 0x2f, 0x60 }, { 0x30, 0x39, 0x2c }, { 0x3a, 0x40, 0x60 }, { 0x41, 0x46, 0x29 },
    { 0x47, 0x5a, 0x21 }, { 0x5b, 0x60, 0x60 }, { 0x61, 0x66, 0x2a }, { 0x67, 0x7a, 0x22 },
    { 0x7b, 0x7e, 0x60 }, { 0x7f, 0x9f, 0x80 }, { 0xa0, 0xa0, 0x30 }, { 0xa1, 0xbf, 0x60 },
    { 0xc0, 0xd6, 0x21 }, { 0xd7, 0xd7, 0x60 }, { 0xd8, 0xde, 0x21 }, { 0xdf, 0xf6, 0x22 },
    { 0xf7, 0xf7, 0x60 }, { 0xf8, 0xff, 0x22 },
};

/* Finds the row of the file's own range table that holds c and returns its entry. The rows cover
   0x00 to 0xff without a gap, so 0 comes back only for a value outside a byte. */
static int want_entry(int c)
{
    unsigned int i;
    for (i = 0; i < sizeof ranges / sizeof ranges[0]; i++)
        if (c >= ranges[i].first && c <= ranges[i].last)
            return ranges[i].entry;
    return 0;
}

/* Compares the library's table with the range description, entry by entry; the table keeps slot 0
   for EOF, so byte c sits at index c + 1. */
static void table(void)
{
    int c, bad = 0;
    CHECK_INT("EOF entry", char_class_table[0], 0);
    for (c = 0; c < 256; c++)
        if (char_class_table[c + 1] != want_entry(c)) {
            /* c is never -1, so this check always fails; it is there to print the byte whose entry
               differs. Each bad byte thus counts as a failure here and again in the total below. */
            CHECK_INT("entry of byte", c, -1);
            bad++;
        }
    CHECK_INT("every byte as its range says", bad, 0);
}

/* Counts the bytes whose entry has any of the given bits set. */
static int count(int bits)
{
    int c, n = 0;
    for (c = 0; c < 256; c++)
        n += (char_class_table[c + 1] & bits) != 0;
    return n;
}

static void invariants(void)
{
    int c, both = 0, kinds = 0, hex = 0, space = 0, partner = 0;
    /* Each total follows from the ranges: control is 0x00-0x1f (32) plus 0x7f-0x9f (33), 65 in
       all, and printable is the other 191 bytes. */
    CHECK_INT("control bytes", count(0x80), 65);
    CHECK_INT("printable bytes", count(0x20), 191);
    CHECK_INT("white space", count(0x10), 8);
    CHECK_INT("upper case", count(0x01), 56);
    CHECK_INT("lower case", count(0x02), 58);
    CHECK_INT("digits", count(0x04), 10);
    CHECK_INT("punctuation", count(0x40), 65);
    CHECK_INT("hexadecimal digits", count(0x08), 22);
    for (c = 0; c < 256; c++) {
        int e = char_class_table[c + 1];
        /* Counts bytes where the control and printable bits are both set or both clear. */
        both += !(e & 0x80) == !(e & 0x20);
        if (e & 0x20)
            kinds += !!(e & 0x10) + !!(e & 0x01) + !!(e & 0x02) + !!(e & 0x04) + !!(e & 0x40) != 1;
        hex += !(e & 0x08) != !((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'));
        space += !(e & 0x10) != !((c >= 0x08 && c <= 0x0d) || c == 0x20 || c == 0xa0);
        /* The 0xff bound stops the read before it passes the table's end; 0xde, for example, must
           have a lower-case 0xfe. */
        if (e & 0x01)
            partner += c + 0x20 > 0xff || !(char_class_table[c + 0x20 + 1] & 0x02);
        /* 0xdf and 0xff are skipped because 0xbf is punctuation and 0xdf is lower case; 0xe9, for
           example, must have an upper-case 0xc9. */
        if ((e & 0x02) && c != 0xdf && c != 0xff)
            partner += !(char_class_table[c - 0x20 + 1] & 0x01);
    }
    CHECK_INT("control or printable, never both or neither", both, 0);
    CHECK_INT("a printable byte is one kind", kinds, 0);
    CHECK_INT("hex bit exactly on 0-9, A-F, a-f", hex, 0);
    CHECK_INT("white space exactly 0x08-0x0d, 0x20, 0xa0", space, 0);
    CHECK_INT("case partners 0x20 apart", partner, 0);
    CHECK("0xdf has no upper partner", !(char_class_table[0xdf - 0x20 + 1] & 0x01));
    /* 0xdf's low two bits are 0x02, lower only, so it cannot be an upper partner for 0xff. */
    CHECK("0xff has none either: 0xdf is lower case", (char_class_table[0xdf + 1] & 0x03) == 0x02);
}

/* One row per byte: the tests that hold for it, then toupper and tolower. */
enum { ALPHA = 1, UPPER = 2, LOWER = 4, DIGIT = 8, XDIGIT = 16, ALNUM = 32, SPACE = 64,
       BLANK = 128, PRINT = 256, GRAPH = 512, PUNCT = 1024, CNTRL = 2048 };
#define LETTER (ALPHA | ALNUM | PRINT | GRAPH)
static const struct { int c, tests, up, low; } ops[] = {
    { EOF,  0,                             EOF,  EOF },
    { 0x00, CNTRL,                         0x00, 0x00 },
    { 0x08, SPACE | CNTRL,                 0x08, 0x08 },   /* backspace is white space */
    { '\t', SPACE | BLANK | CNTRL,         '\t', '\t' },
    { '\r', SPACE | CNTRL,                 '\r', '\r' },
    { ' ',  SPACE | BLANK | PRINT,         ' ',  ' ' },
    { '7',  DIGIT | XDIGIT | ALNUM | PRINT | GRAPH, '7', '7' },
    { 'A',  LETTER | UPPER | XDIGIT,       'A',  'a' },
    { 'f',  LETTER | LOWER | XDIGIT,       'F',  'f' },
    { 'g',  LETTER | LOWER,                'G',  'g' },
    { 'Z',  LETTER | UPPER,                'Z',  'z' },
    { '[',  PUNCT | PRINT | GRAPH,         '[',  '[' },
    { '{',  PUNCT | PRINT | GRAPH,         '{',  '{' },
    { 0x7f, CNTRL,                         0x7f, 0x7f },
    { 0x85, CNTRL,                         0x85, 0x85 },
    { 0xa0, SPACE | PRINT,                 0xa0, 0xa0 },   /* no-break space */
    { 0xbf, PUNCT | PRINT | GRAPH,         0xbf, 0xbf },
    { 0xc0, LETTER | UPPER,                0xc0, 0xe0 },
    { 0xc9, LETTER | UPPER,                0xc9, 0xe9 },
    { 0xd7, PUNCT | PRINT | GRAPH,         0xd7, 0xd7 },   /* multiplication sign */
    { 0xde, LETTER | UPPER,                0xde, 0xfe },
    { 0xdf, LETTER | LOWER,                0xdf, 0xdf },   /* no upper-case partner */
    { 0xe9, LETTER | LOWER,                0xc9, 0xe9 },
    { 0xf7, PUNCT | PRINT | GRAPH,         0xf7, 0xf7 },   /* division sign */
    { 0xfe, LETTER | LOWER,                0xde, 0xfe },
    { 0xff, LETTER | LOWER,                0xff, 0xff },   /* nor has 0xff */
};

/* Turns the twelve ctype predicates into one mask, so a row's whole set of tests is checked at
   once. */
static int tests_of(int c)
{
    return (isalpha(c) ? ALPHA : 0) | (isupper(c) ? UPPER : 0) | (islower(c) ? LOWER : 0) |
           (isdigit(c) ? DIGIT : 0) | (isxdigit(c) ? XDIGIT : 0) | (isalnum(c) ? ALNUM : 0) |
           (isspace(c) ? SPACE : 0) | (isblank(c) ? BLANK : 0) | (isprint(c) ? PRINT : 0) |
           (isgraph(c) ? GRAPH : 0) | (ispunct(c) ? PUNCT : 0) | (iscntrl(c) ? CNTRL : 0);
}

/* The tests over every byte, from this file's own range table. */
static int every_byte(void)
{
    /* Builds the expected mask from this file's ranges, not from the library's table. Blank is
       only space and tab; graph is printable without white space, so 0x20 and 0xa0 are printable
       but not graph. */
    int c, bad = 0;
    for (c = 0; c < 256; c++) {
        int e = want_entry(c), want = 0;
        want |= (e & 0x03 ? ALPHA : 0) | (e & 0x01 ? UPPER : 0) | (e & 0x02 ? LOWER : 0);
        want |= (e & 0x04 ? DIGIT : 0) | (e & 0x08 ? XDIGIT : 0) | (e & 0x07 ? ALNUM : 0);
        want |= (e & 0x10 ? SPACE : 0) | (c == ' ' || c == '\t' ? BLANK : 0) | (e & 0x20 ? PRINT : 0);
        want |= ((e & 0x30) == 0x20 ? GRAPH : 0) | (e & 0x40 ? PUNCT : 0) | (e & 0x80 ? CNTRL : 0);
        bad += tests_of(c) != want;
    }
    return bad;
}

static void operations(void)
{
    unsigned int i;
    for (i = 0; i < sizeof ops / sizeof ops[0]; i++) {
        int c = ops[i].c;
        /* Bitwise | rather than || makes all three checks run, so every mismatch for the byte is
           reported. */
        if (!CHECK_INT("tests that hold", tests_of(c), ops[i].tests) |
            !CHECK_INT("toupper", toupper(c), ops[i].up) | !CHECK_INT("tolower", tolower(c), ops[i].low))
            CHECK_INT("... for the byte", c, -2);   /* names the byte of the failures above */
    }
    CHECK_INT("every byte: the tests follow the class bits", every_byte(), 0);
    /* Where char is signed, "\xe9"[0] is negative; the cast passes 233, which is inside the range
       the predicates accept. */
    CHECK("a plain char converted first", isalpha((unsigned char)"\xe9"[0]) && islower((unsigned char)"\xe9"[0]));
    CHECK("isascii", isascii(0x7f) && !isascii(0x80) && !isascii(EOF));
    /* toascii keeps the low seven bits: 0xe9 & 0x7f = 0x69. */
    CHECK_INT("toascii", toascii(0xe9), 0x69);
}

/* Case mapping over every byte: between partners only. */
static void case_mapping(void)
{
    int c, up = 0, low = 0, round = 0;
    for (c = 0; c < 256; c++) {
        /* The letter ranges are written out here rather than read from the table. 0xd7 and 0xf7
           are signs, not letters. 0xdf and 0xff fall outside both ranges, so each must map to
           itself. */
        int is_up = (c >= 'A' && c <= 'Z') || (c >= 0xc0 && c <= 0xde && c != 0xd7);
        int is_low = (c >= 'a' && c <= 'z') || (c >= 0xe0 && c <= 0xfe && c != 0xf7);
        up += toupper(c) != (is_low ? c - 0x20 : c);
        low += tolower(c) != (is_up ? c + 0x20 : c);
        /* Round trips must hold both ways, e.g. tolower(0xc9) = 0xe9 and toupper(0xe9) = 0xc9. */
        round += (is_up && toupper(tolower(c)) != c) || (is_low && tolower(toupper(c)) != c);
    }
    CHECK_INT("toupper over every byte", up, 0);
    CHECK_INT("tolower over every byte", low, 0);
    CHECK_INT("partners map back", round, 0);
}

int main(void)
{
    /* The groups are independent and only add to the shared pass and fail counts; check_done then
       returns 1 if any check failed. */
    table();
    invariants();
    operations();
    case_mapping();
    return check_done("ctype");
}
