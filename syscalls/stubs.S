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
   descriptor's stream state goes first (dup2 closes its target only when it
   is not the source), then the call, with the caller's words untouched. */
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

#define CLOSES(name, nr, word) CLOSING_STUB name, nr, word
#define CALL(name, nr) STUB name, nr, syscall_stub_entry
#define SOCKET(name, nr) STUB name, nr, socketcall_stub_entry
    .text
#include "syscalls/calls.def"
    .section .note.GNU-stack, "", @progbits
