// The readers of the system's text tables (/etc/passwd, /etc/group, mount
// tables): one line reader, and the lookups and static results they share.
#ifndef TERN_TABLES_INTERNAL_H
#define TERN_TABLES_INTERNAL_H
#include <stdio.h>
#include "internal/base.h"

namespace rt {
// Lines of any length from a stream, into a line buffer that grows as a
// line needs.
struct LineReader {
    FILE *stream;               // null: closed
    char *line;
    size_t capacity;
};

// The next line, its newline replaced by a NUL, valid until the next call;
// a last line without a newline counts. Null at the end (errno untouched)
// or on a failure (errno set).
char *next_line(LineReader &reader);
// The reader's own file, opened afresh; false (errno set) when it cannot be.
bool open_table(LineReader &reader, const char *path);
void close_table(LineReader &reader);
// The one reader of every caller's stream: the stream's own buffer keeps
// its place, so the next line comes next whoever reads it.
extern LineReader stream_reader;

// Puts a line into a record whose strings go into buffer: 0 when done,
// -1 when the line is malformed, ERANGE when the buffer is too small.
using Fill = int (*)(const char *line, void *record, char *buffer, size_t size);

// Where a line goes: a record and a buffer, either the caller's or a table's
// own static one (own != null), which grows until the line fits.
struct Storage {
    char *data;
    size_t size;
};
struct Target {
    void *record;
    char *buffer;
    size_t size;
    Storage *own;
};
// fill applied to the line: 0, -1 (malformed), ERANGE or ENOMEM.
int fill_target(Fill fill, const char *line, Target &target);

// The next well-formed entry of the reader: 0, -1 at the end, or an error
// number (errno is not set).
int next_entry(LineReader &reader, Fill fill, Target &target);

// A lookup in /etc/passwd or /etc/group, whose names are the first field and
// numbers the third: by name when name is not null, else by number.
struct Key {
    const char *name;
    u32 id;
};
// 0 with *result the record or null (not found), or an error number.
int lookup(const char *path, Fill fill, const Key &key, Target &target, void **result);

// One table: its file, how a line fills its record, and the static record,
// storage and getpwent-style place that the functions without a caller's
// buffer use.
struct Table {
    const char *path;
    Fill fill;
    void *record;
    Storage storage;
    LineReader file;
};
// The front ends' shared bodies. The static forms return the table's record,
// or null: not found or at the end with errno untouched, a failure with
// errno set; the _r form returns an error number.
void *table_lookup(Table &table, const Key &key);
int table_lookup_r(Table &table, const Key &key, void *record, char *buffer, size_t size, void **result);
void *table_next(Table &table);                      // from the table's own file, opened on first use
void *table_next_in(Table &table, FILE *stream);     // from a caller's stream
int stream_entry(FILE *stream, Fill fill, Target &target);   // 0, -1 at the end, or an error number

// The group file's lines into struct group, for getgrouplist too.
int fill_group(const char *line, void *record, char *buffer, size_t size);

// The fields of text separated by sep, each ended by a NUL in place of its
// separator; the number of fields found, counting no further than max + 1.
int split(char *text, char sep, char **fields, int max);
// A decimal user or group number of up to 32 bits, any number of leading
// zeros, ended by stop or the NUL; false when malformed.
bool parse_id(const char *text, u32 &value, char stop = 0);
// The text and its NUL into the buffer; false when it does not fit.
bool copy_line(const char *line, char *buffer, size_t size);
}

#endif
