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

/* The stub of a call that must see the pending output of the descriptor in
   word 1, or (fd_word 0) every stream's: while no stream has had a buffer, two
   instructions more than a plain stub. */
    .macro STREAM_STUB name, nr, hook, fd_word
    .globl \name
    .type \name, @function
\name:
    cmpl $0, buffered_bound
    je 1f
    .if \fd_word
    pushl 4(%esp)
    call \hook
    addl $4, %esp
    .else
    call \hook
    .endif
1:  movl $\nr, %eax
    jmp syscall_stub_entry
    .size \name, . - \name
    .endm

#define CLOSES(name, nr, word) CLOSING_STUB name, nr, word
#define FLUSHES(name, nr) STREAM_STUB name, nr, stream_flush_fd, 1
#define FORKS(name, nr) STREAM_STUB name, nr, streams_before_fork, 0
#define CALL(name, nr) STUB name, nr, syscall_stub_entry
#define SOCKET(name, nr) STUB name, nr, socketcall_stub_entry
    .text
#include "syscalls/calls.def"
    .section .note.GNU-stack, "", @progbits
