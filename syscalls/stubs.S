/* One stub per kernel call of calls.def: load the number, jump to the entry. */
    .macro STUB name, nr, entry
    .globl \name
    .type \name, @function
\name:
    movl $\nr, %eax
    jmp \entry
    .size \name, . - \name
    .endm

/* The stub of a call that closes the descriptor in argument word \word: the
   descriptor's stream goes first (dup2 closes its target only when it is
   not the source), then the call, with the caller's words untouched. */
    .macro CLOSING_STUB name, nr, word
    .globl \name
    .type \name, @function
\name:
    movl 4*\word(%esp), %eax
    .if \word == 2
    cmpl 4(%esp), %eax
    je 1f
    .endif
    pushl %eax
    call stream_forget
    addl $4, %esp
1:  movl $\nr, %eax
    jmp syscall_stub_entry
    .size \name, . - \name
    .endm

/* The entries of the calls that must see the streams first: the pending
   output of the descriptor in word 1, or every stream. While no stream has
   had a buffer, two instructions more than a plain call; the call number
   waits on the stack while the hook runs. */
    .text
    .type flushing_entry, @function
flushing_entry:
    cmpl $0, buffered_bound
    je syscall_stub_entry
    pushl %eax
    pushl 8(%esp)
    call stream_flush_fd
    addl $4, %esp
    popl %eax
    jmp syscall_stub_entry
    .size flushing_entry, . - flushing_entry

    .type forking_entry, @function
forking_entry:
    cmpl $0, buffered_bound
    je syscall_stub_entry
    pushl %eax
    call streams_before_fork
    popl %eax
    jmp syscall_stub_entry
    .size forking_entry, . - forking_entry

#define CLOSES(name, nr, word) CLOSING_STUB name, nr, word
#define FLUSHES(name, nr) STUB name, nr, flushing_entry
#define FORKS(name, nr) STUB name, nr, forking_entry
#define CALL(name, nr) STUB name, nr, syscall_stub_entry
#define SOCKET(name, nr) STUB name, nr, socketcall_stub_entry
    .text
#include "syscalls/calls.def"
    .section .note.GNU-stack, "", @progbits
