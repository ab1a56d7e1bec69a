/* signal_return_trampoline: the return address of every handler installed
   through sigaction. A handler returns here with the signal number it was
   given still on the stack, just above the kernel's saved context: drop that
   word and ask the kernel (old-style sigreturn, call 119) to resume the
   interrupted code. It never comes back, uses no stack and calls nothing. */
    .text
    .globl signal_return_trampoline
    .type signal_return_trampoline, @function
signal_return_trampoline:
    popl %eax
    movl $119, %eax
    int $0x80
    .size signal_return_trampoline, . - signal_return_trampoline
    .section .note.GNU-stack, "", @progbits
