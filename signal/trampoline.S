/* The code handlers installed through sigaction return into. */
    .text

/* signal_return_trampoline: a handler returns here with the signal number it
   was given still on the stack, just above the kernel's saved context: drop
   that word and ask the kernel (old-style sigreturn, call 119) to resume the
   interrupted code. It never comes back, uses no stack and calls nothing. */
    .globl signal_return_trampoline
    .type signal_return_trampoline, @function
signal_return_trampoline:
    popl %eax
    movl $119, %eax
    int $0x80
    .size signal_return_trampoline, . - signal_return_trampoline

/* signal_return_with_info: the same for an SA_SIGINFO handler. The
   kernel gave it the larger frame (number, info and context pointers, then
   the records), which only rt_sigreturn (call 173) unwinds, and that call
   finds the frame from the stack position as the handler left it. */
    .globl signal_return_with_info
    .type signal_return_with_info, @function
signal_return_with_info:
    movl $173, %eax
    int $0x80
    .size signal_return_with_info, . - signal_return_with_info

    .section .note.GNU-stack, "", @progbits
