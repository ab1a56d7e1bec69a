/* One stub per kernel call of calls.def: load the number, jump to the entry. */
    .macro STUB name, nr, entry
    .globl \name
    .type \name, @function
\name:
    movl $\nr, %eax
    jmp \entry
    .size \name, . - \name
    .endm

#define CALL(name, nr) STUB name, nr, syscall_stub_entry
#define SOCKET(name, nr) STUB name, nr, socketcall_stub_entry
    .text
#include "syscalls/calls.def"
    .section .note.GNU-stack, "", @progbits
