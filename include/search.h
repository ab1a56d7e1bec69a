/* search.h: hash tables, balanced binary search trees, linear search and
   doubly linked queues. */
#ifndef _SEARCH_H
#define _SEARCH_H
#include <bits/abi.h>
#include <bits/cdecl.h>

/* An item of a hash table: the key string and what it stands for. */
typedef struct entry {
    char *key;
    void *data;
} ENTRY;
typedef enum { FIND, ENTER } ACTION;

/* A hash table of the caller's: zero it before hcreate_r. */
struct _ENTRY;
struct hsearch_data {
    struct _ENTRY *table;
    unsigned int size;
    unsigned int filled;
};

/* The visits of twalk: before, between and after a node's children, and
   the one visit of a node without children. */
typedef enum { preorder, postorder, endorder, leaf } VISIT;

__TERN_BEGIN
int hcreate(size_t);
void hdestroy(void);
ENTRY *hsearch(ENTRY, ACTION);
int hcreate_r(size_t, struct hsearch_data *);
void hdestroy_r(struct hsearch_data *);
int hsearch_r(ENTRY, ACTION, ENTRY **, struct hsearch_data *);

void *tsearch(const void *, void **, int (*)(const void *, const void *));
void *tfind(const void *, void *const *, int (*)(const void *, const void *));
void *tdelete(const void *__restrict, void **__restrict, int (*)(const void *, const void *));
void twalk(const void *, void (*)(const void *, VISIT, int));
void tdestroy(void *, void (*)(void *));

void *lsearch(const void *, void *, size_t *, size_t, int (*)(const void *, const void *));
void *lfind(const void *, const void *, size_t *, size_t, int (*)(const void *, const void *));

void insque(void *, void *);
void remque(void *);
__TERN_END
#endif
